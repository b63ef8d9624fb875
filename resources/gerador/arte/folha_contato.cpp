/*
 * Builds one review sheet from the PNGs in an art folder. Carrega loads each picture and Amplia
 * enlarges it with hard pixel edges. Folha keeps a drawing cursor and row height on a fixed-size
 * canvas and wraps to a new row when a picture would run past the width. Monta lays a box picture
 * and two half pictures over a patch of background, placing each half at an offset given in twips.
 * MesaMontada and DialogoMontado use it to lay out table and dialog scenes. FolhaDeContato calls
 * Titulo, Poe and NovaLinha in sequence and ends with Termina, which crops the canvas and hands it
 * to save.
 */
#include "folha_contato.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "pintura.h"

namespace {

// Sheet width in pixels; Poe wraps once a slot would pass kLargura - 12, giving the same 12-pixel
// margin on the right as x_ starts with on the left.
constexpr int kLargura = 1760;

// Builds `<pasta>/<nome>.png` and converts to premultiplied ARGB so every picture is painted in
// one format; a file that fails to load gives a null QImage.
QImage Carrega(const QString& pasta, const QString& nome) {
    QImage img(QDir(pasta).filePath(nome + QStringLiteral(".png")));
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Nearest-neighbour scaling by a whole factor keeps each source pixel a sharp square block, e.g. a
// 40 x 66 picture at 3 becomes 120 x 198.
QImage Amplia(const QImage& img, int fator) {
    return img.scaled(img.size() * fator, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Places pictures left to right with a caption under each, wrapping at the width.
class Folha {
public:
    // The canvas never grows, so every row must fit inside `altura`; Termina later crops it to the
    // used height. img_ is declared before p_, so it exists when the painter begins on it here,
    // and the painter stays active until Termina.
    explicit Folha(int altura) : img_(kLargura, altura, QImage::Format_ARGB32_Premultiplied) {
        img_.fill(QColor(84, 88, 94));
        p_.begin(&img_);
        p_.setFont(Fonte(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                         QStringLiteral("DejaVu Sans"), 11));
    }
    // Closes the current row first, so the heading starts at the left edge below the tallest slot.
    // The bold 15-pixel font is a copy that is swapped back afterwards, so captions keep the base
    // font. The heading itself takes 24 pixels.
    void Titulo(const QString& t) {
        NovaLinha();
        p_.setPen(QColor(250, 250, 250));
        QFont f = p_.font();
        QFont negrito = f;
        negrito.setBold(true);
        negrito.setPixelSize(15);
        p_.setFont(negrito);
        p_.drawText(QPointF(12, y_ + 16), t);
        p_.setFont(f);
        y_ += 24;
    }
    // The slot is as wide as the picture or its caption plus 4, whichever is wider. Example: a
    // 60-wide picture with an 80-pixel caption gives w = 84; at x_ = 1700, 1784 > 1748, so it
    // wraps. The caption box sits 2 pixels below the picture. Row height counts picture + 20 (2
    // gap, 14 caption, 4 spare). A picture wider than the sheet is still drawn at x 12 and is cut
    // at the edge.
    void Poe(const QImage& img, const QString& legenda) {
        const int w = std::max(img.width(), int(QFontMetrics(p_.font()).horizontalAdvance(legenda)) + 4);
        if (x_ + w > kLargura - 12) NovaLinha();
        p_.drawImage(x_, y_, img);
        p_.setPen(QColor(220, 224, 230));
        p_.drawText(QRect(x_, y_ + img.height() + 2, w + 30, 14), Qt::AlignLeft, legenda);
        x_ += w + 16;
        alturaLinha_ = std::max(alturaLinha_, img.height() + 20);
    }
    // Because the row height is reset to zero, a second call in a row moves nothing; the loops
    // below rely on this to end a row without leaving a blank gap.
    void NovaLinha() {
        y_ += alturaLinha_;
        x_ = 12;
        alturaLinha_ = 0;
    }
    // Flushes the last row's height, then ends the painter. The painter has to end before the
    // image is copied out. The result is cropped to the used height plus a 12-pixel margin. After
    // this the painter is inactive, so the sheet takes no more drawing.
    QImage Termina() {
        NovaLinha();
        p_.end();
        return img_.copy(0, 0, kLargura, y_ + 12);
    }

private:
    QImage img_;
    QPainter p_;
    // x_ is the left edge of the next slot, y_ the top of the current row, and alturaLinha_ the
    // tallest slot placed in that row so far.
    int x_ = 12, y_ = 8, alturaLinha_ = 0;
};

// A tile put together as the table does: its box picture and two pip halves at
// their places in twips inside the box.
QImage Monta(const QString& pasta, const QString& caixa, const QString& metades, int base, int a,
             int b, QPoint p1, QPoint p2, const QImage& chao) {
    // The box picture sets the tile's size; `chao` only provides what shows through its
    // transparent parts.
    const QImage fig = Carrega(pasta, caixa);
    // Where the box is larger than `chao`, QImage::copy fills the area outside with zero, which is
    // fully transparent in this format.
    QImage out = chao.copy(0, 0, fig.width(), fig.height());
    QPainter p(&out);
    p.drawImage(0, 0, fig);
    // Twips to pixels at 15 per pixel, rounded to the nearest: 140 → 9 (9.33), 510 → 34.
    auto px = [](int twips) { return int(std::nearbyint(twips / 15.0)); };
    // A half is named `<metades>_<base + value>`, so in the coloured style (base 7) a 6 loads
    // imgh_13.
    p.drawImage(px(p1.x()), px(p1.y()), Carrega(pasta, metades + QStringLiteral("_%1").arg(base + a)));
    p.drawImage(px(p2.x()), px(p2.y()), Carrega(pasta, metades + QStringLiteral("_%1").arg(base + b)));
    return out;
}

// The table laid for play: racks full, a pile, a line of play and revealed tiles.
QImage MesaMontada(const QString& pasta, int estilo) {
    // `mesa` is painted on throughout, while `chao` keeps the bare table. Each tile's background
    // is therefore clean felt, not tiles painted earlier.
    QImage mesa = Carrega(pasta, QStringLiteral("mesa"));
    const QImage chao = mesa.copy();
    QPainter p(&mesa);
    // base 0 or 7 picks which of the 14 half pictures (0..13) a value uses.
    const int base = estilo * 7;
    // Takes doubles so the 217.5-twip offsets in the line of play round only once.
    auto px = [](double twips) { return int(std::nearbyint(twips / 15.0)); };
    const QString s = QString::number(estilo);
    // Seven tiles per side rack. The left column climbs from 6135 twips (409 px) in steps of 495
    // to 3165 (211 px), and the right column descends from 3255. The top row starts at i = 3
    // because slots 1 and 2 (4215 and 4725 twips) hold the revealed tiles below.
    for (int i = 1; i <= 7; ++i) {
        p.drawImage(px(105), px(6135 - 495 * (i - 1)), Carrega(pasta, QStringLiteral("PedraW_") + s));
        p.drawImage(px(11070), px(3255 + 495 * (i - 1)), Carrega(pasta, QStringLiteral("PedraW_") + s));
        if (i > 2)
            p.drawImage(px(4215 + 510 * (i - 1)), px(1095), Carrega(pasta, QStringLiteral("PedraH_") + s));
    }
    // Two of the top seat's tiles revealed.
    for (int i = 1; i <= 2; ++i) {
        // Revealed top-seat tiles use the PedraHR_ pictures numbered estilo + 2 (2 or 3), with
        // half offsets that differ between the two styles.
        const QPoint c1 = estilo == 0 ? QPoint(105, 105) : QPoint(75, 75);
        const QPoint c2 = estilo == 0 ? QPoint(105, 480) : QPoint(75, 450);
        // Values i + 1 and 6 - i give 2:5 for the first tile and 3:4 for the second. The
        // background crop is taken at the same slot the tile is drawn to.
        const QImage t = Monta(pasta, QStringLiteral("PedraHR_%1").arg(estilo + 2), QStringLiteral("imgh"),
                               base, i + 1, 6 - i, c1, c2, chao.copy(px(4215 + 510 * (i - 1)), px(1095), 40, 70));
        p.drawImage(px(4215 + 510 * (i - 1)), px(1095), t);
    }
    // Each string is one tile; subtracting '0' from each character gives its two values, so "61"
    // becomes 6 over 1.
    const char* mao[] = {"61", "34", "55", "02", "16", "43", "20"};
    for (int i = 1; i <= 7; ++i) {
        // Hand slots step 495 twips from 4305 (287 px) along the row at 8010 twips (534 px).
        const int l = px(4305 + 495 * (i - 1)), t = px(8010);
        const QPoint c1 = estilo == 0 ? QPoint(140, 130) : QPoint(80, 95);
        const QPoint c2 = estilo == 0 ? QPoint(140, 510) : QPoint(80, 485);
        const QImage tile = Monta(pasta, QStringLiteral("PedraHR_") + s, QStringLiteral("imgh"), base,
                                  mao[i - 1][0] - '0', mao[i - 1][1] - '0', c1, c2, chao.copy(l, t, 40, 66));
        p.drawImage(l, t, tile);
    }
    // The pile's last row, below the line of play.
    for (int c = 0; c < 7; ++c)
        p.drawImage(px(3690 + 700 * c), px(2535 + 1000 * 3), Carrega(pasta, QStringLiteral("ImgMontaoX_") + s));
    // A line of play from the opening double, as the layout lays it.
    struct Laid { double l, t; bool vertical; int a, b; bool abertura; };
    // The opening double is vertical at 5835. The horizontal tile to its left ends at 5835, which
    // makes it 840 twips wide, and the tile to its right starts at 6270, which makes the double
    // 435 wide. The chain continues to 7110 on the right and to 4560 and 3720 on the left, with
    // horizontal tiles sitting 217.5 twips lower.
    const Laid linha[] = {
        {5835, 4575, true, 6, 6, true},
        {5835 - 840, 4575 + 217.5, false, 3, 6, false},
        {5835 + 435, 4575 + 217.5, false, 6, 1, false},
        {6270 + 840, 4575 + 217.5, false, 1, 4, false},
        {4995 - 435, 4575, true, 3, 3, false},
        {4560 - 840, 4575 + 217.5, false, 5, 3, false},
    };
    for (const Laid& l : linha) {
        // Only the opening tile moves its halves 10 twips to the right.
        const int dx = l.abertura ? 10 : 0;
        const QString caixa = (l.vertical ? QStringLiteral("ImgFrenteH_") : QStringLiteral("ImgFrenteW_")) + s;
        const QString metades = l.vertical ? QStringLiteral("imgh") : QStringLiteral("ImgW");
        const QPoint c1(65 + dx, 75);
        // A vertical tile stacks its second half 375 twips below the first; a horizontal tile
        // places it 375 twips to the right.
        const QPoint c2 = l.vertical ? QPoint(65 + dx, 450) : QPoint(440 + dx, 75);
        const QImage tile = Monta(pasta, caixa, metades, base, l.a, l.b, c1, c2,
                                  chao.copy(px(l.l), px(l.t), 60, 60));
        p.drawImage(px(l.l), px(l.t), tile);
    }
    // The flying tile and the dragged one.
    p.drawImage(px(8200), px(3000), Carrega(pasta, QStringLiteral("ImgCostasW_") + s));
    // The dragged tile is 2:5 on a 27 x 54 patch of felt, and the hand cursor is drawn over it 14
    // px right and 30 px down.
    const QImage arrastada = Monta(pasta, QStringLiteral("ImgMove_") + s, QStringLiteral("imgh"), base, 2, 5,
                                   estilo == 0 ? QPoint(70, 75) : QPoint(80, 95),
                                   estilo == 0 ? QPoint(70, 450) : QPoint(80, 485), chao.copy(px(7600), px(6400), 27, 54));
    p.drawImage(px(7600), px(6400), arrastada);
    p.drawImage(px(7600) + 14, px(6400) + 30, Carrega(pasta, QStringLiteral("mao")));
    // The side seat's first tile revealed.
    {
        // Slot (11070, 3255) is where the right rack's first tile went earlier, so the revealed
        // tile is painted over that tile.
        const QPoint c1 = estilo == 0 ? QPoint(75, 105) : QPoint(75, 75);
        const QPoint c2 = estilo == 0 ? QPoint(465, 105) : QPoint(465, 75);
        p.drawImage(px(11070), px(3255),
                    Monta(pasta, QStringLiteral("PedraWR_") + s, QStringLiteral("ImgW"), base, 4, 2, c1, c2,
                          chao.copy(px(11070), px(3255), 60, 34)));
    }
    // The labels the table writes over the picture, roughly as they stand.
    QFont f = Fonte(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
                    QStringLiteral("Liberation Sans"), 11, true);
    p.setFont(f);
    // Each label is drawn twice: black one pixel down and right as a shadow, then light grey.
    // drawText(x, y) puts the baseline at y, so the +10 keeps the twip position near the text's
    // top.
    auto rotulo = [&](int l, int t, const QString& texto) {
        p.setPen(Qt::black);
        p.drawText(px(l) + 1, px(t) + 1 + 10, texto);
        p.setPen(QColor(224, 224, 224));
        p.drawText(px(l), px(t) + 10, texto);
    };
    rotulo(420 + 60, 1080, QStringLiteral("Novo Jogo |"));
    rotulo(1455 + 60, 1080, QStringLiteral("Opções |"));
    rotulo(2340, 1080, QStringLiteral("Ajuda"));
    QFont f9 = f;
    f9.setPixelSize(12);
    p.setFont(f9);
    rotulo(150, 2535, QStringLiteral("3 pts"));
    rotulo(150, 2790, QStringLiteral("Rui"));
    rotulo(7980, 1155, QStringLiteral("Lia"));
    rotulo(7995, 1410, QStringLiteral("0 pts"));
    rotulo(11070, 6765, QStringLiteral("Teo"));
    rotulo(11100, 7035, QStringLiteral("5 pts"));
    rotulo(3510, 8070, QStringLiteral("12 pts"));
    rotulo(3600, 8340, QStringLiteral("Jogador"));
    rotulo(7920, 8160 + 60, QStringLiteral("Passar a vez"));
    // The picking prompt, black over its green shadow.
    QFont f12 = f;
    // The green copy is offset 15 twips, one pixel, left and down from the black one, and so shows
    // as its shadow.
    f12.setPixelSize(16);
    p.setFont(f12);
    p.setPen(QColor(0, 128, 0));
    p.drawText(QRect(px(1065), px(7200), px(9870), px(285)), Qt::AlignHCenter, QStringLiteral("Escolha as suas peças"));
    p.setPen(Qt::black);
    p.drawText(QRect(px(1080), px(7185), px(9870), px(285)), Qt::AlignHCenter, QStringLiteral("Escolha as suas peças"));
    return mesa;
}

// A dialog's background with its texts written where the window puts them
// (twips), to see that banners, panels and plates sit under them.
QImage DialogoMontado(const QString& pasta, const QString& nome) {
    QImage img = Carrega(pasta, nome);
    QPainter p(&img);
    // Sets text antialiasing on this painter so the dialog texts are drawn smooth.
    p.setRenderHint(QPainter::TextAntialiasing);
    auto px = [](int twips) { return int(std::nearbyint(twips / 15.0)); };
    const QString arial = QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
    // A width or height of 0 means a 400 x 40 pixel box. Word wrap is added to every alignment.
    // Bold text uses the Bold file and other text uses the Regular file.
    auto texto = [&](int l, int t, int w, int h, const QString& s, double pixels, bool negrito,
                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, QColor cor = QColor(224, 224, 224)) {
        p.setFont(Fonte(negrito ? arial : QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
                        QStringLiteral("Liberation Sans"), pixels, negrito));
        p.setPen(cor);
        p.drawText(QRect(px(l), px(t), w ? px(w) : 400, h ? px(h) : 40), int(a) | Qt::TextWordWrap, s);
    };
    // Only these three names get texts; any other name returns the picture unchanged.
    if (nome == QLatin1String("novojogo")) {
        texto(435, 975, 0, 0, QStringLiteral("Seu nome:"), 12, true);
        // A white field where the name is typed, with the default name written on it in black.
        p.fillRect(QRect(px(1620), px(945), px(4815), px(315)), Qt::white);
        texto(1650, 975, 0, 0, QStringLiteral("Jogador"), 11, false, Qt::AlignLeft, Qt::black);
        // One-pixel rules spanning 405 to 6600 twips (413 px), above and below the two game
        // settings.
        p.fillRect(QRect(px(405), px(1380), px(6600 - 405), 1), QColor(224, 224, 224));
        p.fillRect(QRect(px(405), px(2010), px(6600 - 405), 1), QColor(224, 224, 224));
        texto(405, 1455, 1365, 195, QStringLiteral("Tipo de jogo:"), 11, false);
        texto(1755, 1455, 3270, 195, QStringLiteral("Individual"), 11, true);
        texto(405, 1695, 1335, 195, QStringLiteral("Sentido do jogo:"), 11, false);
        texto(1755, 1695, 3255, 195, QStringLiteral("Sentido horário"), 11, true);
        texto(405, 2130, 6300, 435, QStringLiteral("Batida simples vale 1 ponto, batida dupla ou carroção vale 2 pontos, batida dupla 'e' carroção vale 4 pontos."), 11, false);
        texto(405, 2610, 0, 0, QStringLiteral("Ganha o jogo quem primeiro fizer 4 pontos"), 11, false);
        texto(405, 2895, 6195, 435, QStringLiteral("Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for o vencedor da rodada anterior"), 11, false);
        texto(405, 3420, 4530, 195, QStringLiteral("Permitir fechar o jogo somente no natural"), 11, false);
        texto(195, 4035, 2565, 255, QStringLiteral("Modificar regras"), 12, true, Qt::AlignHCenter | Qt::AlignTop);
        texto(3495, 4035, 1665, 255, QStringLiteral("Sair"), 12, true, Qt::AlignHCenter | Qt::AlignTop);
        texto(5295, 4035, 1665, 255, QStringLiteral("Jogar"), 12, true, Qt::AlignHCenter | Qt::AlignTop);
    } else if (nome == QLatin1String("fimdejogo")) {
        texto(495, 915, 0, 0, QStringLiteral("O vencedor foi Jogador"), 19, true);
        const char* nomes[] = {"Jogador", "CPU 2", "CPU 1", "CPU 3"};
        const int pontos[] = {4, 3, 1, 0};
        const int tops[] = {1440, 1815, 2175, 2550};
        for (int i = 0; i < 4; ++i) {
            texto(510, tops[i], 1275, 345, QString::fromLatin1(nomes[i]), 16, true);
            // The score is drawn first in dark grey, 15 twips right and 30 down, so the light copy
            // above it has a shadow.
            texto(2115, tops[i] + 30, 0, 0, QStringLiteral("%1 pts").arg(pontos[i]), 16, true, Qt::AlignLeft, QColor(64, 64, 64));
            texto(2100, tops[i], 0, 0, QStringLiteral("%1 pts").arg(pontos[i]), 16, true);
        }
        // The black OK is offset 30 twips right and 45 down (2 and 3 px) as the shadow of the
        // light one.
        texto(4560, 3435, 0, 0, QStringLiteral("OK"), 15, true, Qt::AlignLeft, Qt::black);
        texto(4530, 3390, 0, 0, QStringLiteral("OK"), 15, true);
    } else if (nome == QLatin1String("splash")) {
        texto(6570, 1455, 0, 0, QStringLiteral("v 3.3.1"), 11, false, Qt::AlignLeft, QColor(128, 128, 128));
    }
    return img;
}

}  // namespace

bool FolhaDeContato(const QString& pasta, const QString& saida) {
    // Only the table picture is checked; without it nothing is drawn or written and the caller
    // reports that no pictures were found.
    if (Carrega(pasta, QStringLiteral("mesa")).isNull()) return false;
    // The whole sheet must fit in 9000 rows of pixels.
    Folha folha(9000);
    const char* moldes[] = {"PedraHR_0", "PedraHR_1", "PedraHR_2", "PedraHR_3", "PedraW_0", "PedraW_1",
                            "PedraH_0", "PedraH_1", "PedraWR_0", "PedraWR_1", "ImgFrenteW_0", "ImgFrenteW_1",
                            "ImgFrenteH_0", "ImgFrenteH_1", "ImgCostasW_0", "ImgCostasW_1", "ImgCostasH_0",
                            "ImgCostasH_1", "ImgMove_0", "ImgMove_1", "ImgMontaoX_0", "ImgMontaoX_1"};
    folha.Titulo(QStringLiteral("Tile pictures, 1:1"));
    for (const char* m : moldes) {
        const QImage img = Carrega(pasta, QString::fromLatin1(m));
        folha.Poe(img, QStringLiteral("%1 %2x%3").arg(QString::fromLatin1(m)).arg(img.width()).arg(img.height()));
    }
    folha.Titulo(QStringLiteral("Tile pictures, 3x"));
    for (const char* m : moldes) folha.Poe(Amplia(Carrega(pasta, QString::fromLatin1(m)), 3), QString::fromLatin1(m));

    // A 200 x 200 patch of felt from the table, large enough to back any assembled tile below.
    const QImage baeta = Carrega(pasta, QStringLiteral("mesa")).copy(300, 300, 200, 200);
    for (const char* metades : {"imgh", "ImgW"}) {
        folha.Titulo(QStringLiteral("%1 0..13, 1:1 and 3x (on the tile they go on)").arg(QString::fromLatin1(metades)));
        for (int fator : {1, 3}) {
            for (int i = 0; i < 14; ++i) {
                const QImage meia = Carrega(pasta, QStringLiteral("%1_%2").arg(QString::fromLatin1(metades)).arg(i));
                QImage fundo(meia.size(), QImage::Format_ARGB32_Premultiplied);
                // Halves 0..6, the set base 0 selects, go over a light ground; 7..13, the set base
                // 7 selects, go over a dark one.
                fundo.fill(i < 7 ? QColor(246, 238, 216) : QColor(28, 28, 31));
                // The temporary painter is destroyed at the end of this statement, so its drawing
                // is finished before `fundo` is scaled.
                QPainter(&fundo).drawImage(0, 0, meia);
                folha.Poe(Amplia(fundo, fator), QString::number(i));
            }
            // Ends the row after each factor, so each factor's halves get their own row.
            folha.NovaLinha();
        }
    }

    folha.Titulo(QStringLiteral("Tiles as the table puts them together (halves at their twip places), 1:1 and 3x"));
    for (int fator : {1, 3}) {
        for (int e = 0; e < 2; ++e) {
            const int base = e * 7;
            const bool m = e == 0;
            const QString s = QString::number(e);
            struct Caso { QString caixa, metades; QPoint a, b; QString nome; };
            const Caso casos[] = {
                {QStringLiteral("PedraHR_") + s, QStringLiteral("imgh"), m ? QPoint(140, 130) : QPoint(80, 95),
                 m ? QPoint(140, 510) : QPoint(80, 485), QStringLiteral("rack")},
                {QStringLiteral("ImgMove_") + s, QStringLiteral("imgh"), m ? QPoint(70, 75) : QPoint(80, 95),
                 m ? QPoint(70, 450) : QPoint(80, 485), QStringLiteral("drag")},
                {QStringLiteral("PedraHR_%1").arg(e + 2), QStringLiteral("imgh"), m ? QPoint(105, 105) : QPoint(75, 75),
                 m ? QPoint(105, 480) : QPoint(75, 450), QStringLiteral("top seat")},
                {QStringLiteral("PedraWR_") + s, QStringLiteral("ImgW"), m ? QPoint(75, 105) : QPoint(75, 75),
                 m ? QPoint(465, 105) : QPoint(465, 75), QStringLiteral("side seat")},
                {QStringLiteral("ImgFrenteW_") + s, QStringLiteral("ImgW"), QPoint(65, 75), QPoint(440, 75),
                 QStringLiteral("table")},
                {QStringLiteral("ImgFrenteH_") + s, QStringLiteral("imgh"), QPoint(65, 75), QPoint(65, 450),
                 QStringLiteral("table")},
                {QStringLiteral("ImgFrenteW_") + s, QStringLiteral("ImgW"), QPoint(75, 75), QPoint(450, 75),
                 QStringLiteral("opening")},
            };
            // Indexed by k in step with `casos`; the two arrays both have seven entries, so a new
            // case needs a new pair too.
            const int pares[][2] = {{6, 5}, {4, 3}, {2, 1}, {0, 6}, {5, 2}, {3, 6}, {1, 4}};
            int k = 0;
            for (const Caso& c : casos) {
                const QImage t = Monta(pasta, c.caixa, c.metades, base, pares[k][0], pares[k][1], c.a, c.b, baeta);
                folha.Poe(Amplia(t, fator), c.nome);
                ++k;
            }
        }
        // Ends the row after both styles at one factor, so the 3x tiles start a new row.
        folha.NovaLinha();
    }

    folha.Titulo(QStringLiteral("Cursor (hot spot marked at 3x), icons, about picture"));
    const QImage mao = Carrega(pasta, QStringLiteral("mao"));
    folha.Poe(mao, QStringLiteral("mao"));
    QImage mao3 = Amplia(mao, 3);
    {
        QPainter p(&mao3);
        p.setPen(QColor(255, 0, 255));
        // Marks the cursor's hot spot (10, 1), the value of kPontaDoDedo, scaled by 3 to (30, 3).
        p.drawRect(10 * 3, 1 * 3, 2, 2);
    }
    folha.Poe(mao3, QStringLiteral("mao 3x"));
    for (int t : {16, 32, 48}) folha.Poe(Carrega(pasta, QStringLiteral("icone_%1").arg(t)), QStringLiteral("icone_%1").arg(t));
    for (int t : {16, 32, 48}) folha.Poe(Amplia(Carrega(pasta, QStringLiteral("icone_%1").arg(t)), 3), QStringLiteral("3x"));
    folha.Poe(Carrega(pasta, QStringLiteral("sobre")), QStringLiteral("sobre"));
    folha.Poe(Amplia(Carrega(pasta, QStringLiteral("sobre")), 3), QStringLiteral("sobre 3x"));

    folha.Titulo(QStringLiteral("Dialogs, 1:1"));
    for (const char* n : {"novojogo", "fimdejogo", "splash"}) folha.Poe(Carrega(pasta, QString::fromLatin1(n)), QString::fromLatin1(n));
    folha.Titulo(QStringLiteral("Dialogs with their texts at their places"));
    for (const char* n : {"novojogo", "fimdejogo", "splash"})
        folha.Poe(DialogoMontado(pasta, QString::fromLatin1(n)), QString::fromLatin1(n));

    folha.Titulo(QStringLiteral("Table, 1:1: bare, then laid for play (ivory, coloured)"));
    folha.Poe(Carrega(pasta, QStringLiteral("mesa")), QStringLiteral("mesa"));
    folha.Poe(MesaMontada(pasta, 0), QStringLiteral("Marfim"));
    folha.Poe(MesaMontada(pasta, 1), QStringLiteral("Coloridas"));
    // Termina must run before the save; the result of the save is the function's result, and Qt
    // picks the file format from the extension of `saida`.
    return folha.Termina().save(saida);
}
