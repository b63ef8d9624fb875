#include "game/escolha.h"
#include "game/jogo.h"

// The re-deal test and the start of play take over here once they exist; until
// then the picked hands simply stay on the table.
void IniciaJogada(Jogo& j) { (void)j; }
