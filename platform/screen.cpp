#include "platform/screen.h"

#include "platform/display_mode.h"

// Read from the display itself rather than from the toolkit's screen object,
// which learns of a display switch only when it next handles its events.
double AlturaTelaTwips() { return double(TamanhoDaTela().altura) * TWIPS_POR_PIXEL; }
double LarguraTelaTwips() { return double(TamanhoDaTela().largura) * TWIPS_POR_PIXEL; }
double TwipsPorPixelX() { return TWIPS_POR_PIXEL; }
double TwipsPorPixelY() { return TWIPS_POR_PIXEL; }
