/*
 * Paints the 800 by 600 game table once, in layers, into one image. Mesa calls the painters in a
 * fixed order, and each draws over what the earlier ones left: the leather ground, the wooden
 * frame, the felt inside it, the metal title band and its engraved name, and then the buttons,
 * menu recess and rack trays through one shared painter. The layout rectangles at the top are
 * shared by these painters and fix where the table's controls sit. Every random pattern uses its
 * own fixed seed, so each run gives the same picture.
 */
#include "mesa.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <random>

#include "pintura.h"

namespace {

// Where things lie, in pixels of the picture (the table's controls are placed
// in twips from this picture's top-left corner, 15 twips to the pixel).
const QRect kBaeta(49, 115, 705, 436);            // columns 49..753, rows 115..550
const QRect kFaixaTitulo(0, 22, 800, 36);         // rows 22..57
const QRectF kMinimiza(692, 29, 22, 22);          // under the minimise area (690..714, 27..51)
const QRectF kResolucao(720, 29, 22, 22);         // under the display switch (716..745, 25..55)
const QRectF kFecha(749, 29, 22, 22);             // under the close area (745..774, 26..54)
const QRectF kMenu(17, 66, 196, 26);              // behind "Novo Jogo |", "Opções |", "Ajuda" (28..200, 72..85)
// The racks' trays: each holds the seven slots of one seat in both tile styles.
const QRectF kRackJogador(282, 530, 242, 67);
const QRectF kRackTopo(276, 69, 244, 67);
const QRectF kRackEsquerda(3, 206, 64, 239);
const QRectF kRackDireita(734, 213, 64, 239);

// Fills every pixel with an opaque gradient over the picture's 600 rows, so the new image in Mesa
// needs no clearing first.
void PintaFundo(QImage& img) {
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, QColor(46, 56, 70));
    g.setColorAt(1, QColor(28, 34, 44));
    p.fillRect(img.rect(), g);
    // Light from the top left: a soft lift over that corner.
    QRadialGradient luz(QPointF(140, 60), 700);
    luz.setColorAt(0, QColor(255, 255, 255, 22));
    luz.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), luz);
    // The painter is ended before another one opens on the same image, because a device takes one
    // active painter at a time.
    p.end();
    // A fine leather grain: noise, softened a touch, then a little fresh noise.
    QImage grao = ImagemVazia(800, 600);
    grao.fill(QColor(128, 128, 128));
    Granulado(grao, grao.rect(), 40, 11);
    Desfoca(grao, 1);
    QPainter q(&img);
    q.setOpacity(0.22);
    q.setCompositionMode(QPainter::CompositionMode_Overlay);
    q.drawImage(0, 0, grao);
    q.end();
    // A last pass of ±2 noise on the picture itself keeps some crisp grain over the blurred layer.
    Granulado(img, img.rect(), 2, 12);
}

void PintaFaixaDoTopo(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The dark strip above the band.
    QLinearGradient escura(0, 0, 0, 22);
    escura.setColorAt(0, QColor(24, 29, 37));
    escura.setColorAt(1, QColor(34, 41, 52));
    p.fillRect(QRect(0, 0, 800, 22), escura);
    p.fillRect(QRect(0, 0, 800, 1), QColor(60, 70, 86));

    // The band: brushed light metal, lit from above.
    const QRectF r = kFaixaTitulo;
    // The band's shadow is blurred by radius 3 and shifted 2.5 px down. It is drawn before the
    // band, so only its lower spill shows on the leather.
    SombraSuave(p, [&] { QPainterPath f; f.addRect(r); return f; }(), QColor(0, 0, 0, 170), 3, 0, 2.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(238, 240, 243));
    g.setColorAt(0.5, QColor(214, 218, 224));
    g.setColorAt(1, QColor(182, 188, 198));
    p.fillRect(r, g);
    p.end();
    // Brushing: horizontal streaks.
    {
        // Seed 5 fixes the streaks. Row offsets of 0..35 keep every streak on rows 22..57 of the
        // band. Starts from -40 let streaks enter from the left edge, and lengths run from 20 to
        // 160.
        std::mt19937 gerador(5);
        std::uniform_int_distribution<int> linha(0, 35), comprimento(20, 160), x0(-40, 800);
        std::uniform_int_distribution<int> tom(0, 1);
        QPainter q(&img);
        for (int i = 0; i < 260; ++i) {
            const int y = 22 + linha(gerador);
            const int x = x0(gerador);
            // About half the streaks are faint light lines and half are fainter dark ones, so the
            // brushing shows both ways.
            q.setPen(tom(gerador) ? QColor(255, 255, 255, 40) : QColor(90, 100, 116, 22));
            q.drawLine(x, y, x + comprimento(gerador), y);
        }
    }
    // Runs after the streak painter has closed at the end of its block, since it edits pixels
    // directly.
    Granulado(img, kFaixaTitulo, 2, 6);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    // The edge lines are a bright top row 22, then a grey row 56 and a near-black row 57 for the
    // band's lower edge.
    q.fillRect(QRect(0, 22, 800, 1), QColor(255, 255, 255, 230));
    q.fillRect(QRect(0, 56, 800, 1), QColor(120, 128, 140));
    q.fillRect(QRect(0, 57, 800, 1), QColor(16, 20, 26));
}

void PintaLogotipo(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = FonteSerifa(25);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QString titulo = QStringLiteral("Quorvane");
    const QFontMetricsF fm(f);
    const double largura = fm.horizontalAdvance(titulo);
    // The band's middle is near row 40 (22 + 18). Adding half the ascent lowers the baseline so
    // the capitals straddle that row, then it moves 2 px up. Only the y is used, because
    // TextoCentrado centres the text on x 400 itself.
    const QPointF base(400 - largura / 2, 22 + 18 + fm.ascent() / 2 - 2);
    const QPainterPath letras = TextoCentrado(titulo, f, 400, base.y());
    // Cut into the metal: a light edge below, a dark face with a deep-green sheen.
    p.fillPath(letras.translated(0, 1), QColor(255, 255, 255, 200));
    QLinearGradient g(0, base.y() - fm.ascent(), 0, base.y());
    g.setColorAt(0, QColor(22, 70, 40));
    g.setColorAt(1, QColor(18, 32, 52));
    p.fillPath(letras, g);

    // A small tile on each side of the name, face up and lying: 6:6 and 3:3 as
    // a maker's mark.
    for (int lado : {-1, 1}) {
        // Each tile sits 26 px beyond the name's half width. For example, a 200 px name puts the
        // centres at 400 ± 126, which is x 274 and 526, on rows 33..46.
        const double cx = 400 + lado * (largura / 2 + 26);
        const QRectF tile(cx - 11, 33, 22, 13);
        QPainterPath forma;
        forma.addRoundedRect(tile, 2.5, 2.5);
        SombraSuave(p, forma, QColor(0, 0, 0, 120), 1, 1, 1.2);
        QLinearGradient gt(tile.topLeft(), tile.bottomRight());
        gt.setColorAt(0, QColor(255, 252, 240));
        gt.setColorAt(1, QColor(222, 210, 180));
        p.fillPath(forma, gt);
        p.setPen(QPen(QColor(96, 82, 58), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        // A 1 px line at the centre, 2 px short of each end, divides the tile's two halves.
        p.fillRect(QRectF(cx - 0.5, tile.top() + 2, 1, tile.height() - 4), QColor(96, 82, 58, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 20, 16));
        const double dy = 3.2;
        for (int metade : {-1, 1}) {
            const double mx = cx + metade * 5.5;
            // The left tile (lado -1) gets six pips per half, and the right one gets three.
            const int n = lado < 0 ? 6 : (metade < 0 ? 3 : 3);
            if (n == 6) {
                // Six pips form three columns 2.9 px apart, in two rows 3.2 px above and below the
                // middle.
                for (int i = -1; i <= 1; ++i)
                    for (int j : {-1, 1}) p.drawEllipse(QPointF(mx + i * 2.9, tile.center().y() + j * dy), 1.05, 1.05);
            } else {
                // Three pips lie on a diagonal, from the lower left (mx - 2.9, +3.2) to the upper
                // right (mx + 2.9, -3.2).
                for (int i = -1; i <= 1; ++i)
                    p.drawEllipse(QPointF(mx + i * 2.9, tile.center().y() - i * dy), 1.05, 1.05);
            }
        }
    }
}

// Saves and restores the painter, so Mesa can call it for each button in turn without carrying
// pen, brush or hints over.
void PintaBotao(QPainter& p, const QRectF& r, Glifo glifo) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A small sunk well with a raised cap, like the keys of a good instrument.
    QPainterPath forma;
    forma.addRoundedRect(r, 4, 4);
    // The outline is drawn one pixel lower in translucent white, then the grey well on top. This
    // leaves a light lip along the bottom edge.
    p.fillPath(forma.translated(0, 1), QColor(255, 255, 255, 170));
    p.fillPath(forma, QColor(120, 128, 140));
    // The cap is inset 1 px, so the grey well shows as a thin ring around it. The close button
    // gets a red cap, and the others get pale metal.
    const QRectF tampa = r.adjusted(1, 1, -1, -1);
    QLinearGradient g(tampa.topLeft(), tampa.bottomLeft());
    const bool fecha = glifo == Glifo::Fecha;
    g.setColorAt(0, fecha ? QColor(236, 120, 100) : QColor(252, 253, 254));
    g.setColorAt(1, fecha ? QColor(176, 52, 40) : QColor(196, 202, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(tampa, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, fecha ? 110 : 220), 1));
    // A highlight runs along the cap's top, 3 px short of each end, to clear the rounded corners.
    p.drawLine(QPointF(tampa.left() + 3, tampa.top() + 0.5), QPointF(tampa.right() - 3, tampa.top() + 0.5));

    const QColor tinta = fecha ? QColor(255, 255, 255) : QColor(36, 44, 58);
    const QColor sombra = fecha ? QColor(90, 20, 14, 170) : QColor(255, 255, 255, 200);
    const QPointF c = r.center();
    // Draws the glyph offset by d in colour cor. The save and restore undo the translation and any
    // pen or brush that a case sets.
    auto desenha = [&](const QPointF& d, const QColor& cor) {
        p.save();
        p.translate(d);
        switch (glifo) {
        case Glifo::Minimiza: {
            QPainterPath tri;
            tri.moveTo(c.x() - 5.5, c.y() - 2.5);
            tri.lineTo(c.x() + 5.5, c.y() - 2.5);
            tri.lineTo(c.x(), c.y() + 3.5);
            tri.closeSubpath();
            p.fillPath(tri, cor);
            break;
        }
        case Glifo::Resolucao: {
            // Two overlapping windows, the front one lower right.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(cor, 1.0));
            const QRectF tras(c.x() - 6.5, c.y() - 6.5, 9, 8);
            p.drawRect(tras.adjusted(0.5, 0.5, -0.5, -0.5));
            p.fillRect(QRectF(tras.left(), tras.top(), tras.width(), 2), cor);
            // The front window is filled before its outline, so it hides the back window's lines
            // where they overlap.
            const QRectF frente(c.x() - 2.5, c.y() - 2.5, 9, 8);
            p.fillRect(frente, fecha ? QColor(0, 0, 0, 0) : QColor(228, 231, 236));
            p.drawRect(frente.adjusted(0.5, 0.5, -0.5, -0.5));
            p.fillRect(QRectF(frente.left(), frente.top(), frente.width(), 2), cor);
            break;
        }
        case Glifo::Fecha: {
            p.setPen(QPen(cor, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
            p.drawLine(c + QPointF(4, -4), c + QPointF(-4, 4));
            break;
        }
        }
        p.restore();
    };
    // A first pass one pixel lower in the contrast colour gives the glyph an engraved edge. The
    // resolution glyph gets only the plain pass.
    if (glifo != Glifo::Resolucao) desenha(QPointF(0, 1), sombra);
    desenha(QPointF(0, 0), tinta);
    p.restore();
}

void PintaMenu(QPainter& p) {
    // A recess in the leather for the menu words.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(kMenu, 6, 6);
    Rebaixo(p, forma, QColor(22, 27, 35), QColor(0, 0, 0, 200), 3, QColor(255, 255, 255, 40));
    p.restore();
}

// Builds the frame as a chamfered ring 13 px wide around the felt area. The felt painted later
// covers its middle.
void PintaMoldura(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF baeta = QRectF(kBaeta);
    // The outer edge lies 13 px beyond the baize, for example x 36..767 for the baize's 49..754,
    // with 20 px chamfers.
    const QRectF externa = baeta.adjusted(-13, -13, 13, 13);
    const QPainterPath fora = CantosCortados(externa, 20);
    // The shadow is blurred by radius 6 and shifted 3 right and 4 down onto the leather.
    SombraSuave(p, fora, QColor(0, 0, 0, 190), 6, 3, 4);
    // Dark wood, lit from the top left.
    QLinearGradient madeira(externa.topLeft(), externa.bottomRight());
    madeira.setColorAt(0, QColor(74, 50, 36));
    madeira.setColorAt(0.5, QColor(52, 34, 24));
    madeira.setColorAt(1, QColor(34, 22, 15));
    p.fillPath(fora, madeira);
    // Ended before the grain layer and the next painter on img open, since the image takes one
    // active painter at a time.
    p.end();
    // Wood grain: long thin streaks, then the bevels over them.
    {
        // Four boards mitred at the corners, the grain running along each.
        QImage veios = ImagemVazia(800, 600);
        QPainter v(&veios);
        v.setRenderHint(QPainter::Antialiasing);
        std::mt19937 gerador(21);
        std::uniform_real_distribution<double> u(0, 1);
        const QPointF e[4] = {externa.topLeft(), externa.topRight(), externa.bottomRight(), externa.bottomLeft()};
        const QPointF b[4] = {baeta.topLeft(), baeta.topRight(), baeta.bottomRight(), baeta.bottomLeft()};
        // The corners run top-left, top-right, bottom-right, bottom-left. So lado 0 and 2 are the
        // top and bottom boards with horizontal grain, and 1 and 3 are the right and left boards.
        for (int lado = 0; lado < 4; ++lado) {
            const int prox = (lado + 1) % 4;
            const bool horizontal = lado % 2 == 0;
            // Each board is the quadrilateral from one outer edge to the matching baize edge.
            // Neighbouring boards therefore meet along the line from an outer corner to a baize
            // corner, which forms the mitre.
            v.setClipPath([&] {
                QPainterPath tabua;
                tabua.moveTo(e[lado]);
                tabua.lineTo(e[prox]);
                tabua.lineTo(b[prox]);
                tabua.lineTo(b[lado]);
                tabua.closeSubpath();
                return tabua;
            }());
            // This is the span across the board's width. For the top board it runs from row 102 at
            // the outer edge to row 115 at the baize.
            const double de = horizontal ? std::min(e[lado].y(), b[lado].y()) : std::min(e[lado].x(), b[lado].x());
            const double ate = horizontal ? std::max(e[lado].y(), b[lado].y()) : std::max(e[lado].x(), b[lado].x());
            for (int i = 0; i < 70; ++i) {
                const double y = de + u(gerador) * (ate - de);
                // Each streak starts anywhere from -40 to 780 along the board and runs 60..320
                // further. Whatever falls outside the board is clipped.
                const double inicio = -40 + u(gerador) * 820, fim = inicio + 60 + u(gerador) * 260;
                // 55% of the streaks are dark, and the rest are faint warm highlights.
                v.setPen(QPen(u(gerador) < 0.55 ? QColor(0, 0, 0, 55) : QColor(255, 210, 160, 24), 0.8));
                // The two control points bow the streak by up to ±0.8 px, so the grain wavers.
                const double o1 = u(gerador) * 1.6 - 0.8, o2 = u(gerador) * 1.6 - 0.8;
                QPainterPath linha;
                if (horizontal) {
                    linha.moveTo(inicio, y);
                    linha.cubicTo(inicio + 60, y + o1, fim - 60, y + o2, fim, y);
                } else {
                    linha.moveTo(y, inicio);
                    linha.cubicTo(y + o1, inicio + 60, y + o2, fim - 60, y, fim);
                }
                v.drawPath(linha);
            }
        }
        v.end();
        QPainter q(&img);
        q.setClipPath(fora);
        q.drawImage(0, 0, veios);
    }
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    // Outer bevel: a lit rim top-left, a dark rim bottom-right.
    QLinearGradient aro(externa.topLeft(), externa.bottomRight());
    aro.setColorAt(0, QColor(255, 220, 180, 120));
    aro.setColorAt(0.5, QColor(255, 220, 180, 10));
    aro.setColorAt(0.51, QColor(0, 0, 0, 10));
    aro.setColorAt(1, QColor(0, 0, 0, 170));
    q.setBrush(Qt::NoBrush);
    q.setPen(QPen(QBrush(aro), 1.4));
    // The rim is inset 1 px, with the chamfer cut 0.6 shorter, so the stroke follows the outer
    // edge just inside the wood.
    q.drawPath(CantosCortados(externa.adjusted(1, 1, -1, -1), 19.4));
    // Inner slope down to the baize: dark on the lit side (it faces away), light below.
    const QRectF rampa = baeta.adjusted(-5, -5, 5, 5);
    QLinearGradient gr(rampa.topLeft(), rampa.bottomRight());
    gr.setColorAt(0, QColor(0, 0, 0, 150));
    gr.setColorAt(0.5, QColor(0, 0, 0, 60));
    gr.setColorAt(1, QColor(255, 220, 180, 70));
    q.setPen(Qt::NoPen);
    // The slope is the ring between an outline 5 px wider with 12 px chamfers and the baize
    // outline itself with 8 px chamfers.
    QPainterPath anel = CantosCortados(rampa, 12).subtracted(CantosCortados(baeta, 8));
    q.fillPath(anel, gr);
    q.setPen(QPen(QColor(255, 220, 180, 60), 1));
    q.drawPath(CantosCortados(rampa.adjusted(0.5, 0.5, -0.5, -0.5), 11.8));
}

void PintaBaeta(QImage& img) {
    const QRectF r = QRectF(kBaeta);
    const QPainterPath forma = CantosCortados(r, 8);
    // Felt: a green ground lit in the middle, then two layers of grain: a soft
    // mottle and fine fibres.
    QImage feltro = ImagemVazia(kBaeta.width(), kBaeta.height());
    {
        QPainter p(&feltro);
        // The light centres at 42% across and down the felt, about (296, 183) of its 705 by 436
        // pixels. It reaches the darkest green 470 px out.
        QRadialGradient g(QPointF(feltro.width() * 0.42, feltro.height() * 0.42), 470);
        g.setColorAt(0, QColor(44, 142, 70));
        g.setColorAt(0.6, QColor(36, 122, 58));
        g.setColorAt(1, QColor(22, 88, 40));
        p.fillRect(feltro.rect(), g);
    }
    // For the mottle, strong ±90 noise on mid-grey is blurred by 3 and laid over at half strength.
    // Only its departures from grey tint the felt.
    QImage manchas = ImagemVazia(feltro.width(), feltro.height());
    manchas.fill(QColor(128, 128, 128));
    Granulado(manchas, manchas.rect(), 90, 31);
    Desfoca(manchas, 3);
    {
        QPainter p(&feltro);
        p.setCompositionMode(QPainter::CompositionMode_Overlay);
        p.setOpacity(0.5);
        p.drawImage(0, 0, manchas);
        // Fibres: very short strokes in every direction.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setOpacity(1);
        p.setRenderHint(QPainter::Antialiasing);
        std::mt19937 gerador(32);
        std::uniform_real_distribution<double> u(0, 1);
        // 9000 strokes of 1.5 to 4 px are drawn at any angle up to about 2π. Half are pale green
        // and half dark, and all are very faint.
        for (int i = 0; i < 9000; ++i) {
            const QPointF a(u(gerador) * feltro.width(), u(gerador) * feltro.height());
            const double ang = u(gerador) * 6.2832, len = 1.5 + u(gerador) * 2.5;
            p.setPen(QPen(u(gerador) < 0.5 ? QColor(170, 255, 180, 18) : QColor(0, 30, 0, 26), 0.7));
            p.drawLine(a, a + QPointF(std::cos(ang) * len, std::sin(ang) * len));
        }
    }
    // A last pass of ±4 noise runs after the painter above has closed, since it writes pixels
    // directly.
    Granulado(feltro, feltro.rect(), 4, 33);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The felt is clipped to the baize's chamfered outline, so its square corners never cover the
    // frame.
    p.setClipPath(forma);
    p.drawImage(kBaeta.topLeft(), feltro);
    // The frame's shadow falls on the felt's top and left edges.
    QPainterPath moldura;
    moldura.addRect(r.adjusted(-30, -30, 30, 30));
    // A ring from 30 px outside down to the felt's outline is blurred and shifted 2 right and 3
    // down. Under the clip, only the blur spilling inward shows, mostly along the top and left
    // edges.
    SombraSuave(p, moldura.subtracted(forma), QColor(0, 0, 0, 190), 5, 2, 3);
    // The felt's edge catches a little light along the bottom and right.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    // With clipping off, a 1 px dark line half a pixel inside traces the felt's chamfered edge on
    // whole pixels.
    p.drawPath(CantosCortados(r.adjusted(0.5, 0.5, -0.5, -0.5), 7.8));
}

// Save and restore keep each tray's settings from reaching the next one in Mesa's loop.
void PintaRack(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A wooden rail standing on the table, its floor sunk for the tiles.
    QPainterPath borda;
    borda.addRoundedRect(r, 7, 7);
    // The shadow is blurred by radius 4 and shifted 2 right and 3 down.
    SombraSuave(p, borda, QColor(0, 0, 0, 200), 4, 2, 3);
    QLinearGradient madeira(r.topLeft(), r.bottomRight());
    madeira.setColorAt(0, QColor(92, 64, 44));
    madeira.setColorAt(1, QColor(44, 28, 18));
    p.fillPath(borda, madeira);
    p.setPen(QPen(QColor(255, 220, 180, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6.5, 6.5);

    // The floor is inset 3 px, leaving a 3 px wooden rail around it. Rebaixo sinks it with a dark
    // inner shadow and a light lip below.
    const QRectF fundo = r.adjusted(3, 3, -3, -3);
    QPainterPath cavidade;
    cavidade.addRoundedRect(fundo, 5, 5);
    QLinearGradient g(fundo.topLeft(), fundo.bottomLeft());
    g.setColorAt(0, QColor(22, 16, 12));
    g.setColorAt(1, QColor(40, 30, 22));
    Rebaixo(p, cavidade, g, QColor(0, 0, 0, 230), 3, QColor(255, 220, 180, 60));
    p.restore();
}

}  // namespace

QImage Mesa() {
    // Premultiplied 32-bit ARGB is the layout that Granulado and Desfoca read and write pixel by
    // pixel.
    QImage img(800, 600, QImage::Format_ARGB32_Premultiplied);
    // Order matters because each step paints over the earlier ones. The felt covers the frame's
    // middle, and the band's shadow falls on the leather beneath it.
    PintaFundo(img);
    PintaMoldura(img);
    PintaBaeta(img);
    PintaFaixaDoTopo(img);
    PintaLogotipo(img);
    {
        // One painter serves the buttons, menu and racks. Each helper saves and restores its own
        // state.
        QPainter p(&img);
        PintaBotao(p, kMinimiza, Glifo::Minimiza);
        PintaBotao(p, kResolucao, Glifo::Resolucao);
        PintaBotao(p, kFecha, Glifo::Fecha);
        PintaMenu(p);
        // The racks come last, so their shadows fall across the frame and felt.
        for (const QRectF& r : {kRackJogador, kRackTopo, kRackEsquerda, kRackDireita}) PintaRack(p, r);
    }
    // The returned copy drops the alpha channel.
    return img.convertToFormat(QImage::Format_RGB888);
}
