#pragma once
// Two pictures that look the same, pixel for pixel; a missing picture matches none.
#include <QImage>
#include <QPixmap>

inline bool MesmaFigura(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }
