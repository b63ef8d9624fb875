#pragma once
// Twips (15 to the pixel) are the unit of every position the game computes;
// widgets are placed in pixels only here.
#include <cmath>

class QWidget;

inline int TwipsParaPixels(double twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }
inline double PixelsParaTwips(double pixels) { return pixels * 15.0; }

// The mouse buttons held, as the handlers see them: 1 left, 2 right, 4 middle.
int BotoesVB(int qtButtons);
// The Shift argument: 1 shift, 2 ctrl, 4 alt.
int ShiftVB(int qtModifiers);
