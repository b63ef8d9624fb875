#pragma once
// The shuffle and the face-down pile of each deal.
#include <array>
#include <cstdint>
#include <string>

struct Jogo;

// Pile position k (1..28): four rows of seven, filled row by row, in twips.
float LeftMontao(int k);
float TopMontao(int k);

// The 28 codes shuffled into Montao(1..28), reseeding before every draw.
void mistura(Jogo& j);

// Int(Rnd() x n) + 1: a whole number from 1 to n.
int16_t Sorteia(Jogo& j, int n);

// The four player ids in picking order (slots 1..4; slot 0 unused): the opener
// first, or the human when none is decided (5), then in playing direction.
std::array<int16_t, 5> OrdemDeEscolha(int16_t QuemInicia, bool SentidoHorario);
