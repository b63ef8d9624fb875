/*
 * Applies a legal play: Lancar empties the hand slot, lays and flies the tile, moves the end
 * numbers and closes the rack gap; JogPassa tells whether the human must pass.
 */
#include "game/jogada.h"

#include "game/animacao.h"
#include "game/jogo.h"
#include "game/linha.h"
#include "game/pedras.h"
#include "game/tabuleiro.h"

void Lancar(Jogo& j, const std::string& quem, int16_t qual, const std::string& lado) {
    const int16_t assento = Assento(quem);
    // Unknown player text or a slot outside 1..7 changes nothing.
    if (assento < 0 || qual < 1 || qual > 7) return;
    Tabuleiro& t = *j.s.tabuleiro;

    j.PrimeiraRodada = false;
    if (lado == "A") ++j.QtdLadoA;
    if (lado == "B") ++j.QtdLadoB;
    Mao& mao = j.MaoDe(assento);
    const std::string pedra = mao[qual];
    mao[qual].clear();
    if (quem != "jog") j.s.relogio->Pausa(300);
    j.s.relogio->Bombeia();

    if (lado == "A" || lado == "B") {
        PoeNaMesa(j, pedra, lado);
        MovePedra(j, quem, qual, lado);
        t.MostraCaixaMesa(j.QtdMesa);
    } else {
        FrentePrimeira(j, pedra);
        MovePedra(j, quem, qual, lado);
        t.MostraCaixaMesa(0);
        DesenhaPrimeira(j, pedra);
    }
    j.QtdPasses = 0;

    if (pedra.size() == 2) {
        const int16_t a = Digito(pedra[0]), b = Digito(pedra[1]);
        if (lado == "A" || lado == "B") {
            // Old ends, then the tile: the text that CalculaPontos prices.
            j.UltimaJogada = std::string{Caractere(j.PontaA), Caractere(j.PontaB)} + pedra;
            int16_t& ponta = lado == "A" ? j.PontaA : j.PontaB;
            // The end takes the tile's other number: end 4 with "45" becomes 5, and a double
            // leaves it as it was.
            ponta = a == ponta ? b : a;
        } else {
            j.PontaA = a;
            j.PontaB = b;
        }
    }
    ArrumaMao(j, quem, qual);
}

bool JogPassa(const Jogo& j) {
    for (int i = 1; i <= 7; ++i)
        if (Contem(j.Jog[i], j.PontaA) || Contem(j.Jog[i], j.PontaB)) return false;
    return true;
}
