// The generated art, sounds and help file: every picture at the size the table
// lays it out with, pips that count right, sounds that play, and a help file
// whose pages the compiler packed.
#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include "platform/app_info.h"
#include "resources/arte.h"

namespace {

// Converting to ARGB32 means qAlpha and qRgb read the same way whatever format the PNG was stored
// in; a missing file gives a null image with no pixels.
QImage Carrega(const QString& nome) {
    return QImage(ArquivoDoPrograma(QStringLiteral("art/") + nome + QStringLiteral(".png")))
        .convertToFormat(QImage::Format_ARGB32);
}

// Groups of touching opaque pixels (4-connected): one per pip.
int Manchas(const QImage& img) {
    // One flag per pixel, indexed y * width + x, so each pixel is counted in at most one group; a
    // pixel counts as opaque from alpha 128 up.
    QVector<bool> visto(img.width() * img.height(), false);
    int manchas = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // A new group starts only at an opaque pixel that no earlier fill has reached.
            if (visto[y * img.width() + x] || qAlpha(img.pixel(x, y)) < 128) continue;
            ++manchas;
            // Flood fill with an explicit stack; a pixel is marked when it is pushed, so it is
            // pushed only once.
            QVector<QPoint> pilha{QPoint(x, y)};
            visto[y * img.width() + x] = true;
            while (!pilha.isEmpty()) {
                const QPoint p = pilha.takeLast();
                // Only the four side neighbours join a group: pixels touching at a corner alone,
                // such as (0,0) and (1,1), count as two groups.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!img.rect().contains(q) || visto[q.y() * img.width() + q.x()]) continue;
                    if (qAlpha(img.pixel(q)) < 128) continue;
                    visto[q.y() * img.width() + q.x()] = true;
                    pilha.append(q);
                }
            }
        }
    return manchas;
}

// The mean colour of the clearly opaque pixels.
QColor CorMedia(const QImage& img) {
    // The mean uses alpha 200 and up, stricter than Manchas' 128, so half-transparent edge pixels
    // do not pull the colour toward the background.
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) < 200) continue;
            r += qRed(px), g += qGreen(px), b += qBlue(px), ++n;
        }
    // With no pixel past the threshold, a default-constructed QColor is returned instead of
    // dividing by zero.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

int Luz(QRgb px) { return qGray(px); }

// ok is set only where a 16-bit data chunk is read; the other fields stay 0 when no fmt chunk is
// found.
struct Wav {
    bool ok = false;
    int formato = 0, canais = 0, taxa = 0, bits = 0;
    QVector<qint16> amostras;
};

// Reads a RIFF/WAVE file by its chunks, as a player would.
Wav LeWav(const QString& arquivo) {
    Wav w;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return w;
    const QByteArray d = f.readAll();
    // The RIFF size field at offset 4 must equal the file length minus its 8-byte header: a
    // 44-byte file must say 36.
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return w;
    if (qFromLittleEndian<quint32>(d.constData() + 4) != quint32(d.size() - 8)) return w;
    bool temFmt = false;
    // Each chunk is a 4-byte id, a 4-byte little-endian size and its body; the loop goes on only
    // while a whole chunk header is left.
    for (qsizetype pos = 12; pos + 8 <= d.size();) {
        const QByteArray id = d.mid(pos, 4);
        const quint32 tam = qFromLittleEndian<quint32>(d.constData() + pos + 4);
        const char* corpo = d.constData() + pos + 8;
        // A chunk that claims more bytes than remain ends the reading, and w is returned with
        // whatever was filled in before it.
        if (pos + 8 + qsizetype(tam) > d.size()) return w;
        // In fmt, channels are at offset 2, rate at 4 and bits per sample at 14, so at least 16
        // bytes are needed.
        if (id == "fmt " && tam >= 16) {
            w.formato = qFromLittleEndian<quint16>(corpo);
            w.canais = qFromLittleEndian<quint16>(corpo + 2);
            w.taxa = int(qFromLittleEndian<quint32>(corpo + 4));
            w.bits = qFromLittleEndian<quint16>(corpo + 14);
            temFmt = true;
        } else if (id == "data" && temFmt && w.bits == 16) {
            for (quint32 i = 0; i + 1 < tam; i += 2) w.amostras.append(qFromLittleEndian<qint16>(corpo + i));
            w.ok = tam % 2 == 0;
        }
        // Chunk bodies are padded to an even length: a 7-byte chunk moves pos on by 8 + 7 + 1 =
        // 16.
        pos += 8 + tam + (tam & 1);
    }
    return w;
}

}  // namespace

class TstArte : public QObject {
    Q_OBJECT

private slots:
    // One row per picture, pairing its name with the size the table lays it out at.
    void tamanhos_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        const struct { const char* nome; int w, h; } tabela[] = {
            {"mesa", 800, 600},         {"novojogo", 479, 298},     {"fimdejogo", 384, 256},
            {"splash", 500, 160},       {"sobre", 70, 118},         {"mao", 32, 32},
            {"icone_16", 16, 16},       {"icone_32", 32, 32},       {"icone_48", 48, 48},
            {"PedraHR_0", 38, 64},      {"PedraHR_1", 30, 57},      {"PedraHR_2", 34, 61},
            {"PedraHR_3", 30, 57},      {"PedraW_0", 59, 33},       {"PedraW_1", 58, 31},
            {"PedraH_0", 35, 61},       {"PedraH_1", 32, 58},       {"PedraWR_0", 59, 33},
            {"PedraWR_1", 58, 31},      {"ImgFrenteW_0", 56, 29},   {"ImgFrenteW_1", 56, 29},
            {"ImgFrenteH_0", 29, 56},   {"ImgFrenteH_1", 29, 56},   {"ImgCostasW_0", 54, 27},
            {"ImgCostasW_1", 54, 27},   {"ImgCostasH_0", 27, 54},   {"ImgCostasH_1", 27, 54},
            {"ImgMove_0", 27, 54},      {"ImgMove_1", 27, 54},      {"ImgMontaoX_0", 35, 62},
            {"ImgMontaoX_1", 35, 61},
        };
        for (const auto& t : tabela) QTest::newRow(t.nome) << QString::fromLatin1(t.nome) << QSize(t.w, t.h);
        // Indices 0 to 6 are the ivory pip halves and 7 to 13 the other set: imgh_3 is 17x20 and
        // imgh_10 is 17x17; ImgW has the same sizes turned on their side.
        for (int i = 0; i < 14; ++i) {
            const bool marfim = i < 7;
            QTest::addRow("imgh_%d", i) << QStringLiteral("imgh_%1").arg(i) << QSize(17, marfim ? 20 : 17);
            QTest::addRow("ImgW_%d", i) << QStringLiteral("ImgW_%1").arg(i) << QSize(marfim ? 20 : 17, 17);
        }
    }
    void tamanhos() {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        // Figura, not Carrega, is used here, so the size checked is the one the program gets.
        const QPixmap p = Figura(nome);
        QVERIFY2(!p.isNull(), qPrintable(nome + " is missing"));
        QCOMPARE(p.size(), tamanho);
    }

    // Each set holds 0 to 6 pips, so imgh_9 must show 9 % 7 = 2 separate groups and imgh_7 none.
    void pintasContamCertoEmCadaMetade() {
        for (const char* modelo : {"imgh", "ImgW"})
            for (int i = 0; i < 14; ++i) {
                const QString nome = QStringLiteral("%1_%2").arg(QString::fromLatin1(modelo)).arg(i);
                QCOMPARE(Manchas(Carrega(nome)), i % 7);
            }
    }

    // Six pips stand in two lines of three along the tile: down an upright
    // half, across a lying one.
    void seisPintasSeguemOComprimentoDaPedra() {
        // Bases 0 and 7 pick the two sets; base + 6 is each set's six-pip half.
        for (int base : {0, 7}) {
            const QImage em_pe = Carrega(QStringLiteral("imgh_%1").arg(base + 6));
            const QImage deitada = Carrega(QStringLiteral("ImgW_%1").arg(base + 6));
            // Counts runs of adjacent columns that hold an opaque pixel; a fully clear column
            // between pips ends a run.
            auto colunasOcupadas = [](const QImage& img) {
                int n = 0;
                bool dentro = false;
                for (int x = 0; x < img.width(); ++x) {
                    bool algum = false;
                    for (int y = 0; y < img.height(); ++y) algum |= qAlpha(img.pixel(x, y)) >= 128;
                    if (algum && !dentro) ++n;
                    dentro = algum;
                }
                return n;
            };
            QCOMPARE(colunasOcupadas(em_pe), 2);
            QCOMPARE(colunasOcupadas(deitada), 3);
        }
    }

    // Indices 8 to 13 are the coloured set's halves with 1 to 6 pips.
    void pintasColoridasTemACorDoNumero() {
        // 1 white, 2 red, 3 cyan, 4 green, 5 yellow, 6 dark red.
        const QColor um = CorMedia(Carrega("imgh_8"));
        QVERIFY(um.red() > 200 && um.green() > 200 && um.blue() > 200);
        const QColor dois = CorMedia(Carrega("imgh_9"));
        QVERIFY(dois.red() > 2 * dois.green() && dois.red() > 2 * dois.blue() && dois.red() > 160);
        const QColor tres = CorMedia(Carrega("imgh_10"));
        QVERIFY(tres.green() > 2 * tres.red() && tres.blue() > 2 * tres.red());
        const QColor quatro = CorMedia(Carrega("imgh_11"));
        QVERIFY(quatro.green() > 2 * quatro.red() && quatro.green() > 2 * quatro.blue());
        const QColor cinco = CorMedia(Carrega("imgh_12"));
        QVERIFY(cinco.red() > 2 * cinco.blue() && cinco.green() > 2 * cinco.blue());
        const QColor seis = CorMedia(Carrega("imgh_13"));
        // Dark red is told from the two-pip red by a lower red channel than that mean.
        QVERIFY(seis.red() > 2 * seis.green() && seis.red() < dois.red());
        // Ivory pips are black.
        for (int i = 1; i <= 6; ++i) QVERIFY(CorMedia(Carrega(QStringLiteral("ImgW_%1").arg(i))).lightness() < 60);
    }

    // The backs of style 0 must be light and those of style 1 dark.
    void estilosTemPedrasClarasEEscuras() {
        QVERIFY(CorMedia(Carrega("ImgCostasH_0")).lightness() > 180);
        QVERIFY(CorMedia(Carrega("ImgCostasH_1")).lightness() < 60);
    }

    // The rack face keeps the ivory tile 5 pixels from the left and 4 from the
    // top; the margin itself lets the table show through.
    void faceDoJogadorMarfimComMargem() {
        // Column 2 and row 1 lie inside the transparent margin; column 5 and row 4 are the tile's
        // first opaque column and row.
        const QImage f = Carrega("PedraHR_0");
        QCOMPARE(qAlpha(f.pixel(2, 30)), 0);
        QCOMPARE(qAlpha(f.pixel(18, 1)), 0);
        QCOMPARE(qAlpha(f.pixel(5, 30)), 255);
        QCOMPARE(qAlpha(f.pixel(18, 4)), 255);
        // A shadow right and below, fading out.
        QVERIFY(qAlpha(f.pixel(33, 30)) > 0);
        QVERIFY(qAlpha(f.pixel(18, 60)) > 0);
    }

    void fundosSaoOpacos() {
        for (const char* nome : {"mesa", "novojogo", "fimdejogo", "splash", "sobre"}) {
            const QImage img = Carrega(QString::fromLatin1(nome));
            QVERIFY2(!img.hasAlphaChannel() || img.convertToFormat(QImage::Format_RGB32) ==
                                                   img.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32),
                     nome);
            // Both opposite corners must be fully opaque.
            for (const QPoint p : {QPoint(0, 0), QPoint(img.width() - 1, img.height() - 1)})
                QCOMPARE(qAlpha(img.pixel(p)), 255);
        }
    }

    // The title band's buttons lie under the areas the table clicks on.
    void botoesDaBarraDeTituloSobAsAreas() {
        // Counts pixels with a grey level under 90 inside r, both edges included.
        const QImage mesa = Carrega("mesa");
        auto escuros = [&](const QRect& r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) n += Luz(mesa.pixel(x, y)) < 90;
            return n;
        };
        // Areas in twips (Left, Top, Width, Height) over the picture, 15 twips a pixel.
        auto area = [](int l, int t, int w, int h) { return QRect(l / 15, t / 15, w / 15, h / 15); };
        const QRect minimiza = area(10350, 405, 375, 375);
        const QRect resolucao = area(10740, 375, 450, 465);
        const QRect fecha = area(11175, 390, 450, 435);
        // The glyph sits in the middle of its area.
        QVERIFY(escuros(minimiza.adjusted(6, 6, -6, -6)) > 6);
        QVERIFY(escuros(resolucao.adjusted(6, 6, -6, -6)) > 10);
        const QColor centroFecha(mesa.pixel(fecha.center()));
        // The close button's centre must be either light or clearly red.
        QVERIFY(centroFecha.lightness() > 200 || centroFecha.red() > 2 * centroFecha.green());
        QVERIFY(CorMedia(mesa.copy(fecha.adjusted(3, 3, -3, -3))).red() >
                CorMedia(mesa.copy(fecha.adjusted(3, 3, -3, -3))).green() + 40);
        // Left of the buttons the band is plain light metal.
        QCOMPARE(escuros(QRect(600, 24, 80, 30)), 0);
        QVERIFY(CorMedia(mesa.copy(600, 24, 80, 30)).lightness() > 170);
    }

    void baetaVerdeNaAreaDeJogo() {
        const QImage mesa = Carrega("mesa");
        // Play area in twips: 1275, 2220, 9525 x 5520.
        for (const QPoint p : {QPoint(1275 / 15 + 2, 2220 / 15 + 2), QPoint(400, 330),
                               QPoint(10800 / 15 - 2, 7740 / 15 - 2)}) {
            const QColor c(mesa.pixel(p));
            QVERIFY2(c.green() > c.red() + 40 && c.green() > c.blue() + 30, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        }
    }

    // The hot spot must sit on an opaque pixel, with every row above it clear, so the click lands
    // at the topmost point of the hand.
    void cursorApontaPelaPontaDoDedo() {
        const QCursor c = CursorMao();
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        const QImage mao = c.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint ponta = c.hotSpot();
        QVERIFY(qAlpha(mao.pixel(ponta)) >= 128);
        // Nothing of the hand lies above the tip.
        for (int y = 0; y < ponta.y(); ++y)
            for (int x = 0; x < mao.width(); ++x) QVERIFY(qAlpha(mao.pixel(x, y)) < 128);
    }

    void iconeTemTresTamanhos() {
        const QList<QSize> tamanhos = IconePrograma().availableSizes();
        for (int t : {16, 32, 48}) QVERIFY(tamanhos.contains(QSize(t, t)));
    }

    // Each row gives the shortest and longest length, in ms, a sound may have.
    void sons_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("minimoMs");
        QTest::addColumn<int>("maximoMs");
        for (const char* n : {"clic1", "clic2", "clic3", "clic4", "clic5"})
            QTest::newRow(n) << QString::fromLatin1(n) << 30 << 400;
        // The shuffle restarts at each of the pile's rows, about 200 ms apart.
        QTest::newRow("mistura") << QStringLiteral("mistura") << 150 << 300;
        QTest::newRow("passou") << QStringLiteral("passou") << 100 << 800;
    }
    void sons() {
        QFETCH(QString, nome);
        QFETCH(int, minimoMs);
        QFETCH(int, maximoMs);
        const Wav w = LeWav(ArquivoDoPrograma(nome + QStringLiteral(".wav")));
        QVERIFY2(w.ok, qPrintable(nome + ".wav is not a readable WAV file"));
        QCOMPARE(w.formato, 1);
        QCOMPARE(w.bits, 16);
        QVERIFY(w.canais == 1 || w.canais == 2);
        QVERIFY(w.taxa >= 22050 && w.taxa <= 48000);
        // Length in ms is samples / channels / rate: 4410 mono samples at 22050 Hz make 200 ms.
        const int ms = int(1000.0 * w.amostras.size() / w.canais / w.taxa);
        QVERIFY2(ms >= minimoMs && ms <= maximoMs, qPrintable(QString::number(ms)));
        // The sample is cast to int before std::abs, so -32768 gives 32768 and not a qint16
        // overflow.
        int pico = 0;
        for (qint16 a : w.amostras) pico = std::max(pico, std::abs(int(a)));
        // Audible, never clipped, and quiet enough to be heard often.
        QVERIFY2(pico > 32768 / 10 && pico < 32768 / 2, qPrintable(QString::number(pico)));
        // It ends in silence, so a cut-off or a restart does not click.
        QVERIFY(std::abs(int(w.amostras.last())) < 100);
    }

    // The file must start with the ITSF signature and be listed by chmls, which must exit with 0
    // within 30 s.
    void ajudaCompiladaComSuasPaginas() {
        const QString chm = ArquivoDoPrograma(QStringLiteral("quorvane.chm"));
        QFile f(chm);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(chm));
        QCOMPARE(f.read(4), QByteArray("ITSF"));
        const QString chmls = QStandardPaths::findExecutable(QStringLiteral("chmls"));
        QVERIFY2(!chmls.isEmpty(), "chmls (Debian package fp-utils) is needed to read the help file");
        QProcess p;
        p.start(chmls, {QStringLiteral("-n"), QStringLiteral("list"), chm});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString lista = QString::fromUtf8(p.readAllStandardOutput());
        // Each page must show up in the listing with a leading "/".
        for (const char* pagina : {"index.html", "mesa.html", "pecas.html", "inicio.html", "jogar.html",
                                   "pontos.html", "fechado.html", "duplas.html", "novojogo.html",
                                   "regras.html", "opcoes.html", "fim.html", "conteudo.hhc", "indice.hhk"})
            QVERIFY2(lista.contains(QStringLiteral("/") + QString::fromLatin1(pagina)), pagina);
    }
};

// QTEST_MAIN gives the test a main that builds the application object and runs every slot of
// TstArte.
QTEST_MAIN(TstArte)
#include "tst_arte.moc"
