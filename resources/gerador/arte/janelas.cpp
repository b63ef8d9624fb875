/*
 * Paints the dialog backgrounds and the about picture. Each dialog starts from Fundo, which fills
 * an image through FundoJanela with a different seed per window. Banners, dark panels and button
 * plates from pintura.h are then laid over it at fixed pixel rectangles. PedraDecorativa builds a
 * tile from Pedra and MeiaPedra, the tile-drawing calls in pedras.h, and draws it turned. Every
 * result ends converted to RGB888, which has no alpha.
 */
#include "janelas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "pedras.h"
#include "pintura.h"

namespace {

// A tile with its pips, for decoration: upright, centred on `centro`, turned by
// `graus`. Built from the game's own tile and pip pictures.
void PedraDecorativa(QPainter& p, const QPointF& centro, double graus, Estilo estilo, int cima,
                     int baixo) {
    const bool marfim = estilo == Estilo::Marfim;
    // A 33 x 60 picture whose tile face fills the 27 x 54 rectangle at its top-left corner.
    QImage tile = Pedra(33, 60, QRectF(0, 0, 27, 54), estilo, Lado::Face, Entorno::SombraRack);
    {
        QPainter q(&tile);
        const int w = marfim ? 17 : 17, h = marfim ? 20 : 17;
        const QImage a = MeiaPedra(w, h, cima, estilo, false);
        const QImage b = MeiaPedra(w, h, baixo, estilo, false);
        // The halves are centred at (13.5, 13.5) and (13.5, 40.5), the middles of the face's upper
        // and lower squares. They are 17 x 20 in the ivory style and 17 x 17 in the coloured one.
        q.drawImage(QPointF(13.5 - w / 2.0, 13.5 - h / 2.0), a);
        q.drawImage(QPointF(13.5 - w / 2.0, 40.5 - h / 2.0), b);
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centro);
    p.rotate(graus);
    // After the translation, drawing at (-13.5, -27) puts the face's centre on `centro`, so the
    // rotation turns the tile about its middle.
    p.drawImage(QPointF(-13.5, -27), tile);
    p.restore();
}

// The gold trophy on the end-of-game panel.
void Trofeu(QPainter& p, const QPointF& base, double escala) {
    // The trophy is drawn in its own units with the foot's bottom at y 4 and the cup's rim at y
    // -70, about `base`, scaled by `escala`.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(base);
    p.scale(escala, escala);
    QPainterPath taca;
    taca.moveTo(-22, -70);
    taca.lineTo(22, -70);
    taca.cubicTo(22, -42, 12, -30, 4, -28);
    taca.lineTo(4, -16);
    taca.cubicTo(4, -10, 14, -8, 16, -4);
    taca.lineTo(-16, -4);
    taca.cubicTo(-14, -8, -4, -10, -4, -16);
    taca.lineTo(-4, -28);
    taca.cubicTo(-12, -30, -22, -42, -22, -70);
    taca.closeSubpath();
    QPainterPath alcas;
    for (int lado : {-1, 1}) {
        QPainterPath a;
        a.moveTo(lado * 21, -64);
        a.cubicTo(lado * 36, -66, lado * 36, -44, lado * 12, -38);
        QPainterPathStroker s;
        s.setWidth(4);
        s.setCapStyle(Qt::RoundCap);
        // Each handle curve is stroked 4 units wide and merged in, so handles, cup and foot fill
        // and outline as one shape.
        alcas = alcas.united(s.createStroke(a));
    }
    QPainterPath pe;
    pe.addRoundedRect(QRectF(-20, -4, 40, 8), 2, 2);
    pe.addRoundedRect(QRectF(-15, -10, 30, 6), 2, 2);
    const QPainterPath tudo = taca.united(alcas).united(pe);
    SombraSuave(p, tudo, QColor(0, 0, 0, 160), 3, 2, 3);
    // Horizontal gold, with its brightest band 30 % from the left, across 60 units centred on the
    // cup.
    QLinearGradient ouro(-30, 0, 30, 0);
    ouro.setColorAt(0, QColor(150, 104, 26));
    ouro.setColorAt(0.3, QColor(255, 224, 120));
    ouro.setColorAt(0.5, QColor(246, 196, 70));
    ouro.setColorAt(1, QColor(120, 80, 18));
    p.fillPath(tudo, ouro);
    p.setPen(QPen(QColor(90, 58, 10, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tudo);
    // A domino double on the cup, in relief.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 210, 220));
    // The double plaque spans y -62 to -40, so its divider is centred on -51, with one pip 6 units
    // from it in each half.
    p.drawRoundedRect(QRectF(-6, -62, 12, 22), 2, 2);
    p.setBrush(QColor(110, 72, 14));
    p.drawRect(QRectF(-4, -51.5, 8, 1));
    for (double y : {-57.0, -45.0}) p.drawEllipse(QPointF(0, y), 1.6, 1.6);
    p.restore();
}

QImage Fundo(int w, int h, unsigned semente) {
    QImage img = ImagemVazia(w, h);
    FundoJanela(img, semente);
    return img;
}

}  // namespace

QImage NovoJogo() {
    QImage img = Fundo(479, 298, 41);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Faixa(p, QRectF(1, 1, 477, 52), QStringLiteral("NOVO JOGO"));
    // The panel holds the name box, the two rules and the rules' summary.
    PainelEscuro(p, QRectF(14, 59, 451, 195));
    // Plates under "Modificar regras", the third button and "Jogar".
    PlacaBotao(p, QRectF(11, 264, 176, 26));
    PlacaBotao(p, QRectF(230, 264, 117, 26));
    PlacaBotao(p, QRectF(350, 264, 117, 26));
    // Dropping alpha here leaves the backgrounds with no transparent pixels.
    return img.convertToFormat(QImage::Format_RGB888);
}

QImage FimDeJogo() {
    QImage img = Fundo(384, 256, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Faixa(p, QRectF(1, 1, 382, 49), QStringLiteral("FIM DE JOGO"));
    PainelEscuro(p, QRectF(14, 56, 356, 150));
    // Rows of the ranking: faint rules under the four names.
    for (int i = 0; i < 4; ++i) {
        // Rules fall at y = 119 + 24.7 i: 119, 143.7, 168.4, 193.1, fading in and out along 200
        // pixels.
        const double y = 96 + i * 24.7 + 23;
        QLinearGradient g(30, 0, 230, 0);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(0.15, QColor(255, 255, 255, 26));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(30, y, 200, 1), g);
    }
    // At scale 1.25 the cup's rim is 87.5 pixels above the base, near y 102.5.
    Trofeu(p, QPointF(310, 190), 1.25);
    PlacaBotao(p, QRectF(284, 220, 62, 30));
    return img.convertToFormat(QImage::Format_RGB888);
}

QImage Splash() {
    QImage img = Fundo(500, 160, 43);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Two bars of baize, edged in brass, frame the title.
    for (double y : {14.0, 134.0}) {
        const QRectF barra(0, y, 500, 12);
        QLinearGradient g(barra.topLeft(), barra.bottomLeft());
        g.setColorAt(0, QColor(44, 142, 70));
        g.setColorAt(1, QColor(22, 88, 40));
        p.fillRect(barra, g);
        p.fillRect(QRectF(0, y - 1, 500, 1), QColor(214, 176, 96));
        p.fillRect(QRectF(0, y + 12, 500, 1), QColor(120, 86, 32));
    }
    // Granulado works on the image directly, so the painter ends first. begin resets the painter's
    // settings, so antialiasing is turned on again.
    p.end();
    Granulado(img, QRect(0, 14, 500, 12), 5, 7);
    Granulado(img, QRect(0, 134, 500, 12), 5, 8);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QFont f = FonteSerifa(46);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QString titulo = QStringLiteral("Quorvane");
    const QFontMetricsF fm(f);
    const double largura = fm.horizontalAdvance(titulo);
    const QPointF base(250 - largura / 2, 86);
    // The letters become a path centred on x 250 at baseline 86, so the shadow, fill and outline
    // all follow the same shape.
    const QPainterPath letras = TextoCentrado(titulo, f, 250, base.y());
    SombraSuave(p, letras, QColor(0, 0, 0, 200), 3, 2, 3);
    // The vertical gradient runs from 80 % of the ascent above the baseline down to the baseline,
    // pale at the top and darker at the foot.
    QLinearGradient g(0, base.y() - fm.ascent() * 0.8, 0, base.y());
    g.setColorAt(0, QColor(250, 250, 246));
    g.setColorAt(0.55, QColor(226, 222, 206));
    g.setColorAt(1, QColor(186, 176, 150));
    p.fillPath(letras, g);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letras);

    QFont sub = FonteTitulo(11);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(sub);
    p.setPen(QColor(128, 196, 146));
    p.drawText(QRectF(0, 96, 500, 16), Qt::AlignCenter, QStringLiteral("DOMINÓ"));

    PedraDecorativa(p, QPointF(50, 74), -14, Estilo::Marfim, 6, 6);
    PedraDecorativa(p, QPointF(454, 62), 12, Estilo::Coloridas, 3, 5);
    return img.convertToFormat(QImage::Format_RGB888);
}

QImage Sobre() {
    QImage img = ImagemVazia(70, 118);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(28, 40), 90);
    g.setColorAt(0, QColor(46, 146, 72));
    g.setColorAt(1, QColor(18, 76, 34));
    p.fillRect(img.rect(), g);
    p.end();
    // Same order as in Splash: end the painter for Granulado, then begin again and set
    // antialiasing once more.
    Granulado(img, img.rect(), 5, 9);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PedraDecorativa(p, QPointF(26, 52), -10, Estilo::Marfim, 6, 6);
    PedraDecorativa(p, QPointF(46, 72), 14, Estilo::Coloridas, 5, 2);
    return img.convertToFormat(QImage::Format_RGB888);
}
