#pragma once
// The table's animations of play: a played tile's flight, the rack closing its
// gap, and a computer's pass hop. Each is a blocking loop of small table moves,
// pauses and event pumps through the game's clock; each reads Veloc once, at
// its start, since the options window can change it inside a pump.
#include <cstdint>
#include <string>

struct Jogo;

// Flies the tile just played from slot qual of quem ("jog", "mac1".."mac3") to
// the place of end lado ("A", "B"; "" for the opening tile's box 0): a computer's
// tile lifts face down from its rack and waits 300 ms, the human's leaves from
// where he dropped it. Veloc - 1 steps; it stops about a step short (the box
// shown next takes its place), then the landing click.
void MovePedra(Jogo& j, const std::string& quem, int16_t qual, const std::string& lado);

// The home place of rack slot i (1..7) of player quem, in twips: the human's
// PicJog(i) on TopJog, and the computer racks' images.
float LeftSlot(const Jogo& j, int16_t quem, int16_t i);
float TopSlot(const Jogo& j, int16_t quem, int16_t i);

// Closes the gap of the played slot qual (already empty) in quem's hand, and
// slides every later rack picture one slot down, Veloc steps each.
void ArrumaMao(Jogo& j, const std::string& quem, int16_t qual);

// The rack slot of computer player quem's first tile; 0 (no object) when he
// holds none or quem is not 1..3.
int16_t objeto(const Jogo& j, int16_t quem);

// True with a chance of pct in 100, reseeding the game's random source first.
bool Probabilidade(Jogo& j, int16_t pct);

// A computer's pass: "<name> passou!" for 900 ms, and its first rack tile hops
// out along the rack, flips twice with a sound and hops back exactly onto its slot.
// With no tile left there is only the message; a seat other than 1..3 does nothing.
void Pula(Jogo& j, int16_t quem);
