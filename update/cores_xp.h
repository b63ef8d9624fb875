#pragma once
// The progress bar's colours: 32-bit values 0x00BBGGRR (red in the low byte).
// A value with bit 31 set names a system colour by the index in its low bits.
#include <QColor>
#include <cstdint>

using CorXP = std::uint32_t;

inline constexpr CorXP COR_DESTAQUE_SISTEMA = 0x8000000Du;  // the selection highlight

// The system colour of an index (the classic Windows 98 "Windows Standard"
// scheme, fixed so the bar looks the same everywhere); 0 for an unknown index.
CorXP CorDoSistema(std::uint32_t indice);

// A system colour's RGB value; any other value unchanged.
CorXP TranslateColor(CorXP c);

// Each channel moved towards white by a/255 (whole-number arithmetic); no translation.
CorXP LightenColor(CorXP c, int a);

// alpha/255 of c1 over (255 - alpha)/255 of c2, each channel rounded half to even.
CorXP BlendColor(CorXP c1, CorXP c2, int alpha);

// The colour's red, green and blue bytes as a QColor; no translation.
QColor ParaQColor(CorXP c);
