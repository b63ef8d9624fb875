#pragma once
// The two ways a hand ends, asked by the turns after every play and every pass.
// When either answers true the hand has been reported, scored and cleared, and
// the next deal has begun (the call returns when the human must pick): the
// caller gives no further turn.
#include <cstdint>

struct Jogo;

// quem (0..3) has just played: true when that was his last tile.
bool Finaliza(Jogo& j, int16_t quem);

// A pass was just counted: true when it was the fourth in a row.
bool VerificaFinal(Jogo& j);
