#pragma once
// The computer players' turns.
#include <cstdint>

struct Jogo;

// Seat quem takes his turns by the computer players' logic: seats 1 to 3, and
// seat 0 as well when ComputerPlaysSeatZero is set (never in the game).
bool JogaComoComputador(const Jogo& j, int16_t quem);

// Computer player quem (1..3; any other value does nothing) opens the hand,
// plays his best tile or passes, and the turn goes on: the next computer after
// a short pause, until the turn reaches the human (his rack enabled, and
// "Passar a vez" shown when none of his tiles fits) or the hand ends.
//
// With ComputerPlaysSeatZero, seat 0 takes his turns here too, as "jog": his
// pass counts and is remembered as the human's does, and the chain goes on
// until the hand ends.
void MacJoga(Jogo& j, int16_t quem);
