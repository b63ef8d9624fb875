#pragma once
// The human's turn: his drop judged and played, or refused with the tile slid
// back to his rack, and his pass.
#include <cstdint>
#include <string>

struct Jogo;

// The human let go of the tile of rack slot qual (1..7) where PicMover now
// lies; the table's drag says which slot it came from and whether it reordered
// the rack. The opening rule, the drop position (only the play area's bottom
// edge counts), the fit, the nearer end and the closing rule decide; an
// accepted tile is laid and the computers' turns follow, a refused one slides
// back with the reason on the message line. "Novo Jogo |" does nothing until
// the call returns.
void JogJoga(Jogo& j, int16_t qual);

// "Passar a vez": the pass is counted and remembered, and the computers move
// unless it blocked the hand. Does nothing while a game operation that must not
// be interrupted is under way (a refused tile sliding back).
void JogadorPassa(Jogo& j);

// PicMover slides toward (x, y) in Veloc steps of whole twips, ending about a
// step short.
void DeslizaDeVolta(Jogo& j, float x, float y);

// How far the dropped tile lies from an end's last tile: the larger of the
// whole-twip distances across and down.
int16_t DistanciaDaPonta(float moverLeft, float moverTop, int16_t left, int16_t top);
