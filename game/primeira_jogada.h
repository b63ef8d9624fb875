#pragma once
// The start of play, once the deal is done and no re-deal is needed.
#include <cstdint>

struct Jogo;

// The pile goes, "Novo Jogo |" comes alive, the rotation rule (TipoInicio 3)
// moves the opener after a game's first hand, and the opener gets the first
// move: the human's rack comes alive, or the computer opens and the computers
// play until the human's turn or the hand's end.
void PrimeiraJogada(Jogo& j);
