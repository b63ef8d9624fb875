#include "game/vez_mac.h"

#include <string>

#include "game/animacao.h"
#include "game/fim_de_mao.h"
#include "game/jogada.h"
#include "game/jogo.h"
#include "game/pontuacao.h"
#include "game/tabuleiro.h"

namespace {

// One computer turn; false when the hand ended in it.
bool UmaVez(Jogo& j, int16_t quem) {
    Tabuleiro& t = *j.s.tabuleiro;
    Relogio& r = *j.s.relogio;
    t.HabilitaJog(false);
    r.Bombeia();
    r.Bombeia();
    if (j.QuemInicia == quem && j.QtdMesa == 0) {
        const int16_t qual = EscolhaAbertura(j, quem);
        if (qual > 0) Lancar(j, NomeDoAssento(quem), qual, "");
    } else if (const Jogada jogada = EscolhaJogada(j, quem); jogada.qual > 0) {
        Lancar(j, NomeDoAssento(quem), jogada.qual, jogada.lado);
    } else {
        // Seat 0 passes as the human does, with no rack tile to hop.
        if (quem != JOGADOR) Pula(j, quem);
        ++j.QtdPasses;
        j.NaoTem[quem] += std::to_string(j.PontaA) + std::to_string(j.PontaB);
        if (VerificaFinal(j)) return false;
    }
    return !Finaliza(j, quem);
}

}  // namespace

bool JogaComoComputador(const Jogo& j, int16_t quem) {
    return (quem >= 1 && quem <= 3) || (quem == JOGADOR && j.ComputerPlaysSeatZero);
}

void MacJoga(Jogo& j, int16_t quem) {
    if (!JogaComoComputador(j, quem)) return;
    // The chain is a loop rather than a call per turn; the order of turns,
    // the pauses and the pumps are the same.
    for (;;) {
        if (!UmaVez(j, quem)) return;
        const int16_t proximo = ProximoAssento(quem, j.SentidoHorario);
        if (!JogaComoComputador(j, proximo)) break;
        quem = proximo;
        j.s.relogio->Bombeia();
        j.s.relogio->Bombeia();
        j.s.relogio->Pausa(200);
        j.s.relogio->Bombeia();
    }
    // The turn reaches the human.
    Tabuleiro& t = *j.s.tabuleiro;
    j.Ocupado = false;
    t.HabilitaJog(true);
    if (JogPassa(j)) {
        t.MostraPassarVez(true);
        t.mensagem("Clique em 'Passar a vez'", 0);
    }
}
