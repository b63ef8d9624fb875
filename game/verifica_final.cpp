// A hand blocked by four passes in a row: the fewest pips left wins it.
#include <algorithm>
#include <array>
#include <string>

#include "game/fim_de_mao.h"
#include "game/jogo.h"
#include "game/pedras.h"
#include "game/protege.h"
#include "game/tabuleiro.h"
#include "game/textos.h"

namespace {

const char* const EMPATE = "Houve empate na contegem de pontos";
const char* const NA_CONTAGEM = " ganhou esta mão na contagem de pontos\r\n\r\n";

// The fourth pass in a row: the counter starts again, the computer players'
// tiles are revealed, and each player's pips left are counted.
std::array<int16_t, 4> ContaPintas(Jogo& j) {
    j.QtdPasses = 0;
    j.s.tabuleiro->MostraPedrasMac();
    j.s.relogio->Bombeia();
    return {TotalPintas(j, true, false, false, false), TotalPintas(j, false, true, false, false),
            TotalPintas(j, false, false, true, false), TotalPintas(j, false, false, false, true)};
}

}  // namespace

bool VerificaFinal(Jogo& j) {
    if (j.TipoJogo == 2) return VerificaFinal_Duplas(j);
    if (j.QtdPasses != 4) return false;
    Protege guarda(j);
    const std::array<int16_t, 4> pintas = ContaPintas(j);
    const int16_t menor = *std::min_element(pintas.begin(), pintas.end());
    if (std::count(pintas.begin(), pintas.end(), menor) > 1) {
        j.s.avisos->MsgBox(EMPATE);
        j.QuemInicia = NINGUEM;
    } else {
        const int16_t vencedor = static_cast<int16_t>(std::find(pintas.begin(), pintas.end(), menor) - pintas.begin());
        const bool porPonto = j.TipoRegra == 1;
        const int pontos = porPonto ? 1 : pintas[0] + pintas[1] + pintas[2] + pintas[3] - pintas[vencedor];
        SomaPontos(j, vencedor, pontos, false);
        const std::string nome = j.s.tabuleiro->LegendaJogador(vencedor);
        j.s.avisos->MsgBox(nome + NA_CONTAGEM +
                           (porPonto ? std::string("Vai ganhar 1(um) ponto")
                                     : "Vai ganhar " + std::to_string(pontos) + " pontos"));
        j.QuemInicia = vencedor;
        j.s.tabuleiro->ExibePlacar();
    }
    EncerraMao(j, j.QuemInicia);
    return true;
}

bool VerificaFinal_Duplas(Jogo& j) {
    if (j.QtdPasses != 4) return false;
    Protege guarda(j);
    const std::array<int16_t, 4> pintas = ContaPintas(j);
    const int primeira = pintas[0] + pintas[2];
    const int segunda = pintas[1] + pintas[3];
    if (primeira == segunda) {
        j.s.avisos->MsgBox(EMPATE);
        j.QuemInicia = NINGUEM;
    } else {
        const int16_t vencedora = primeira < segunda ? 0 : 1;
        const int pontos = j.TipoRegra == 1 ? 1 : std::max(primeira, segunda);
        SomaPontos(j, vencedora, pontos, true);
        j.s.avisos->MsgBox("A dupla '" + TextoDupla(j, vencedora) + "'" + NA_CONTAGEM + "A dupla ganhará " +
                           std::to_string(pontos) + " pontos");
        // The next opener is the player with the fewest pips, whichever side won;
        // of several, the one in the highest seat.
        const int16_t menor = *std::min_element(pintas.begin(), pintas.end());
        for (int16_t quem = 0; quem <= 3; ++quem)
            if (pintas[quem] == menor) j.QuemInicia = quem;
        j.s.tabuleiro->ExibePlacar();
    }
    EncerraMao(j, j.QuemInicia);
    return true;
}
