#pragma once
// The computer players' turns.
#include <cstdint>

struct Jogo;

// Computer player quem (1..3; any other value does nothing) opens the hand,
// plays his best tile or passes, and the turn goes on: the next computer after
// a short pause, until the turn reaches the human (his rack enabled, and
// "Passar a vez" shown when none of his tiles fits) or the hand ends.
void MacJoga(Jogo& j, int16_t quem);
