#pragma once
#include <QImage>

// The 800 x 600 table: title band with its buttons, menu strip, the framed
// baize and the four racks' trays.
QImage Mesa();

// The glyphs of the title band's buttons, also used on the icon's preview.
enum class Glifo { Minimiza, Resolucao, Fecha };
