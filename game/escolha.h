#pragma once
// Picking the hands from the face-down pile: the computer players' random picks,
// the human's picks by clicking, the flight of each picked tile to its rack slot
// and the hand-over from picker to picker; after the fourth picker, the re-deal
// test and the start of play.
#include <array>
#include <cstdint>
#include <string>

struct Jogo;

// The steps of a picked tile's flight: s = Int(Veloc / 2); s - 1 steps of
// (dx, dy) = (Int((from - to) / s)) each, subtracted from the tile's place.
struct VooEscolha {
    int passos = 0;
    float dx = 0;
    float dy = 0;
};
VooEscolha PassosEscolha(int16_t Veloc, float deLeft, float deTop, float paraLeft, float paraTop);

// Pile position k is listed in Escolhidas (",12,3,27,").
bool Escolhida(const std::string& Escolhidas, int16_t k);
// Every position 1..28 listed, as Escolhida tells each (element 0 unused).
std::array<bool, 29> PosicoesTomadas(const std::string& Escolhidas);

// The seven picks of computer player quem (1..3), then the next picker.
void catamacs(Jogo& j, int16_t quem);

// The human clicked pile position Index with Button (1 = left). As last picker
// his click fills his whole rack. Does nothing while a pick is under way.
void EscolhaJog(Jogo& j, int16_t Index, int16_t Button);

// The human is to pick: the prompt, and the pile enabled for his clicks.
void ConvidaJogador(Jogo& j);
