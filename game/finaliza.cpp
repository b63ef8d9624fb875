// A hand ended by a player going out: the reveal, the report, the points under
// either scoring rule, then the shared end of the hand.
#include <string>

#include "game/fim_de_mao.h"
#include "game/jogo.h"
#include "game/pedras.h"
#include "game/protege.h"
#include "game/tabuleiro.h"
#include "game/textos.h"

namespace {

// The computer players' tiles face up, painted before the report's box opens.
void Revela(Jogo& j) {
    j.s.tabuleiro->MostraPedrasMac();
    j.s.relogio->Bombeia();
}

}  // namespace

// Points 4 and 1 decide alone; a 2 is told apart by the played tile in the last two characters:
// "...66" is Carroção, "...45" is Lá e Lô.
std::string Batida(int16_t pontos, const std::string& ultima) {
    if (pontos == 4) return "Batida Cruzada";
    if (pontos == 1) return "Batida Simples";
    const size_t n = ultima.size();
    const bool dobrada = n >= 2 && ultima[n - 2] == ultima[n - 1];
    return dobrada ? "Batida Carroção" : "Batida Lá e Lô";
}

// ptas holds the two old end numbers, then the tile: "3366" gives 4, "3466" gives 2, "3434" gives
// 2 and "3445" gives 1.
int16_t CalculaPontos(const std::string& ptas) {
    // Every play at an end records four characters; anything shorter prices as
    // a plain going out rather than reading past its end.
    if (ptas.size() < 4) return 1;
    const char ponta1 = ptas[0], ponta2 = ptas[1];
    const char lado1 = ptas[ptas.size() - 2], lado2 = ptas[ptas.size() - 1];
    if (lado1 == lado2) return ponta1 == ponta2 ? 4 : 2;
    const auto nasPontas = [&](char c) { return c == ponta1 || c == ponta2; };
    if (ponta1 != ponta2 && nasPontas(lado1) && nasPontas(lado2)) return 2;
    return 1;
}

bool Finaliza(Jogo& j, int16_t quem) {
    if (j.TipoRegra == 2) return Finaliza_Regra2(j, quem);
    // Under rule 1, nothing happens while quem still holds a tile.
    if (QuantasTem(j, quem) > 0) return false;
    // The guard stays for the rest of the call, through the report and the next deal that
    // EncerraMao starts.
    Protege guarda(j);
    Revela(j);

    const int16_t pontos = CalculaPontos(j.UltimaJogada);
    const std::string batida = Batida(pontos, j.UltimaJogada);
    const bool simples = batida == "Batida Simples";
    const bool individual = j.TipoJogo == 1;
    const std::string nome = j.s.tabuleiro->LegendaJogador(quem);
    const std::string ganho = std::to_string(pontos) + " pts";
    std::string texto;
    // A plain going out leaves the kind's name out of the report.
    if (individual && simples)
        texto = nome + " bateu.\r\rVai ganhar " + ganho;
    else if (individual)
        texto = nome + " bateu.\r\r" + batida + "   |   vai ganhar " + ganho;
    else if (simples)
        texto = nome + " bateu.\r\rA dupla '" + TextoDupla(j, quem) + "'  vai ganhar " + ganho;
    else
        texto = nome + " bateu.  (" + batida + ")\r\rA dupla '" + TextoDupla(j, quem) + "'  vai ganhar " + ganho;
    j.s.avisos->MsgBox(texto);

    SomaPontos(j, quem, pontos, !individual);
    j.s.tabuleiro->ExibePlacar();
    // The one who went out becomes QuemInicia for the next deal.
    EncerraMao(j, quem);
    return true;
}

bool Finaliza_Regra2(Jogo& j, int16_t quem) {
    if (QuantasTem(j, quem) > 0) return false;
    Protege guarda(j);
    Revela(j);

    const std::string nome = j.s.tabuleiro->LegendaJogador(quem);
    if (j.TipoJogo == 1) {
        // All four flags are set; the winner holds no tile, so the sum is the other players' pips.
        const int16_t pontos = TotalPintas(j, true, true, true, true);
        j.s.avisos->MsgBox(nome + " bateu.\r\rVai ganhar " + std::to_string(pontos) + " pts");
        SomaPontos(j, quem, pontos, false);
    } else {
        const bool primeira = quem == 0 || quem == 2;
        // Each partnership is paid with the other partnership's pips, the flags naming seats 1 and
        // 3 or seats 0 and 2.
        const int16_t pontos = primeira ? TotalPintas(j, false, true, false, true)
                                        : TotalPintas(j, true, false, true, false);
        // Team play adds the points before the box opens; individual play adds them after.
        SomaPontos(j, quem, pontos, true);
        j.s.avisos->MsgBox(nome + " bateu.\r\rA dupla '" + TextoDupla(j, quem) + "'  vai ganhar " +
                           std::to_string(pontos) + " pts");
    }
    j.s.tabuleiro->ExibePlacar();
    EncerraMao(j, quem);
    return true;
}
