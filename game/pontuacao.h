#pragma once
// How a computer player scores each possible play. Every function here only
// reads the game state. A seat quem is a computer (1..3); the human's seat 0
// is scored the same way from his own hand, which only a developer tool asks
// for when it has the computers' logic play him (Jogo::ComputerPlaysSeatZero).
#include <cstdint>
#include <string>

struct Jogo;

// The score (0..15) of computer quem (1..3) laying the tile of slot qual at
// end lado ("A" or "B"); 0 when it does not fit, and a 0 is never played.
int16_t Retorno(const Jogo& j, int16_t quem, int16_t qual, const std::string& lado);

// How many numbers 0..6 the other tiles of the hand hold, plus 1 for a double
// in slot qual when there are any: 0..8.
int16_t TereiPintas(const Jogo& j, int16_t quem, int16_t qual);

// How many of the two numbers the play leaves showing (the other end's and the
// new one) the next player is known to lack from his passes: 0, 1 or 2.
int16_t OProximoNaoTem(const Jogo& j, int16_t quem, const std::string& pedra, const std::string& lado);

// The play leaves an end whose number nobody else can answer: every tile that
// holds it is in this computer's hand or on the table.
bool VaideixarPonta(const Jogo& j, int16_t quem, const std::string& pedra, const std::string& lado);

// A tile holding both end numbers would close the game needlessly at this end:
// six tiles with the other end's number are on the table, but fewer than six
// with this end's.
bool VaiFecharNaoNatural(const Jogo& j, const std::string& pedra, const std::string& lado);

// The best play of a computer's turn after the opening: the end with fewer
// tiles is tried first ("B" on a tie), slots 1 to 7 in order, and only a
// strictly higher score replaces the one found. qual 0: nothing fits, he passes.
struct Jogada {
    int16_t qual = 0;
    std::string lado;
};
Jogada EscolhaJogada(const Jogo& j, int16_t quem);

// The opening tile must be the "66": a game's first hand (or a re-dealt one),
// or any hand under the 6:6 rule (TipoInicio 2).
bool SenaDuplaExigida(const Jogo& j);

// The slot a computer opens a hand with: the "66" when the opening must be it,
// otherwise the highest TereiPintas, the lowest slot on a tie.
int16_t EscolhaAbertura(const Jogo& j, int16_t quem);
