#pragma once
// The screen's size in twips and its twips per pixel (15 at 96 dpi).
inline constexpr int TWIPS_POR_PIXEL = 15;

double AlturaTelaTwips();
double LarguraTelaTwips();
double TwipsPorPixelX();
double TwipsPorPixelY();
