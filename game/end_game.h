#pragma once
// The end of a game, tested after every hand.
#include <array>
#include <cstdint>

struct Jogo;

// The four seats ranked by score, highest first and equal scores in seat
// order; the first is the winner once his score reaches PontosLimit.
std::array<int16_t, 4> Classificacao(const Jogo& j);

// True when a score has reached PontosLimit: the end-of-game window has shown the
// winner and the ranking and the user has closed it. False, with nothing done,
// while every score is below the limit.
//
// The winner is the highest score at or above the limit, the lower seat on a
// tie; the ranking starts from him and lists all four players, highest score
// first and equal scores in seat order. In a game whose limit was never lowered
// only one player, or one partnership, can stand at the limit.
bool EndGame(Jogo& j);
