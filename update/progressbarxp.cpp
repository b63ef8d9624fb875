/*
 * Draws a progress bar into an off-screen image and copies that image to the widget when it
 * paints. Setters store a property, announce it through PropertyChanged and mostly redraw. Desenha
 * clears the buffer, picks a drawing routine by lStyleNo and adds the percent text; the primitives
 * here draw only while Desenha runs, through hDrawDC. The buffer is created once the widget has a
 * size, and after that it only grows. Saved properties go through a PropertyBag, and the value is
 * read last so that Max and Min are already in place.
 */
#include "update/progressbarxp.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>
#include <limits>

#include "platform/fonts.h"

namespace {

// Checks a double against the int32 range before it is cast, since converting an out-of-range
// double to int is undefined.
bool CabeEm32Bits(double v) {
    return v >= double(std::numeric_limits<std::int32_t>::min()) &&
           v <= double(std::numeric_limits<std::int32_t>::max());
}

// Byte i of a colour, lowest byte first: for 0x123456, channel 0 is 0x56 and channel 2 is 0x12.
int Canal(CorXP c, int i) { return int((c >> (8 * i)) & 0xFFu); }

}  // namespace

ProgressBarXP::ProgressBarXP(QWidget* pai) : QWidget(pai) {
    // The bar paints every pixel from its buffer, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UserControl_Initialize();
}

ProgressBarXP::~ProgressBarXP() { ReleaseBackBuffer(); }

void ProgressBarXP::UserControl_Initialize() {
    // The toolkit's standard font for a new control.
    fntBar = FonteVB(QStringLiteral("MS Sans Serif"), 8.25);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    // A control not yet given its size has no buffer: the first draw after its
    // host sizes it makes one.
    if (testAttribute(Qt::WA_Resized)) Sethdc();
    // Desenha measures its drawing rectangle from hWndBar, which is the bar itself here.
    hWndBar = this;
    lMax = 100;
    lMin = 0;
    lPercent = 0;
    lOrientation = 0;
    lStyleNo = 0;
    lBarColor = TranslateColor(COR_DESTAQUE_SISTEMA);
    // Without a buffer, Desenha only records rcClient and returns, so this draw does nothing
    // visible for an unsized control.
    DrawProgressBar();
}

// ---- properties ---------------------------------------------------------

void ProgressBarXP::SetBrushStyle(std::int32_t Style) {
    // The style is stored without a redraw; the next draw uses it.
    lBrushStyle = Style;
    emit PropertyChanged(QStringLiteral("BrushStyle"));
}

void ProgressBarXP::SetColor(CorXP lColor) {
    // The colour is resolved once, here, so a system colour stays at the value it had when it was
    // set.
    lBarColor = TranslateColor(lColor);
    DrawProgressBar();
}

void ProgressBarXP::SetFont(const QFont& fnt) { fntBar = fnt; }

void ProgressBarXP::SetImage(const QPixmap& handle) {
    picImage = handle;
    emit PropertyChanged(QStringLiteral("Image"));
    DrawProgressBar();
}

void ProgressBarXP::SetMax(std::int32_t cMax) {
    // Max and Min neither redraw nor recompute the percent; SetValue reads them on its next call.
    lMax = cMax;
    emit PropertyChanged(QStringLiteral("Max"));
}

void ProgressBarXP::SetMin(std::int32_t cMin) {
    lMin = cMin;
    emit PropertyChanged(QStringLiteral("Min"));
}

void ProgressBarXP::SetOrientation(std::int32_t cOrientation) {
    lOrientation = cOrientation;
    emit PropertyChanged(QStringLiteral("Orientation"));
    DrawProgressBar();
}

void ProgressBarXP::SetScrolling(std::int32_t lScrolling) {
    lStyleNo = lScrolling;
    emit PropertyChanged(QStringLiteral("Scrolling"));
    DrawProgressBar();
}

void ProgressBarXP::SetShowText(bool bShowText) {
    bCaptionOn = bShowText;
    emit PropertyChanged(QStringLiteral("ShowText"));
    DrawProgressBar();
}

void ProgressBarXP::SetValue(int cValue) {
    // The value is a share of Max, offset by Min. A Max of 0, or a value whose
    // percent does not fit 32 bits, leaves the percent as it was.
    const long long produto = static_cast<long long>(cValue) * 100;
    // Example: with Max 100 and Min 0, a value of 37 gives 3700 / 100 + 0 = 37 percent. With Max
    // 200 the same value gives 18.5, which rounds to even as 18.
    if (!CabeEm32Bits(double(produto)) || lMax == 0) return;
    const double percentual = std::nearbyint(double(produto) / lMax + lMin);
    if (!CabeEm32Bits(percentual)) return;
    lPercent = static_cast<std::int32_t>(percentual);
    DrawProgressBar();
}

int ProgressBarXP::Value() const {
    // Turns the percent back into a value: with Max 100 and Min 0, a percent of 37 gives 37 / 100
    // * 100 / 1 = 37. A Min of zero or below divides by 1, and a result outside int range gives 0.
    const double d = lMin > 0 ? lMin : 1;
    const double v = std::nearbyint((lPercent / 100.0 * lMax) / d);
    return CabeEm32Bits(v) ? static_cast<int>(v) : 0;
}

// ---- saved properties ---------------------------------------------------

void ProgressBarXP::UserControl_ReadProperties(const PropertyBag& PropBag) {
    const QVariant fonte = PropBag.ReadProperty(QStringLiteral("Font"));
    // A Font entry is applied only when it converts to a QFont; otherwise the current font stays.
    if (fonte.canConvert<QFont>()) SetFont(fonte.value<QFont>());
    // The brush style is stored directly, so no PropertyChanged is emitted for it.
    lBrushStyle = PropBag.ReadProperty(QStringLiteral("BrushStyle"), 4).toInt();
    SetColor(static_cast<CorXP>(PropBag.ReadProperty(QStringLiteral("Color"), COR_DESTAQUE_SISTEMA).toLongLong()));
    picImage = PropBag.ReadProperty(QStringLiteral("Image"), QPixmap()).value<QPixmap>();
    SetMax(PropBag.ReadProperty(QStringLiteral("Max"), 100).toInt());
    SetMin(PropBag.ReadProperty(QStringLiteral("Min"), 0).toInt());
    SetOrientation(PropBag.ReadProperty(QStringLiteral("Orientation"), 0).toInt());
    SetScrolling(PropBag.ReadProperty(QStringLiteral("Scrolling"), 0).toInt());
    SetShowText(PropBag.ReadProperty(QStringLiteral("ShowText"), false).toBool());
    // Read last, so Max and Min already hold their saved values when the percent is computed.
    SetValue(PropBag.ReadProperty(QStringLiteral("Value"), 0).toInt());
}

void ProgressBarXP::UserControl_WriteProperties(PropertyBag& PropBag) const {
    PropBag.WriteProperty(QStringLiteral("Font"), fntBar);
    PropBag.WriteProperty(QStringLiteral("BrushStyle"), int(lBrushStyle), 4);
    // The resolved colour: a system colour is saved as the colour it is now.
    PropBag.WriteProperty(QStringLiteral("Color"), qlonglong(lBarColor), qlonglong(COR_DESTAQUE_SISTEMA));
    // No Image entry is written for an empty picture.
    if (!picImage.isNull()) PropBag.WriteProperty(QStringLiteral("Image"), picImage);
    PropBag.WriteProperty(QStringLiteral("Max"), int(lMax), 100);
    PropBag.WriteProperty(QStringLiteral("Min"), int(lMin), 0);
    PropBag.WriteProperty(QStringLiteral("Orientation"), int(lOrientation), 0);
    PropBag.WriteProperty(QStringLiteral("Scrolling"), int(lStyleNo), 0);
    PropBag.WriteProperty(QStringLiteral("ShowText"), bCaptionOn, false);
    PropBag.WriteProperty(QStringLiteral("Value"), int(lPercent), 0);
}

// ---- back buffer and painting ---------------------------------------------

void ProgressBarXP::Sethdc() {
    EnsureBackBuffer(width(), height());
    // Once a buffer exists, paints copy it to the widget; before that they copy nothing.
    if (!hBufferBitmap.isNull()) bUseBuffer = true;
}

bool ProgressBarXP::EnsureBackBuffer(int w, int h) {
    if (!hBufferBitmap.isNull()) {
        // The buffer only grows: one of 289 by 13 serves a resize to 200 by 13 unchanged, and is
        // replaced for 300 by 13.
        if (w > lBufferWidth || h > lBufferHeight) CreateBackBuffer(w, h);
    } else if (w > 0 && h > 0) {
        // With no buffer, one is made only for a positive size, so a control of 0 by 13 keeps
        // none.
        CreateBackBuffer(w, h);
    }
    return !hBufferBitmap.isNull();
}

void ProgressBarXP::CreateBackBuffer(int w, int h) {
    ReleaseBackBuffer();
    hBufferBitmap = QImage(w, h, QImage::Format_RGB32);
    // An image that could not be allocated leaves no buffer and sizes of zero.
    if (hBufferBitmap.isNull()) {
        ReleaseBackBuffer();
        return;
    }
    // The buffer starts black; Desenha fills the whole client area before any copy.
    hBufferBitmap.fill(Qt::black);
    lBufferWidth = w;
    lBufferHeight = h;
}

void ProgressBarXP::ReleaseBackBuffer() {
    hBufferBitmap = QImage();
    lBufferWidth = lBufferHeight = 0;
}

void ProgressBarXP::pDraw(QPainter& hdc, int xSrc, int ySrc, int WidthSrc, int HeightSrc, int xDst, int yDst) {
    if (hBufferBitmap.isNull()) return;
    // A width or height of zero or below means the buffer's full width or height.
    const int w = WidthSrc > 0 ? WidthSrc : lBufferWidth;
    const int h = HeightSrc > 0 ? HeightSrc : lBufferHeight;
    hdc.drawImage(QPoint(xDst, yDst), hBufferBitmap, QRect(xSrc, ySrc, w, h));
}

void ProgressBarXP::DrawProgressBar() {
    Desenha();
    // update only schedules a paint; paintEvent redraws the buffer again before copying it.
    if (bUseBuffer) update();
}

void ProgressBarXP::Desenha() {
    // Only the upper end is clamped here: a percent of 130 is drawn as 100.
    if (lPercent > 100) lPercent = 100;
    // A hidden control hears of its new size only when shown; draws before that
    // take it from here.
    if (testAttribute(Qt::WA_Resized)) Sethdc();
    const QWidget* janela = hWndBar ? hWndBar : this;
    rcClient = {0, 0, janela->width(), janela->height()};
    if (hBufferBitmap.isNull()) return;  // a control of no size has nothing to show

    QPainter p(&hBufferBitmap);
    // The primitives that use hDrawDC draw only while this painter lives. It is reset to null at
    // the end, and each of them returns at once when it is null.
    hDrawDC = &p;
    // Style 6 starts from black, and every other style from white.
    FillRectColor(rcClient, lStyleNo == 6 ? 0x000000 : 0xFFFFFF);
    switch (lStyleNo) {
    case 3: DrawStyleFlat(); break;
    case 4: DrawStyleEtched(); break;
    case 5: DrawStyleGradient(); break;
    case 6: DrawStyleDark(); break;
    case 7: DrawStyleHatch(); break;
    case 8: DrawStylePicture(); break;
    case 9: DrawStyleTwoBand(); break;
    // Styles 0, 1 and 2, and any unlisted number, share the classic bar and frame; only style 0
    // splits the bar into blocks.
    default:
        CalcBarRect();
        DrawXPBar();
        if (lStyleNo == 0) DrawBlockGaps();
        DrawXPFrame();
        break;
    }
    DrawPercentText();
    hDrawDC = nullptr;
}

void ProgressBarXP::paintEvent(QPaintEvent*) {
    QPainter p(this);
    UserControl_Paint(p);
}

void ProgressBarXP::UserControl_Paint(QPainter& destino) {
    Desenha();
    // The buffer is redrawn on every paint, then copied at the origin at the widget's size.
    if (bUseBuffer) pDraw(destino, 0, 0, width(), height(), 0, 0);
}

void ProgressBarXP::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    UserControl_Resize();
}

void ProgressBarXP::UserControl_Resize() { Sethdc(); }

// ---- primitives -----------------------------------------------------------

void ProgressBarXP::FillRectColor(const RetanguloXP& r, CorXP cor) {
    // Right and bottom are exclusive: a rectangle from (0,0) to (10,5) fills 10 by 5 pixels, and
    // an empty or inverted one draws nothing.
    if (!hDrawDC || r.right <= r.left || r.bottom <= r.top) return;
    hDrawDC->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), ParaQColor(TranslateColor(cor)));
}

void ProgressBarXP::FrameRectColor(const RetanguloXP& r, CorXP cor) {
    if (!hDrawDC || r.right <= r.left || r.bottom <= r.top) return;
    const QColor c = ParaQColor(cor);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Four one-pixel strips inside the rectangle's edges; the right and bottom strips sit at right
    // - 1 and bottom - 1. The colour is used as given, without TranslateColor.
    hDrawDC->fillRect(QRect(r.left, r.top, w, 1), c);
    hDrawDC->fillRect(QRect(r.left, r.bottom - 1, w, 1), c);
    hDrawDC->fillRect(QRect(r.left, r.top, 1, h), c);
    hDrawDC->fillRect(QRect(r.right - 1, r.top, 1, h), c);
}

void ProgressBarXP::Pixel(int x, int y, CorXP cor) {
    if (hDrawDC) hDrawDC->fillRect(QRect(x, y, 1, 1), ParaQColor(cor));
}

void ProgressBarXP::DrawLine(int X, int Y, int Width, int Height, QPainter& cHdc, CorXP Color) {
    const QColor c = ParaQColor(TranslateColor(Color));
    // Width and Height are the end point, not sizes; the start pixel is drawn and the end pixel is
    // not.
    const int x2 = Width, y2 = Height;
    if (X == x2 && Y == y2) return;
    if (Y == y2) {
        if (x2 > X) cHdc.fillRect(QRect(X, Y, x2 - X, 1), c);
        else cHdc.fillRect(QRect(x2 + 1, Y, X - x2, 1), c);
        return;
    }
    if (X == x2) {
        if (y2 > Y) cHdc.fillRect(QRect(X, Y, 1, y2 - Y), c);
        else cHdc.fillRect(QRect(X, y2 + 1, 1, Y - y2), c);
        return;
    }
    // Any other slope: Bresenham's steps, stopping before the end point.
    int x = X, y = Y;
    const int dx = std::abs(x2 - X), dy = -std::abs(y2 - Y);
    const int sx = X < x2 ? 1 : -1, sy = Y < y2 ? 1 : -1;
    int erro = dx + dy;
    while (x != x2 || y != y2) {
        cHdc.fillRect(QRect(x, y, 1, 1), c);
        const int e2 = 2 * erro;
        if (e2 >= dy) {
            erro += dy;
            x += sx;
        }
        if (e2 <= dx) {
            erro += dx;
            y += sy;
        }
    }
}

void ProgressBarXP::DrawGradient(CorXP& lEndColor, CorXP& lStartcolor, int X, int Y, int X2, int Y2,
                                 QPainter& hdc, bool& bH) {
    // The colours are resolved in place through their references, so the caller's variables
    // change; Gradiente passes copies, so its own arguments stay as they were.
    lEndColor = TranslateColor(lEndColor);
    lStartcolor = TranslateColor(lStartcolor);
    // n is the number of steps, taken from X2 or Y2 itself, and n + 1 lines are drawn. A negative
    // n draws nothing, and an n of 0 draws one line in lEndColor.
    const int n = bH ? X2 : Y2;
    if (n < 0) return;
    float passo[3] = {0, 0, 0};
    if (n != 0)
        for (int ch = 0; ch < 3; ++ch)
            passo[ch] = static_cast<float>(double(Canal(lStartcolor, ch) - Canal(lEndColor, ch)) / n);
    for (int i = 0; i <= n; ++i) {
        CorXP cor = 0;
        for (int ch = 0; ch < 3; ++ch) {
            // Line i takes lEndColor's channel plus i steps. A channel going from 0 to 200 over n
            // = 4 rises by 50 a line (0, 50, 100, 150, 200), so the last line has lStartcolor.
            double v = std::nearbyint(Canal(lEndColor, ch) + double(passo[ch]) * i);
            // Each channel is kept within 0 to 255 before it is packed into the colour.
            v = std::clamp(v, 0.0, 255.0);
            cor |= CorXP(v) << (8 * ch);
        }
        // A horizontal gradient draws vertical lines one pixel apart from X, each stopping short
        // of Y2; a vertical one draws horizontal lines from Y, each stopping short of X2.
        if (bH) DrawLine(X + i, Y, X + i, Y2, hdc, cor);
        else DrawLine(X, Y + i, X2, Y + i, hdc, cor);
    }
}

void ProgressBarXP::Gradiente(CorXP fim, CorXP inicio, int x, int y, int x2, int y2, bool atravessado) {
    // Does nothing outside Desenha, while hDrawDC is null.
    if (hDrawDC) DrawGradient(fim, inicio, x, y, x2, y2, *hDrawDC, atravessado);
}

// The classic 3-D edges, drawn as the system draws them: the outer line's top
// and left sides first, then its bottom and right sides over their corners, then
// the inner line one pixel in. `tipo` holds the outer kind in its low two bits
// (1 raised, 2 sunken) and the inner kind in the next two (4 raised, 8 sunken).
void ProgressBarXP::DrawEdge(const RetanguloXP& r, int tipo) {
    if (!hDrawDC) return;
    // These are indices passed to CorDoSistema, not colours.
    constexpr int LUZ_3D = 22, SOMBRA_ESCURA = 21, SOMBRA = 16, REALCE = 20;
    // Example: tipo 6 gives an outer kind of 6 & 3 = 2, sunken, and an inner kind of 6 & 12 = 4,
    // raised.
    const int externo = tipo & 3, interno = tipo & 12;
    auto linha = [&](int x1, int y1, int x2, int y2, int indice) {
        DrawLine(x1, y1, x2, y2, *hDrawDC, CorDoSistema(indice));
    };
    if (externo) {
        const int cimaEsq = externo == 1 ? LUZ_3D : SOMBRA;
        const int baixoDir = externo == 1 ? SOMBRA_ESCURA : REALCE;
        linha(r.left, r.top, r.right, r.top, cimaEsq);
        linha(r.left, r.top, r.left, r.bottom, cimaEsq);
        linha(r.left, r.bottom - 1, r.right, r.bottom - 1, baixoDir);
        linha(r.right - 1, r.top, r.right - 1, r.bottom, baixoDir);
    }
    if (interno) {
        const int cimaEsq = interno == 4 ? REALCE : SOMBRA_ESCURA;
        const int baixoDir = interno == 4 ? SOMBRA : LUZ_3D;
        linha(r.left + 1, r.top + 1, r.right - 1, r.top + 1, cimaEsq);
        linha(r.left + 1, r.top + 1, r.left + 1, r.bottom - 1, cimaEsq);
        linha(r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 2, baixoDir);
        linha(r.right - 2, r.top + 1, r.right - 2, r.bottom - 1, baixoDir);
    }
}
