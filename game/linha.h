#pragma once
// The line of play: where each laid tile goes, how the line turns at the play
// area's edges, and how a tile is turned and recorded as drawn. The table only
// shows the boxes placed here.
#include <cstdint>
#include <functional>
#include <string>

#include "game/tabuleiro.h"

struct Jogo;

// The invisible play area (ImageArea), twips inside the table surface. Its
// bottom edge also limits where the human may drop a tile.
inline constexpr float AREA_LEFT = 1275, AREA_TOP = 2220, AREA_WIDTH = 9525, AREA_HEIGHT = 5520;

// One end's layout state, as kept in DirecaoA, TopA, LeftA, FormaA (or B).
struct EstadoPonta {
    int16_t Direcao = 0;
    int16_t Top = 0, Left = 0;
    std::string Forma;   // "H" after a double, "W" otherwise
};

// Where the next tile of an end goes.
struct Colocacao {
    bool emPe = false;    // upright face (ImgFrenteH) or lying (ImgFrenteW)
    float Left = 0, Top = 0;
    int16_t Direcao = 0;  // the end's direction afterwards
};

// The size (Width, Height) a new box reports once it has taken its face.
using TamanhoDaFrente = std::function<Retangulo(bool emPe)>;

// The placement of a tile at end lado ('A' or 'B'): C and L are the long and
// short sides of a tile; the face is chosen first, then `frente` says the size
// the box took, and the position follows. Positions are single precision and
// may fall on half twips.
Colocacao ColocaNaPonta(char lado, const EstadoPonta& ponta, bool bucha, float C, float L,
                        const TamanhoDaFrente& frente);

// The code as drawn at an end growing in direction Estilo (1 up, 2 right,
// 3 down, 4 left) that showed Requerida: the matching half faces the line.
std::string GiraPedra(const std::string& Lancada, int16_t Estilo, int16_t Requerida);

// Places a tile at end "A" or "B" after the opening: one more box, placed and
// turned, the end's state updated, the tile recorded in Mesa(QtdMesa). The box
// stays hidden until the flight has landed.
void PoeNaMesa(Jogo& j, const std::string& pedra, const std::string& lado);

// Draws the tile just placed in box idx: turned, recorded, its halves set.
void DesenhaDentro(Jogo& j, int16_t idx, const std::string& Lancada, int16_t Estilo, int16_t Requerida);

// The opening tile in box 0: its face before the flight, then once it has
// landed its halves and the starting state of both ends.
void FrentePrimeira(Jogo& j, const std::string& pedra);
void DesenhaPrimeira(Jogo& j, const std::string& pedra);
