// The ten looks of the progress bar and its caption.
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>

#include "update/progressbarxp.h"

namespace {

// Rounds to the nearest integer under the default rounding mode, so halves go to the even
// neighbour: 8.5 gives 8 and 9.5 gives 10.
int Inteiro(double v) { return static_cast<int>(std::nearbyint(v)); }

constexpr int EDGE_ETCHED = 2 | 4;   // sunken outer, raised inner
constexpr int EDGE_BUMP = 1 | 8;     // raised outer, sunken inner
constexpr int BDR_SUNKENOUTER = 2;

// The system's 8 x 8 hatch patterns, one byte a row, the leftmost pixel in the
// top bit: horizontal, vertical, forward diagonal, backward diagonal, cross,
// diagonal cross.
constexpr std::array<std::array<unsigned char, 8>, 6> kHachuras = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff},
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0xff},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
}};

// Builds the 8 × 8 tile row by row, testing bit 0x80 >> x so column 0 reads the top bit; set bits
// take linha and clear bits take fundo. estilo must index kHachuras, which DrawStyleHatch checks
// before calling.
QImage Hachura(int estilo, const QColor& linha, const QColor& fundo) {
    QImage padrao(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            padrao.setPixelColor(x, y, (kHachuras[estilo][y] & (0x80 >> x)) ? linha : fundo);
    return padrao;
}

}  // namespace

// ---- styles 0, 1, 2 ---------------------------------------------------------

void ProgressBarXP::CalcBarRect() {
    // Style 0 draws blocks six pixels wide with two-pixel gaps, so the bar grows in steps of 8;
    // the other styles grow in steps of 2.
    lBlockSize = lStyleNo == 0 ? 6 : 0;
    lGapSize = 2;
    const int passo = lBlockSize + lGapSize;
    rcClient.left += 3;  // DrawXPFrame takes it off again
    rcBar = rcClient;
    // Dividing by 98 makes the fraction reach 1 at 98 percent; a negative percent clamps to 0.
    dFraction = lPercent / 98.0;
    if (dFraction < 0) dFraction = 0;
    if (lOrientation == 0) {
        const int x = Inteiro((rcClient.right - rcClient.left) * dFraction + rcClient.left);
        // Snaps the right edge back to a whole number of steps from the left: with the client from
        // 3 to 100 at 50 percent, x = round(97 × 0.5102 + 3) = 52, and 52 − (49 % 8) = 51, which
        // is six steps of 8.
        rcBar.right = x - ((x - rcBar.left) % passo);
        if (rcBar.right < rcClient.left) rcBar.right = rcClient.left;
    } else {
        dFraction = 1 - dFraction;
        const int y = Inteiro((rcClient.bottom - rcClient.top) * dFraction + rcClient.top);
        // y − bottom is zero or negative, and C++ % keeps that sign, so this moves the top down to
        // a whole step above the bottom: with bottom 100 and y 45, 45 − (−55 % 8) = 45 + 7 = 52,
        // which is six steps of 8.
        rcBar.top = y - ((y - rcBar.bottom) % passo);
        if (rcBar.top > rcClient.bottom) rcBar.top = rcClient.bottom;
    }
}

void ProgressBarXP::DrawXPBar() {
    if (lOrientation == 0) {
        // Any bar shorter than 15 pixels is set to 12, and a right edge within 4 pixels of the
        // width is pulled back by 4.
        if (rcBar.right < 15) rcBar.right = 12;  // even 0 percent shows a short bar
        const int R = rcBar.right + 4 > W() ? rcBar.right - 4 : rcBar.right;
        if (lStyleNo == 2) {
            for (int k = 0; k < 3; ++k) {
                // Style 2 draws three bands 12 pixels apart. They are shifted left by up to 45
                // pixels in proportion to the missing percent: at 100 percent they start at the
                // bar's edge, and at 0 percent they start 45 pixels before it. The return skips
                // the solid fill.
                const int x0 = Inteiro(rcBar.right + (lGapSize + 10) * k - (100 - lPercent) / 100.0 * 45);
                Gradiente(L(220 - 40 * k), L(200 - 40 * k), x0, 3, 9, H() - 2, true);
            }
            return;
        }
        Gradiente(L(150), lBarColor, 4, 3, R, 6, false);
        FillRectColor({4, 8, R, H() - 8}, lBarColor);
        Gradiente(lBarColor, L(150), 4, H() - 10, R, 6, false);
    } else {
        if (lStyleNo == 2) {
            for (int k = 0; k < 3; ++k) {
                const int topo = rcBar.top + (lGapSize + 10) * k;
                Gradiente(L(220 - 40 * k), L(200 - 40 * k), W() - 2, topo, 2, 9, false);
            }
            return;
        }
        Gradiente(L(150), lBarColor, 4, rcBar.top, 4, H(), true);
        FillRectColor({9, rcBar.top, W() - 8, H()}, lBarColor);
        Gradiente(lBarColor, L(150), W() - 8, rcBar.top, 4, H(), true);
    }
}

void ProgressBarXP::DrawBlockGaps() {
    rcGap = rcClient;
    const int passo = lBlockSize + lGapSize;
    if (lOrientation == 0) {
        // Each gap starts one pixel past a block and is lGapSize wide. From left 3 with blocks of
        // 6, the first white gap covers columns 10 and 11 and the next covers 18 and 19. Because
        // the test is x <= right, a gap can land at the bar's end.
        for (int x = rcBar.left + lBlockSize; x <= rcBar.right; x += passo)
            FillRectColor({x + 1, rcGap.top, x + 1 + lGapSize, rcGap.bottom}, 0xFFFFFF);
    } else {
        // In vertical mode, the gaps are the two rows above each step boundary, counted up from
        // the bottom.
        for (int y = rcBar.bottom; y >= rcBar.top + lBlockSize; y -= passo)
            FillRectColor({rcGap.left, y - 2, rcGap.right, y - 2 + lGapSize}, 0xFFFFFF);
    }
}

void ProgressBarXP::DrawXPFrame() {
    // Undoes the 3-pixel shift made by CalcBarRect or DrawStyleTwoBand, so the frame spans the
    // whole client rectangle; calling this without that shift would put the left edge at −3.
    rcClient.left -= 3;
    const int w = W(), h = H();
    DrawLine(2, 1, w - 2, 1, *hDrawDC, 0xBEBEBE);
    DrawLine(2, h - 2, w - 2, h - 2, *hDrawDC, 0xEFEFEF);
    DrawLine(1, 2, 1, h - 2, *hDrawDC, 0xBEBEBE);
    DrawLine(2, 2, 2, h - 2, *hDrawDC, 0xEFEFEF);
    DrawLine(2, 2, w - 2, 2, *hDrawDC, 0xEFEFEF);
    DrawLine(w - 2, 2, w - 2, h - 2, *hDrawDC, 0xEFEFEF);
    FrameRectColor(rcClient, 0x686868);

    // These single pixels overwrite the four corners of the lines and frame drawn above, so they
    // must come last.
    const struct { int x, y; CorXP cor; } cantos[] = {
        {0, 0, 0xFFFFFF},         {0, 1, 0xA6ABAC},         {0, 2, 0x7D7E7F},
        {1, 0, 0xA7ABAC},         {1, 1, 0x777777},         {2, 0, 0x7D7E7F},
        {2, 2, 0xBEBEBE},         {0, h - 1, 0xFFFFFF},     {1, h - 1, 0xA6ABAC},
        {2, h - 1, 0x7D7E7F},     {0, h - 3, 0x7D7E7F},     {0, h - 2, 0xA7ABAC},
        {1, h - 2, 0x777777},     {w - 1, 0, 0xFFFFFF},     {w - 1, 1, 0xBEBEBE},
        {w - 1, 2, 0x7D7E7F},     {w - 2, 2, 0xBEBEBE},     {w - 2, 1, 0x686868},
        {w - 1, h - 1, 0xFFFFFF}, {w - 1, h - 2, 0xBEBEBE}, {w - 1, h - 3, 0x7D7E7F},
        {w - 2, h - 2, 0x777777}, {w - 2, h - 1, 0xBEBEBE}, {w - 3, h - 1, 0x7D7E7F},
    };
    for (const auto& c : cantos) Pixel(c.x, c.y, c.cor);
}

// ---- styles 3 to 9 --------------------------------------------------------

void ProgressBarXP::DrawStyleFlat() {
    FrameRectColor(rcClient, L(100));
    // The fill runs to the given percent of the full width, not the inner width: with W 200 at 50
    // percent, it stops before column 100.
    rcBar = {1, 1, Inteiro(lPercent / 100.0 * W()), H() - 1};
    FillRectColor(rcBar, L(180));
}

void ProgressBarXP::DrawStyleEtched() {
    DrawEdge(rcClient, EDGE_ETCHED);
    Gradiente(L(140), L(200), 2, 2, Inteiro(lPercent / 100.0 * (W() - 4)), H() - 3, true);
}

void ProgressBarXP::DrawStyleGradient() {
    FrameRectColor(rcClient, L(10));
    // Dividing by 101 keeps a full bar short of the width: with W 200 at 100 percent,
    // round(198.02) gives 198.
    const int R = Inteiro(lPercent / 101.0 * W());
    rcBar.right = R;
    Gradiente(lBarColor, L(100), 2, 2, W() - 2, H() - 5, false);
    Gradiente(L(250), lBarColor, 3, 3, R, H() - 6, false);
    // A one-pixel line in a light shade marks the end of the bar at column R.
    DrawLine(R, 2, R, H() - 2, *hDrawDC, L(25));
}

void ProgressBarXP::DrawStyleDark() {
    FrameRectColor(rcClient, D(200));
    // The fill shades from black to a darkened bar colour that has been lightened slightly.
    const CorXP e = LightenColor(D(100), 10);
    Gradiente(0x000000, e, 2, 2, Inteiro(lPercent / 100.0 * (W() - 5)), H() - 2, true);
}

void ProgressBarXP::DrawStyleHatch() {
    DrawEdge(rcClient, EDGE_BUMP);
    rcBar = {2, 2, Inteiro(lPercent / 101.0 * W()), H() - 2};
    // A hatch style the system does not know (or one beyond 16 bits) makes no
    // brush, and the bar's part stays as the background left it.
    if (lBrushStyle < 0 || lBrushStyle >= int(kHachuras.size())) return;
    // An empty or inverted rectangle draws nothing; at 0 percent, right is 0 against left 2.
    if (rcBar.right <= rcBar.left || rcBar.bottom <= rcBar.top) return;
    // The pattern's lines take the bar colour on the L(140) background, and the brush repeats the
    // tile over the bar.
    const QBrush pincel(Hachura(lBrushStyle, ParaQColor(lBarColor), ParaQColor(L(140))));
    hDrawDC->fillRect(QRect(rcBar.left, rcBar.top, rcBar.right - rcBar.left, rcBar.bottom - rcBar.top), pincel);
}

void ProgressBarXP::DrawStylePicture() {
    DrawEdge(rcClient, BDR_SUNKENOUTER);
    if (picImage.isNull()) return;
    const int R = Inteiro(lPercent / 101.0 * W());
    rcBar.right = R;
    // The pattern is laid from the buffer's origin; the area starts at (2, 2)
    // and is R pixels wide.
    if (R > 0 && H() - 4 > 0) hDrawDC->fillRect(QRect(2, 2, R, H() - 4), QBrush(picImage));
}

void ProgressBarXP::DrawStyleTwoBand() {
    const int R = Inteiro(lPercent / 100.0 * (W() - 4));
    rcBar.right = R;
    // Splits the inner height in two: with H 20, round(8.5) gives 8.
    const int h = Inteiro((H() - 3) / 2.0);
    // Paints the empty track first, with a white-to-grey upper half and a flat grey lower half;
    // the filled part up to R is painted over it.
    Gradiente(0xFFFFFF, 0xC0C0C0, 2, 2, W() - 3, h, false);
    Gradiente(0xC0C0C0, 0xC0C0C0, 2, h, W() - 3, h, false);
    Gradiente(L(150), D(180), 2, 2, R, h, false);
    Gradiente(D(190), lBarColor, 2, h, R, h, false);
    // Adds the 3 pixels that DrawXPFrame takes off, so rcClient is unchanged once the frame is
    // drawn.
    rcClient.left += 3;
    DrawXPFrame();
}

// ---- caption ----------------------------------------------------------------

void ProgressBarXP::DrawPercentText() {
    // Styles 6 and 9 draw the caption twice: first plainly, then in another colour clipped to the
    // filled part.
    const bool sobreposto = lStyleNo == 6 || lStyleNo == 9;
    const QString texto =
        lStyleNo == 2 ? QStringLiteral("Searching..") : QString::number(lPercent) + QStringLiteral(" %");
    if (!bCaptionOn || !hDrawDC) return;

    fntText = fntBar;
    // The classic look: text without smoothing.
    fntText.setStyleStrategy(QFont::NoAntialias);
    hDrawDC->save();
    hDrawDC->setFont(fntText);
    hDrawDC->setPen(ParaQColor(lStyleNo == 6 ? 0xC0C0C0 : 0x000000));
    CenterTextRect(texto);
    const double f = lPercent / 100.0 * W();
    // When the fill already passes the caption's right edge, the overlay covers all of the text,
    // so the plain pass is skipped.
    if (!(sobreposto && f > rcText.right))
        hDrawDC->drawText(QRect(rcText.left, rcText.top, rcText.right - rcText.left, rcText.bottom - rcText.top),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, texto);
    hDrawDC->restore();
    if (sobreposto) DrawOverlayText(texto);
}

void ProgressBarXP::CenterTextRect(const QString& texto) {
    const QFontMetrics medida(hDrawDC->font());
    const int w = medida.horizontalAdvance(texto), h = medida.height();
    // Centres the measured text box: with W 100 and text 30 pixels wide, left is round(50 − 15) =
    // 35 and right is 65. DrawOverlayText reads the result from rcText.
    rcText.left = Inteiro(W() / 2.0 - w / 2.0);
    rcText.top = Inteiro(H() / 2.0 - h / 2.0);
    rcText.right = rcText.left + w;
    rcText.bottom = rcText.top + h;
}

void ProgressBarXP::DrawOverlayText(const QString& texto) {
    const double f = lPercent / 100.0 * W();
    // No overlay is drawn until the fill reaches the caption's left edge.
    if (f < rcText.left) return;
    hDrawDC->save();
    hDrawDC->setFont(fntText);
    hDrawDC->setPen(ParaQColor(lStyleNo == 6 ? L(80) : 0xFFFFFF));
    const int largura = rcText.right - rcText.left;
    // From here on, rcText.right is where the fill ends, and it stays that way after this call.
    // The text is still laid out at its full width, so the glyphs keep their place and the clip
    // cuts them.
    rcText.right = Inteiro(f);
    // Only the part over the filled bar takes the overlay colour.
    hDrawDC->setClipRect(QRect(rcText.left, rcText.top, rcText.right - rcText.left, rcText.bottom - rcText.top));
    hDrawDC->drawText(QRect(rcText.left, rcText.top, largura, rcText.bottom - rcText.top),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, texto);
    hDrawDC->restore();
}
