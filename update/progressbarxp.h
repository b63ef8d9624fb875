#pragma once
// The drawn progress bar: ten looks chosen by Scrolling (0 to 9), horizontal or
// vertical, with an optional caption. Every draw paints the whole bar into a
// back buffer that only ever grows, and the widget shows that buffer.
// Pixel rules: one-pixel lines without their end point, frames one pixel inside
// their rectangle, fills up to but not including the right and bottom edges.
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "update/cores_xp.h"
#include "update/property_bag.h"

class QPainter;

struct RetanguloXP {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class ProgressBarXP : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)

public:
    explicit ProgressBarXP(QWidget* pai = nullptr);
    ~ProgressBarXP() override;

    void SetBrushStyle(std::int32_t Style);
    CorXP Color() const { return lBarColor; }
    void SetColor(CorXP lColor);
    QFont Font() const { return fntBar; }
    void SetFont(const QFont& fnt);
    QPainter* hdc() const { return hDrawDC; }
    void Sethdc();
    QWidget* hWnd() const { return hWndBar; }
    void SethWnd(QWidget* chWnd) { hWndBar = chWnd; }
    QPixmap Image() const { return picImage; }
    void SetImage(const QPixmap& handle);
    std::int32_t Max() const { return lMax; }
    void SetMax(std::int32_t cMax);
    std::int32_t Min() const { return lMin; }
    void SetMin(std::int32_t cMin);
    std::int32_t Orientation() const { return lOrientation; }
    void SetOrientation(std::int32_t cOrientation);
    std::int32_t Scrolling() const { return lStyleNo; }
    void SetScrolling(std::int32_t lScrolling);
    bool ShowText() const { return bCaptionOn; }
    void SetShowText(bool bShowText);
    int Value() const;
    void SetValue(int cValue);

    // A run of one-pixel lines shading from lEndColor (first) to lStartcolor
    // (last); both colours are replaced by their RGB values.
    void DrawGradient(CorXP& lEndColor, CorXP& lStartcolor, int X, int Y, int X2, int Y2, QPainter& hdc,
                      bool& bH);
    // A one-pixel line from (X, Y) to the end point (Width, Height), which is not drawn.
    void DrawLine(int X, int Y, int Width, int Height, QPainter& cHdc, CorXP Color);
    void DrawProgressBar();
    // Copies the back buffer onto a device; a size of 0 takes the buffer's.
    void pDraw(QPainter& hdc, int xSrc = 0, int ySrc = 0, int WidthSrc = 0, int HeightSrc = 0, int xDst = 0,
               int yDst = 0);

    void UserControl_ReadProperties(const PropertyBag& PropBag);
    void UserControl_WriteProperties(PropertyBag& PropBag) const;

    // The back buffer's size and the percent it was last drawn with.
    QSize TamanhoDoBuffer() const { return {lBufferWidth, lBufferHeight}; }
    int Percentual() const { return lPercent; }
    RetanguloXP BarraDesenhada() const { return rcBar; }

signals:
    // The host keeps the control's saved properties up to date from this.
    void PropertyChanged(const QString& PropertyName);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void UserControl_Initialize();
    void UserControl_Paint(QPainter& destino);
    void UserControl_Resize();

    void Desenha();
    bool EnsureBackBuffer(int w, int h);
    void CreateBackBuffer(int w, int h);
    void ReleaseBackBuffer();

    // Primitives on hDrawDC.
    void FillRectColor(const RetanguloXP& r, CorXP cor);
    void FrameRectColor(const RetanguloXP& r, CorXP cor);
    void Pixel(int x, int y, CorXP cor);
    void Gradiente(CorXP fim, CorXP inicio, int x, int y, int x2, int y2, bool atravessado);
    void DrawEdge(const RetanguloXP& r, int tipo);
    CorXP L(int a) const { return LightenColor(lBarColor, a); }
    CorXP D(int a) const { return BlendColor(lBarColor, 0, a); }

    // Styles and caption.
    void CalcBarRect();
    void DrawXPBar();
    void DrawBlockGaps();
    void DrawXPFrame();
    void DrawStyleFlat();
    void DrawStyleEtched();
    void DrawStyleGradient();
    void DrawStyleDark();
    void DrawStyleHatch();
    void DrawStylePicture();
    void DrawStyleTwoBand();
    void DrawPercentText();
    void CenterTextRect(const QString& texto);
    void DrawOverlayText(const QString& texto);
    int W() const { return rcClient.right; }
    int H() const { return rcClient.bottom; }

    CorXP lBarColor = 0;
    QPainter* hDrawDC = nullptr;
    QWidget* hWndBar = nullptr;
    std::int32_t lMax = 0, lMin = 0, lPercent = 0;
    bool bCaptionOn = false;
    std::int32_t lStyleNo = 0, lOrientation = 0, lBrushStyle = 0;
    QPixmap picImage;
    bool bUseBuffer = false;
    QImage hBufferBitmap;
    int lBufferWidth = 0, lBufferHeight = 0;
    QFont fntBar, fntText;
    RetanguloXP rcClient, rcBar, rcGap, rcText;
    double dFraction = 0;
    std::int32_t lBlockSize = 0, lGapSize = 0;
};
