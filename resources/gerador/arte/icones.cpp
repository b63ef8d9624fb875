/*
 * Paints the cursor and the program icon in code with QPainter. The hand is built as one outline:
 * rounded rectangles for the fingers and cuff, and curves for the thumb and palm, merged together.
 * It then gets a soft shadow, a gradient fill and a black outline. Icone returns a separately
 * drawn picture at 16 pixels or below, and scales a 48-unit design by t / 48 for larger sizes.
 */
#include "icones.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "pintura.h"

QImage CursorMao() {
    QImage img = ImagemVazia(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Built as a union of rounded parts; the index finger's tip is at (10, 1).
    auto parte = [](double x, double y, double w, double h, double r) {
        QPainterPath c;
        c.addRoundedRect(QRectF(x, y, w, h), r, r);
        return c;
    };
    // The index finger spans x 7.5 to 13, so its centre is 10.25 with its top at 1.6, which puts
    // the tip near (10, 1). The other fingers start lower, so they read as folded.
    const QPainterPath indicador = parte(7.5, 1.6, 5.5, 15.4, 2.75);
    const QPainterPath medio = parte(12.5, 10.5, 5, 9, 2.5);
    const QPainterPath anelar = parte(17, 11.5, 5, 8, 2.5);
    const QPainterPath minimo = parte(21.5, 13, 4.5, 7, 2.25);
    QPainterPath polegar;
    polegar.moveTo(8.5, 17);
    polegar.cubicTo(6, 14.5, 3.5, 14, 2.8, 15.6);
    polegar.cubicTo(2.2, 17.2, 4.5, 20.5, 7.5, 24);
    polegar.lineTo(9, 24);
    polegar.closeSubpath();
    QPainterPath palma;
    palma.moveTo(7.5, 15);
    palma.lineTo(26, 15);
    palma.lineTo(26, 22);
    palma.cubicTo(26, 25, 24.5, 27, 23, 28);
    palma.lineTo(10.5, 28);
    palma.cubicTo(8.5, 26.5, 7.2, 24.5, 7, 22);
    palma.closeSubpath();
    // Merging the parts into one path means the outline is stroked once, with no inner edges where
    // the parts overlap.
    const QPainterPath mao = indicador.united(medio).united(anelar).united(minimo)
                                 .united(polegar).united(palma).simplified();
    // A cuff below the wrist.
    const QPainterPath punho = parte(10, 27.5, 14, 4, 1);

    // Drawn before the fill so the shadow of hand and cuff lies beneath them.
    SombraSuave(p, mao.united(punho), QColor(0, 0, 0, 90), 1, 1, 1);
    p.setPen(Qt::NoPen);
    QLinearGradient pele(0, 0, 32, 32);
    pele.setColorAt(0, QColor(255, 255, 255));
    pele.setColorAt(1, QColor(226, 228, 232));
    p.fillPath(mao, pele);
    p.fillPath(punho, QColor(70, 120, 200));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mao);
    p.drawPath(punho);
    // The creases between the folded fingers, and the nail.
    p.setPen(QPen(QColor(0, 0, 0, 220), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The creases fall where neighbouring fingers overlap: index and middle meet at 13, middle and
    // ring at about 17.2, ring and little at about 21.7.
    p.drawLine(QPointF(13, 14), QPointF(13, 18.5));
    p.drawLine(QPointF(17.2, 14), QPointF(17.2, 19));
    p.drawLine(QPointF(21.7, 15), QPointF(21.7, 19.5));
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    p.drawLine(QPointF(9, 4.2), QPointF(11.5, 4.2));
    return img;
}

namespace {

// At 16 pixels every edge and pip sits on whole pixels: a 2 over a 1.
QImage IconePequeno() {
    QImage img = ImagemVazia(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 16, 16);
    g.setColorAt(0, QColor(48, 150, 76));
    g.setColorAt(1, QColor(18, 82, 38));
    p.setPen(QPen(QColor(8, 40, 16), 1));
    p.setBrush(g);
    // The half-pixel offset puts the 1-pixel pen on pixel centres, so the border is crisp rather
    // than smeared over two pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    const QRectF tile(4, 1, 8, 14);
    QLinearGradient marfim(tile.topLeft(), tile.bottomRight());
    marfim.setColorAt(0, QColor(255, 252, 240));
    marfim.setColorAt(1, QColor(226, 212, 180));
    p.setPen(QPen(QColor(70, 56, 36), 1));
    p.setBrush(marfim);
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    // A whole-pixel divider row at y 7, splitting the 8 x 14 tile into its two halves.
    p.fillRect(QRect(5, 7, 6, 1), QColor(110, 94, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 12));
    p.drawEllipse(QPointF(6.5, 3.5), 1.05, 1.05);
    p.drawEllipse(QPointF(9.5, 5.0), 1.05, 1.05);
    p.drawEllipse(QPointF(8.0, 10.8), 1.15, 1.15);
    return img;
}

}  // namespace

QImage Icone(int t) {
    // Any size of 16 or less returns the 16 x 16 picture, so a request for 8 still gets 16 pixels.
    if (t <= 16) return IconePequeno();
    QImage img = ImagemVazia(t, t);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scale from the 48-unit design: 32 pixels gives s ≈ 0.667.
    const double s = t / 48.0;
    // A baize square with rounded corners.
    const QRectF fundo(1 * s, 1 * s, 46 * s, 46 * s);
    QRadialGradient g(QPointF(18 * s, 16 * s), 44 * s);
    g.setColorAt(0, QColor(52, 156, 80));
    g.setColorAt(1, QColor(18, 82, 38));
    p.setPen(QPen(QColor(8, 40, 16), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(fundo, 7 * s + 1, 7 * s + 1);
    // An ivory tile, upright, a little turned: a 6 over a 3.
    p.save();
    // Moves the origin to the icon's centre and turns it 12° anticlockwise, so the tile below,
    // defined about the origin, tilts about its own middle.
    p.translate(24 * s, 24 * s);
    p.rotate(-12);
    const QRectF tile(-10.5 * s, -19.5 * s, 21 * s, 39 * s);
    QPainterPath forma;
    forma.addRoundedRect(tile, 3 * s, 3 * s);
    SombraSuave(p, forma, QColor(0, 0, 0, 170), int(2 * s + 1), 2 * s, 2.5 * s);
    QLinearGradient marfim(tile.topLeft(), tile.bottomRight());
    marfim.setColorAt(0, QColor(255, 252, 240));
    marfim.setColorAt(1, QColor(222, 208, 176));
    p.setPen(QPen(QColor(90, 74, 50), 1.0));
    p.setBrush(marfim);
    p.drawPath(forma);
    p.setPen(QPen(QColor(90, 74, 50), 1.2 * s + 0.3));
    // The divider runs along y 0, the tile's middle, stopping 3 units short of each side.
    p.drawLine(QPointF(tile.left() + 3 * s, 0), QPointF(tile.right() - 3 * s, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 12));
    // Pip centres sit at ±9.75 units, halfway between the middle and the ends at ±19.5.
    const double r = 2.4 * s, dx = 5.2 * s, dy = 5.2 * s;
    const double cimaY = -9.75 * s, baixoY = 9.75 * s;
    for (int i = -1; i <= 1; ++i)
        for (int j : {-1, 1}) p.drawEllipse(QPointF(j * dx, cimaY + i * dy), r, r);
    // Bottom half: one diagonal from (dx, 9.75 - dy) to (-dx, 9.75 + dy), three pips.
    for (int i = -1; i <= 1; ++i) p.drawEllipse(QPointF(-i * dx, baixoY + i * dy), r, r);
    p.restore();
    return img;
}
