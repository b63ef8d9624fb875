/*
 * Shared close of a hand: SomaPontos credits a seat or a partnership, and EncerraMao clears the
 * table, sets the next opener, tests the game's end and starts the next deal.
 */
#include "game/fim_de_mao.h"

#include <algorithm>

#include "game/end_game.h"
#include "game/jogo.h"
#include "game/novo_jogo.h"
#include "game/tabuleiro.h"

void SomaPontos(Jogo& j, int16_t quem, int pontos, bool emDupla) {
    // Scores are 16-bit; no game comes near the top, but a sum never wraps below.
    auto soma = [&](int q) { j.Placar[q] = static_cast<int16_t>(std::min(32767, j.Placar[q] + pontos)); };
    if (!emDupla) {
        soma(quem);
    } else if (quem == 0 || quem == 2) {
        soma(0);
        soma(2);
    } else {
        soma(1);
        soma(3);
    }
}

void EncerraMao(Jogo& j, int16_t proximo) {
    Tabuleiro& t = *j.s.tabuleiro;
    t.LimpaMesa();
    t.EscondePrimeiraPedra();
    j.s.relogio->Bombeia();
    j.QuemInicia = proximo;
    if (EndGame(j)) {
        j.s.dialogos->TerceiroBotaoNovoJogo("Sair");
        InitGame(j, true);
    }
    NovoJogo(j);
}
