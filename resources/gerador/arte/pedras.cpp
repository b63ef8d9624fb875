/*
 * Draws single tiles for the table in two styles, ivory and coloured, as images sized by the
 * caller. Pedra paints a tile's body in three layers: what falls around it (shadow or glow), the
 * material with its sheen and bevel, and then either the face's divider or the back's pressed
 * ring. MeiaPedra paints the pips of one half on their own transparent image. Every body helper
 * takes its corner radius from the shorter side through Raio, so shadows, fills and outlines share
 * one shape.
 */
#include "pedras.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "pintura.h"

namespace {

// Corners are rounded at 13% of the shorter side, so a 30 by 15 body gets a 1.95 px radius.
double Raio(const QRectF& corpo) { return std::min(corpo.width(), corpo.height()) * 0.13; }

QPainterPath Forma(const QRectF& corpo) {
    QPainterPath forma;
    const double r = Raio(corpo);
    forma.addRoundedRect(corpo, r, r);
    return forma;
}

// Drawn before the body, so the body covers the shadow's middle. The offsets push the shadow right
// and down.
void DesenhaEntorno(QPainter& p, const QRectF& corpo, Entorno entorno) {
    const QPainterPath forma = Forma(corpo);
    switch (entorno) {
    case Entorno::Nenhum:
        break;
    case Entorno::SombraMesa:
        SombraSuave(p, forma, QColor(0, 0, 0, 150), 1, 1.4, 1.6);
        break;
    case Entorno::SombraRack:
        SombraSuave(p, forma, QColor(0, 0, 0, 170), 2, 2.2, 2.6);
        break;
    // Brilho draws a green glow blurred by 3 with no offset, then a dark shadow over it.
    case Entorno::Brilho:
        SombraSuave(p, forma.translated(0, 0), QColor(120, 255, 140, 150), 3, 0, 0);
        SombraSuave(p, forma, QColor(0, 20, 0, 120), 1, 1.2, 1.5);
        break;
    }
}

// The material: ivory with a warm falloff away from the light, or polished black.
void DesenhaMaterial(QPainter& p, const QRectF& c, Estilo estilo) {
    const QPainterPath forma = Forma(c);
    QLinearGradient g(c.topLeft(), c.bottomRight());
    if (estilo == Estilo::Marfim) {
        g.setColorAt(0, QColor(255, 252, 240));
        g.setColorAt(0.55, QColor(246, 238, 216));
        g.setColorAt(1, QColor(226, 213, 182));
    } else {
        g.setColorAt(0, QColor(62, 63, 68));
        g.setColorAt(0.45, QColor(28, 28, 31));
        g.setColorAt(1, QColor(10, 10, 12));
    }
    p.fillPath(forma, g);

    // A broad sheen from the top-left corner.
    QRadialGradient brilho(c.topLeft() + QPointF(c.width() * 0.25, c.height() * 0.2),
                           std::max(c.width(), c.height()) * 0.6);
    brilho.setColorAt(0, QColor(255, 255, 255, estilo == Estilo::Marfim ? 70 : 38));
    brilho.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(forma, brilho);

    // Bevel: a lit rim on the top and left, a darker one on the bottom and right.
    const double r = Raio(c);
    const QRectF aro = c.adjusted(1.0, 1.0, -1.0, -1.0);
    QLinearGradient gb(aro.topLeft(), aro.bottomRight());
    if (estilo == Estilo::Marfim) {
        gb.setColorAt(0, QColor(255, 255, 255, 230));
        gb.setColorAt(0.5, QColor(255, 255, 255, 0));
        gb.setColorAt(0.51, QColor(150, 128, 88, 0));
        gb.setColorAt(1, QColor(150, 128, 88, 150));
    } else {
        gb.setColorAt(0, QColor(150, 152, 160, 200));
        gb.setColorAt(0.5, QColor(150, 152, 160, 0));
        gb.setColorAt(0.51, QColor(0, 0, 0, 0));
        gb.setColorAt(1, QColor(0, 0, 0, 200));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gb), 1.0));
    // The rim line is inset 1.5 px, and its corner radius is cut by the same amount, with a floor
    // of 0.5.
    p.drawRoundedRect(c.adjusted(1.5, 1.5, -1.5, -1.5), std::max(0.5, r - 1.5), std::max(0.5, r - 1.5));

    // The outline keeps the tile crisp on any ground.
    p.setPen(QPen(estilo == Estilo::Marfim ? QColor(96, 82, 58, 230) : QColor(0, 0, 0, 255), 1.0));
    // The outline sits half a pixel in, so the 1 px pen lands on whole pixels.
    p.drawRoundedRect(c.adjusted(0.5, 0.5, -0.5, -0.5), r - 0.3, r - 0.3);
    (void)aro;
}

// The divider across the middle of a face, cut into the surface.
void DesenhaDivisoria(QPainter& p, const QRectF& c, Estilo estilo) {
    // An upright tile (taller than wide) gets a line across it, and a lying one gets a line down
    // it.
    const bool vertical = c.height() > c.width();
    const double margem = estilo == Estilo::Marfim ? 3.0 : 4.0;
    QRectF linha, luz;
    if (vertical) {
        // The line is snapped to a whole pixel. For a body at top 0 that is 30 high, floor(14.5)
        // puts the line on row 14 and its light row on 15.
        const double y = std::floor(c.top() + c.height() / 2 - 0.5);
        linha = QRectF(c.left() + margem, y, c.width() - 2 * margem, 1);
        luz = linha.translated(0, 1);
    } else {
        const double x = std::floor(c.left() + c.width() / 2 - 0.5);
        linha = QRectF(x, c.top() + margem, 1, c.height() - 2 * margem);
        luz = linha.translated(1, 0);
    }
    if (estilo == Estilo::Marfim) {
        p.fillRect(linha, QColor(92, 78, 54, 200));
        p.fillRect(luz, QColor(255, 255, 255, 190));
    } else {
        p.fillRect(linha, QColor(0, 0, 0, 255));
        p.fillRect(luz, QColor(120, 122, 130, 150));
        // The brass pin in the middle of the divider.
        const QPointF centro(linha.center().x() + (vertical ? 0 : 0.5),
                             linha.center().y() + (vertical ? 0.5 : 0));
        // The pin sits half a pixel toward the light row, so it straddles both rows. The
        // gradient's centre is nudged up-left for a highlight.
        const double r = 2.1;
        QRadialGradient g(centro + QPointF(-0.7, -0.7), r * 1.4);
        g.setColorAt(0, QColor(255, 246, 206));
        g.setColorAt(0.5, QColor(212, 174, 92));
        g.setColorAt(1, QColor(112, 82, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centro, r, r);
    }
}

// The back carries a small ring pressed into its middle.
void DesenhaEmblema(QPainter& p, const QRectF& c, Estilo estilo) {
    const QPointF centro = c.center();
    // The ring radius is 17% of the shorter side. A light copy is drawn half a pixel down-right
    // first, then the dark ring, so the ring reads as pressed in.
    const double r = std::min(c.width(), c.height()) * 0.17;
    const QColor sombra = estilo == Estilo::Marfim ? QColor(150, 128, 88, 120) : QColor(0, 0, 0, 220);
    const QColor luz = estilo == Estilo::Marfim ? QColor(255, 255, 255, 200) : QColor(120, 122, 130, 110);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(luz, 1.0));
    p.drawEllipse(centro + QPointF(0.5, 0.5), r, r);
    p.setPen(QPen(sombra, 1.0));
    p.drawEllipse(centro, r, r);
}

// Ivory pips are always dark. Coloured pips take their colour from the half's pip count, with 6
// and any other count on the default.
QColor CorDaPinta(int pintas, Estilo estilo) {
    if (estilo == Estilo::Marfim) return QColor(22, 18, 14);
    switch (pintas) {
    case 1: return QColor(246, 246, 244);
    case 2: return QColor(232, 40, 44);
    case 3: return QColor(40, 206, 226);
    case 4: return QColor(52, 196, 78);
    case 5: return QColor(246, 212, 44);
    default: return QColor(170, 24, 38);
    }
}

void DesenhaPinta(QPainter& p, const QPointF& c, double r, int pintas, Estilo estilo) {
    const QColor cor = CorDaPinta(pintas, estilo);
    p.setPen(Qt::NoPen);
    if (estilo == Estilo::Marfim) {
        // A drilled pip: dark, its lower right wall catching the light.
        QRadialGradient g(c + QPointF(-0.4, -0.4), r * 1.15, c + QPointF(-0.6, -0.6));
        g.setColorAt(0, QColor(8, 6, 4));
        g.setColorAt(0.7, cor);
        g.setColorAt(1, QColor(88, 74, 58));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    } else {
        // A painted inlay: bright, a touch of gloss at the top left.
        QRadialGradient g(c + QPointF(-0.6, -0.6), r * 1.5);
        g.setColorAt(0, cor.lighter(150));
        g.setColorAt(0.55, cor);
        g.setColorAt(1, cor.darker(160));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

}  // namespace

// The body rectangle may be smaller than the picture, which leaves room for the shadow or glow
// around it.
QImage Pedra(int largura, int altura, const QRectF& corpo, Estilo estilo, Lado lado,
             Entorno entorno) {
    QImage imagem = ImagemVazia(largura, altura);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    DesenhaEntorno(p, corpo, entorno);
    DesenhaMaterial(p, corpo, estilo);
    if (lado == Lado::Face)
        DesenhaDivisoria(p, corpo, estilo);
    else
        DesenhaEmblema(p, corpo, estilo);
    return imagem;
}

QImage MeiaPedra(int largura, int altura, int pintas, Estilo estilo, bool deitada) {
    QImage imagem = ImagemVazia(largura, altura);
    // Zero or fewer pips gives the empty transparent picture.
    if (pintas <= 0) return imagem;
    // The pattern in an upright half: columns across (u) and rows along the tile (v).
    static const int padroes[7][6][2] = {
        {},
        {{0, 0}},
        {{1, -1}, {-1, 1}},
        {{1, -1}, {0, 0}, {-1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}},
    };
    // passo spaces pips across the tile and passoLongo spaces them along it. Ivory spreads its
    // rows slightly more.
    const double passo = estilo == Estilo::Marfim ? 5.0 : 4.8;
    const double passoLongo = estilo == Estilo::Marfim ? 5.4 : 4.8;
    const double r = estilo == Estilo::Marfim ? 1.95 : 1.85;
    const QPointF centro(largura / 2.0, altura / 2.0);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < pintas; ++i) {
        // pintas selects the row of the pattern table, so here it must stay within 1..6.
        const int u = padroes[pintas][i][0], v = padroes[pintas][i][1];
        // Lying, the tile is turned a quarter clockwise: its rows run across.
        const QPointF d = deitada ? QPointF(-v * passoLongo, u * passo) : QPointF(u * passo, v * passoLongo);
        DesenhaPinta(p, centro + d, r, pintas, estilo);
    }
    return imagem;
}
