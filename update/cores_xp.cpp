#include "update/cores_xp.h"

#include <array>
#include <cmath>

namespace {

constexpr CorXP Rgb(int r, int g, int b) { return CorXP(r) | (CorXP(g) << 8) | (CorXP(b) << 16); }

int Canal(CorXP c, int i) { return int((c >> (8 * i)) & 0xFFu); }

CorXP Junta(long long r, long long g, long long b) {
    return static_cast<CorXP>(r + g * 256 + b * 65536);
}

// Indices as GetSysColor numbers them (COLOR_SCROLLBAR = 0 ... COLOR_MENUBAR = 30).
constexpr std::array<CorXP, 31> kEsquemaClassico = {
    Rgb(192, 192, 192),  //  0 scroll bar
    Rgb(0, 128, 128),    //  1 desktop
    Rgb(0, 0, 128),      //  2 active caption
    Rgb(128, 128, 128),  //  3 inactive caption
    Rgb(192, 192, 192),  //  4 menu
    Rgb(255, 255, 255),  //  5 window
    Rgb(0, 0, 0),        //  6 window frame
    Rgb(0, 0, 0),        //  7 menu text
    Rgb(0, 0, 0),        //  8 window text
    Rgb(255, 255, 255),  //  9 caption text
    Rgb(192, 192, 192),  // 10 active border
    Rgb(192, 192, 192),  // 11 inactive border
    Rgb(128, 128, 128),  // 12 application workspace
    Rgb(0, 0, 128),      // 13 highlight
    Rgb(255, 255, 255),  // 14 highlight text
    Rgb(192, 192, 192),  // 15 button face
    Rgb(128, 128, 128),  // 16 button shadow
    Rgb(128, 128, 128),  // 17 grey text
    Rgb(0, 0, 0),        // 18 button text
    Rgb(192, 192, 192),  // 19 inactive caption text
    Rgb(255, 255, 255),  // 20 button highlight
    Rgb(0, 0, 0),        // 21 3-D dark shadow
    Rgb(192, 192, 192),  // 22 3-D light
    Rgb(0, 0, 0),        // 23 tooltip text
    Rgb(255, 255, 225),  // 24 tooltip background
    Rgb(0, 0, 0),        // 25 (no colour)
    Rgb(0, 0, 128),      // 26 hot-tracked item
    Rgb(16, 132, 208),   // 27 active caption gradient
    Rgb(181, 181, 181),  // 28 inactive caption gradient
    Rgb(0, 0, 128),      // 29 menu highlight
    Rgb(192, 192, 192),  // 30 menu bar
};

}  // namespace

CorXP CorDoSistema(std::uint32_t indice) {
    return indice < kEsquemaClassico.size() ? kEsquemaClassico[indice] : 0;
}

CorXP TranslateColor(CorXP c) {
    if (c & 0x80000000u) return CorDoSistema(c & 0x7FFFFFFFu);
    return c;
}

CorXP LightenColor(CorXP c, int a) {
    long long canais[3];
    for (int i = 0; i < 3; ++i) {
        // C++ division truncates toward zero, as the formula wants.
        long long ch = (255LL - a) * Canal(c, i) / 255 + a;
        canais[i] = ch > 255 ? 255 : ch;
    }
    return Junta(canais[0], canais[1], canais[2]);
}

CorXP BlendColor(CorXP c1, CorXP c2, int alpha) {
    const CorXP a = TranslateColor(c1), b = TranslateColor(c2);
    long long canais[3];
    for (int i = 0; i < 3; ++i)
        canais[i] = static_cast<long long>(
            std::nearbyint(Canal(b, i) * (255.0 - alpha) / 255.0 + Canal(a, i) * double(alpha) / 255.0));
    return Junta(canais[0], canais[1], canais[2]);
}

QColor ParaQColor(CorXP c) { return QColor(Canal(c, 0), Canal(c, 1), Canal(c, 2)); }
