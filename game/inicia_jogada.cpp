#include "game/escolha.h"
#include "game/jogo.h"
#include "game/tabuleiro.h"
#include "game/vez_mac.h"

// The hand-over after the fourth picker. Until the re-deal test and the start of
// play exist, the deal ends with the pile removed; a computer opener then opens
// and the computers play until the human's turn, and when the human opens his
// rack comes alive, so he can turn and arrange his tiles; "Novo Jogo |" deals again.
void IniciaJogada(Jogo& j) {
    Tabuleiro& t = *j.s.tabuleiro;
    t.DestroiMontao();
    t.HabilitaNovoJogo(true);
    if (j.QuemInicia >= 1 && j.QuemInicia <= 3) {
        MacJoga(j, j.QuemInicia);
        return;
    }
    j.Ocupado = false;
    t.HabilitaJog(true);
}
