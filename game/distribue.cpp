#include "game/distribue.h"

#include "game/escolha.h"
#include "game/jogo.h"
#include "game/montao.h"
#include "game/pedras.h"
#include "game/tabuleiro.h"

void Distribue(Jogo& j) {
    Tabuleiro& t = *j.s.tabuleiro;
    Relogio& relogio = *j.s.relogio;
    t.HabilitaNovoJogo(false);
    // No pile tile takes a click while the pile is laid, not even one left by a
    // deal that a new game started inside a pump has just laid.
    t.HabilitaMontao(false);
    j.Escolhidas.assign(1, ',');   // the list of taken positions starts with its comma
    mistura(j);
    for (int16_t k = 1; k <= 28; ++k) {
        t.CriaMontao(k);
        t.PoeMontao(k, LeftMontao(k), TopMontao(k));
        if ((k - 1) % 7 == 0) {   // the first of each row
            TocaSom(j, "mistura.wav");
            relogio.Pausa(25);
        }
        t.MostraMontao(k);
        relogio.Bombeia();
        relogio.Pausa(25);
        relogio.Bombeia();
    }
    t.HabilitaNovoJogo(true);
    for (int quem = 0; quem <= 3; ++quem)
        for (int i = 1; i <= 7; ++i) j.MaoDe(quem)[i].clear();
    j.OrdemEscolha = OrdemDeEscolha(j.QuemInicia, j.SentidoHorario);
    if (j.OrdemEscolha[1] == JOGADOR)
        ConvidaJogador(j);
    else
        catamacs(j, j.OrdemEscolha[1]);
}
