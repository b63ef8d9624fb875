#include "game/escolha.h"
#include "game/jogo.h"
#include "game/tabuleiro.h"

// The hand-over after the fourth picker. Until the re-deal test and the turns
// exist, the deal ends with the pile removed and the human's rack live, so he
// can turn and arrange his tiles; "Novo Jogo |" deals again.
void IniciaJogada(Jogo& j) {
    Tabuleiro& t = *j.s.tabuleiro;
    t.DestroiMontao();
    t.HabilitaNovoJogo(true);
    j.Ocupado = false;
    t.HabilitaJog(true);
}
