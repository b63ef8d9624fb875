#pragma once
// The tiles' pictures in the style the game is set to, shared by the table's files.
#include <QPixmap>
#include <QString>

#include "game/jogo.h"
#include "resources/arte.h"

// Index of a per-style picture: anything but the ivory style draws coloured.
inline int Estilo(const Jogo& j) { return j.Pedrax == 0 ? 0 : 1; }

// A character of a tile's code that is a pip count.
inline bool EhPinta(char digito) { return digito >= '0' && digito <= '6'; }

// The picture of one pip half ("imgh" upright, "ImgW" lying down), or none for
// a character that is not a pip count.
inline QPixmap Metade(const QString& modelo, const Jogo& j, char digito) {
    if (!EhPinta(digito)) return {};
    return Figura(modelo, j.BasePintas + (digito - '0'));
}
