#pragma once
// Applying a play: the only way a tile leaves a hand during play.
#include <cstdint>
#include <string>

struct Jogo;

// Lays the tile in slot qual (1..7) of the hand quem names at end lado ("A",
// "B", or "" for the hand's opening tile). The caller has found the play legal.
// A computer's play waits 300 ms first; the tile is placed, flies and lands,
// then the end numbers move and the rack closes its gap.
void Lancar(Jogo& j, const std::string& quem, int16_t qual, const std::string& lado);

// None of the human's tiles fits either end.
bool JogPassa(const Jogo& j);
