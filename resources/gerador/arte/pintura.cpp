/*
 * Shared painting helpers for the table and window art. The blur, soft shadow, noise and recess
 * work on premultiplied ARGB images, which ImagemVazia provides. SombraSuave renders a shape into
 * its own padded layer, blurs it with Desfoca and draws it back, and Rebaixo builds on it to sink
 * a shape into a surface. The rest are drawing recipes: chamfered outlines, cached font loading,
 * engraved or raised text, raised or sunk plates, and the band, panel and button pieces.
 */
#include "pintura.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPen>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// Returns fully transparent premultiplied ARGB, the layout that Desfoca and Granulado read as
// 32-bit pixels.
QImage ImagemVazia(int largura, int altura) {
    QImage imagem(largura, altura, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    return imagem;
}

namespace {

// One horizontal box pass over premultiplied pixels, then the same down the columns.
void PassagemCaixa(QImage& img, int raio) {
    const int w = img.width(), h = img.height();
    // The window is 2 × raio + 1 pixels wide, so radius 1 averages three.
    const int janela = 2 * raio + 1;
    std::vector<uint32_t> linha(std::max(w, h));
    // Runs one line of n pixels through a running sum per channel. Pixels beyond either end count
    // as zero, so edges fade toward transparent. Results are held in linha and written only after
    // the whole line, because the later sums still need the unblurred neighbours.
    auto passa = [&](auto ler, auto escrever, int n) {
        int soma[4] = {0, 0, 0, 0};
        auto canal = [](uint32_t px, int c) { return int((px >> (8 * c)) & 0xFF); };
        for (int i = -raio; i <= raio; ++i) {
            const uint32_t px = (i >= 0 && i < n) ? ler(i) : 0u;
            for (int c = 0; c < 4; ++c) soma[c] += canal(px, c);
        }
        for (int i = 0; i < n; ++i) {
            uint32_t out = 0;
            // Each channel is averaged with integer division, so values 255, 255 and 0 give 170.
            for (int c = 0; c < 4; ++c) out |= uint32_t(soma[c] / janela) << (8 * c);
            linha[i] = out;
            const int sai = i - raio, entra = i + raio + 1;
            const uint32_t pSai = (sai >= 0 && sai < n) ? ler(sai) : 0u;
            const uint32_t pEntra = (entra >= 0 && entra < n) ? ler(entra) : 0u;
            // Slides the window by one: the pixel at i - raio drops out and the one at i + raio +
            // 1 comes in.
            for (int c = 0; c < 4; ++c) soma[c] += canal(pEntra, c) - canal(pSai, c);
        }
        for (int i = 0; i < n; ++i) escrever(i, linha[i]);
    };
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<uint32_t*>(img.scanLine(y));
        passa([&](int i) { return px[i]; }, [&](int i, uint32_t v) { px[i] = v; }, w);
    }
    for (int x = 0; x < w; ++x) {
        passa([&](int i) { return reinterpret_cast<const uint32_t*>(img.constScanLine(i))[x]; },
              [&](int i, uint32_t v) { reinterpret_cast<uint32_t*>(img.scanLine(i))[x] = v; }, h);
    }
}

}  // namespace

void Desfoca(QImage& imagem, int raio) {
    // A radius of zero or less leaves the image unchanged.
    if (raio <= 0) return;
    if (imagem.format() != QImage::Format_ARGB32_Premultiplied)
        imagem = imagem.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes approximate a Gaussian. Radius 3 gives passes of 1, 1 and 2, and radius 1
    // gives three passes of 1.
    const int r1 = std::max(1, raio / 2);
    PassagemCaixa(imagem, r1);
    PassagemCaixa(imagem, r1);
    PassagemCaixa(imagem, std::max(1, raio - r1));
}

void SombraSuave(QPainter& p, const QPainterPath& forma, const QColor& cor, int raio,
                 double dx, double dy) {
    // The layer reaches 2 × raio + 2 px past the shape on each side, so the blur's spread has room
    // and is not cut off.
    const QRectF caixa = forma.boundingRect().adjusted(-2 * raio - 2, -2 * raio - 2,
                                                       2 * raio + 2, 2 * raio + 2);
    QImage camada = ImagemVazia(int(caixa.width()) + 1, int(caixa.height()) + 1);
    {
        QPainter q(&camada);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(-caixa.left(), -caixa.top());
        q.fillPath(forma, cor);
    }
    Desfoca(camada, raio);
    // The blurred layer goes back where the shape was, shifted by dx and dy.
    p.drawImage(QPointF(caixa.left() + dx, caixa.top() + dy), camada);
}

// Traces the rectangle with a c by c triangle cut from each corner, clockwise from the top edge.
QPainterPath CantosCortados(const QRectF& r, double c) {
    QPainterPath caminho;
    caminho.moveTo(r.left() + c, r.top());
    caminho.lineTo(r.right() - c, r.top());
    caminho.lineTo(r.right(), r.top() + c);
    caminho.lineTo(r.right(), r.bottom() - c);
    caminho.lineTo(r.right() - c, r.bottom());
    caminho.lineTo(r.left() + c, r.bottom());
    caminho.lineTo(r.left(), r.bottom() - c);
    caminho.lineTo(r.left(), r.top() + c);
    caminho.closeSubpath();
    return caminho;
}

// Adds the same noise value to the red, green and blue of each pixel, and the fixed seed repeats
// the pattern. The noise is scaled by alpha and each channel is clamped to 0..alpha, which keeps
// premultiplied values in range. For example, amplitude 40 on a pixel with alpha 128 shifts it by
// at most 20.
void Granulado(QImage& imagem, const QRect& area, int amplitude, unsigned semente) {
    std::mt19937 gerador(semente);
    std::uniform_int_distribution<int> ruido(-amplitude, amplitude);
    const QRect r = area.intersected(imagem.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const int a = qAlpha(px[x]);
            // Fully transparent pixels are skipped and draw no number, so the noise sequence
            // advances over the other pixels only.
            if (a == 0) continue;
            const int n = ruido(gerador) * a / 255;
            px[x] = qRgba(std::clamp(qRed(px[x]) + n, 0, a), std::clamp(qGreen(px[x]) + n, 0, a),
                          std::clamp(qBlue(px[x]) + n, 0, a), a);
        }
    }
}

QFont Fonte(const QString& arquivo, const QString& familia, double pixels, bool negrito,
            bool italico) {
    // Remembers the family found for each font file, so each file is registered once per run. If
    // the file yields no family, the given family name is used and cached instead.
    static QHash<QString, QString> carregadas;
    QString nome = carregadas.value(arquivo);
    if (nome.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(arquivo);
        const QStringList familias = QFontDatabase::applicationFontFamilies(id);
        nome = familias.isEmpty() ? familia : familias.first();
        carregadas.insert(arquivo, nome);
    }
    QFont f(nome);
    f.setPixelSize(int(pixels));
    // A fractional size is set in points at 0.75 per pixel instead, so 12.5 px becomes 9.375 pt.
    if (pixels != int(pixels)) f.setPointSizeF(pixels * 0.75);
    f.setBold(negrito);
    f.setItalic(italico);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont FonteSerifa(double pixels) {
    return Fonte(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"),
                 QStringLiteral("DejaVu Serif"), pixels, true);
}

QFont FonteTitulo(double pixels) {
    return Fonte(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
                 QStringLiteral("DejaVu Sans"), pixels, true);
}

void TextoGravado(QPainter& p, const QRectF& r, const QString& texto, const QFont& fonte,
                  const QColor& cor, Qt::Alignment alinha) {
    p.save();
    p.setFont(fonte);
    // A white copy one pixel lower goes under the text in its colour, so a light edge below the
    // strokes reads as cut in.
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(r.translated(0, 1), alinha, texto);
    p.setPen(cor);
    p.drawText(r, alinha, texto);
    p.restore();
}

void TextoEmRelevo(QPainter& p, const QRectF& r, const QString& texto, const QFont& fonte,
                   const QColor& cor, Qt::Alignment alinha) {
    p.save();
    p.setFont(fonte);
    // A dark copy offset 1 right and 1.5 down under the text makes it stand up from the surface.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(r.translated(1, 1.5), alinha, texto);
    p.setPen(cor);
    p.drawText(r, alinha, texto);
    p.restore();
}

void Rebaixo(QPainter& p, const QPainterPath& forma, const QBrush& fundo, const QColor& sombra,
             int raioSombra, const QColor& aro) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shape is drawn one pixel lower in the rim colour, then filled, which leaves a light lip
    // on the bottom edge.
    p.fillPath(forma.translated(0, 1), aro);
    p.fillPath(forma, fundo);
    // With the clip on the shape, only the inward spill of the surrounding region's blurred shadow
    // shows. Shifted 1.5 right and 2 down, it darkens the top and left walls.
    p.setClipPath(forma);
    QPainterPath fora;
    fora.addRect(forma.boundingRect().adjusted(-20, -20, 20, 20));
    SombraSuave(p, fora.subtracted(forma), sombra, raioSombra, 1.5, 2);
    p.restore();
}

QPainterPath TextoCentrado(const QString& texto, const QFont& fonte, double centroX, double baseY) {
    QPainterPath letras;
    // Starts half the advance left of centroX, and baseY is the baseline.
    letras.addText(QPointF(centroX - QFontMetricsF(fonte).horizontalAdvance(texto) / 2, baseY), fonte, texto);
    return letras;
}

void Placa(QPainter& p, const QRectF& r, double raio, const QColor& topo, const QColor& base,
           bool elevada) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // A raised plate is light at the top, and a sunk one swaps the two ends.
    g.setColorAt(0, elevada ? topo : base);
    g.setColorAt(1, elevada ? base : topo);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, raio, raio);
    // Light edge on the lit sides, dark on the others; swapped for a sunk plate.
    const QColor claro(255, 255, 255, elevada ? 90 : 40);
    const QColor escuro(0, 0, 0, elevada ? 120 : 150);
    const QRectF borda = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gb(borda.topLeft(), borda.bottomRight());
    gb.setColorAt(0, elevada ? claro : escuro);
    gb.setColorAt(0.5, QColor(0, 0, 0, 0));
    gb.setColorAt(1, elevada ? escuro : claro);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gb), 1.0));
    p.drawRoundedRect(borda, raio, raio);
    p.restore();
}

void FundoJanela(QImage& imagem, unsigned semente) {
    QPainter p(&imagem);
    QLinearGradient g(0, 0, 0, imagem.height());
    g.setColorAt(0, QColor(52, 63, 78));
    g.setColorAt(1, QColor(31, 38, 49));
    p.fillRect(imagem.rect(), g);
    p.end();
    // The noise runs after the first painter has ended, since it writes pixels directly.
    Granulado(imagem, imagem.rect(), 3, semente);
    QPainter q(&imagem);
    q.setPen(QColor(0, 0, 0, 200));
    q.setBrush(Qt::NoBrush);
    // The rectangle is trimmed by one on the right and bottom because a 1 px pen outlines a QRect
    // one pixel past those edges. The light line sits one pixel further in.
    q.drawRect(imagem.rect().adjusted(0, 0, -1, -1));
    q.setPen(QColor(255, 255, 255, 36));
    q.drawRect(imagem.rect().adjusted(1, 1, -2, -2));
}

void Faixa(QPainter& p, const QRectF& r, const QString& titulo) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Brushed light metal, like the table's title band.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(236, 238, 241));
    g.setColorAt(0.45, QColor(212, 216, 222));
    g.setColorAt(1, QColor(176, 183, 193));
    p.fillRect(r, g);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
    p.setPen(QColor(20, 26, 34, 220));
    p.drawLine(QPointF(r.left(), r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));
    p.setPen(QColor(110, 118, 130, 160));
    p.drawLine(QPointF(r.left(), r.bottom() - 1.5), QPointF(r.right(), r.bottom() - 1.5));
    // A green stripe on each side of the title, the table's baize colour.
    QFont f = FonteTitulo(r.height() * 0.46);
    f.setLetterSpacing(QFont::AbsoluteSpacing, r.height() * 0.09);
    const QFontMetricsF fm(f);
    const double larguraTexto = fm.horizontalAdvance(titulo);
    const double meioY = r.center().y();
    const double folga = 14;
    for (int lado : {-1, 1}) {
        const double x0 = r.center().x() + lado * (larguraTexto / 2 + folga);
        // Each stripe runs outward from 14 px beside the text, up to 90 px, stopping 16 px short
        // of the band's end. A 400 px band with 120 px text allows 110, which is capped to 90.
        const double x1 = x0 + lado * std::min(90.0, (r.width() - larguraTexto) / 2 - folga - 16);
        QLinearGradient gl(QPointF(x0, 0), QPointF(x1, 0));
        gl.setColorAt(0, QColor(40, 120, 60, 230));
        gl.setColorAt(1, QColor(40, 120, 60, 0));
        // Draws a 3 px green line fading outward, and under it a 1 px light line.
        p.fillRect(QRectF(std::min(x0, x1), meioY - 1.5, std::abs(x1 - x0), 3), gl);
        QLinearGradient gh(QPointF(x0, 0), QPointF(x1, 0));
        gh.setColorAt(0, QColor(255, 255, 255, 200));
        gh.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(std::min(x0, x1), meioY + 1.5, std::abs(x1 - x0), 1), gh);
    }
    TextoGravado(p, r.adjusted(0, 0, 0, -1), titulo, f, QColor(34, 44, 60));
    p.restore();
}

void PainelEscuro(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(r, 6, 6);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(18, 23, 31));
    g.setColorAt(1, QColor(25, 31, 41));
    // Sinks the panel darker at the top, with a 4 px inner shadow and a faint light lip.
    Rebaixo(p, forma, g, QColor(0, 0, 0, 200), 4, QColor(255, 255, 255, 45));
    p.restore();
}

void PlacaBotao(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(r, 5, 5);
    // The drop shadow is blurred by radius 3 and shifted 1 right and 2 down, before the raised
    // plate covers its middle.
    SombraSuave(p, forma, QColor(0, 0, 0, 170), 3, 1, 2);
    Placa(p, r, 5, QColor(86, 104, 128), QColor(44, 55, 72), true);
    // A gloss on the upper half.
    QLinearGradient brilho(r.topLeft(), QPointF(r.left(), r.center().y()));
    brilho.setColorAt(0, QColor(255, 255, 255, 60));
    brilho.setColorAt(1, QColor(255, 255, 255, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(brilho);
    p.drawRoundedRect(QRectF(r.left() + 1.5, r.top() + 1.5, r.width() - 3, r.height() / 2 - 1.5),
                      3.5, 3.5);
    p.restore();
}
