#pragma once
// A deal: the pile laid face down, then the picking begins.

struct Jogo;

// Lays the shuffled pile, clears the hands, fixes the picking order and hands
// over to the first picker. Returns when the human is to pick.
void Distribue(Jogo& j);
