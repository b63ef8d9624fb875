#pragma once
#include <QImage>
#include <QPoint>

// The pointing hand, 32 x 32; its fingertip is at kPontaDoDedo.
QImage CursorMao();
inline constexpr QPoint kPontaDoDedo{10, 1};

// The program's icon: an ivory double on a baize tile, at 16, 32 or 48 pixels.
QImage Icone(int tamanho);
