// The drawn progress bar: value and percent, colours, saved properties, the
// back buffer, the update window's bar pixel by pixel, the caption, and a
// reviewed golden picture of every style.
#include <QDir>
#include <QPainter>
#include <QtTest>

#include "platform/fonts.h"
#include "update/cores_xp.h"
#include "update/progressbarxp.h"

namespace {

// Packs the pixel with red in the low byte and blue in bits 16 to 23, so kAzul 0x00C56A31 is red
// 0x31, green 0x6A and blue 0xC5.
CorXP Cor(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return CorXP(qRed(p)) | (CorXP(qGreen(p)) << 8) | (CorXP(qBlue(p)) << 16);
}

// Converting to RGB32 makes pixel reads and golden comparisons ignore the format the grab happened
// to return.
QImage Desenho(ProgressBarXP& barra) { return barra.grab().toImage().convertToFormat(QImage::Format_RGB32); }

constexpr CorXP kAzul = 0x00C56A31;  // the update window's bar colour

// The update window's bar: 289 x 13, style 0, its stored colour.
struct BarraDoUpdate {
    ProgressBarXP barra;
    // Reads the colour through the property bag, as a saved form would, with brush style 0.
    BarraDoUpdate() {
        barra.resize(289, 13);
        barra.UserControl_ReadProperties(PropertyBag{{"color", qlonglong(kAzul)}, {"brushstyle", 0}});
    }
    QImage Em(int valor) {
        barra.SetValue(valor);
        return Desenho(barra);
    }
};

// Located from the source file's own path, so the goldens are found whatever the working
// directory.
QString PastaGolden() { return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/golden"); }

// A small two-colour pattern for the picture style.
QPixmap Padrao() {
    // Pixels where (x + y) % 6 < 3 are red, the rest yellow, which gives diagonal stripes three
    // pixels wide that show how the picture is tiled and clipped.
    QImage img(6, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) img.setPixelColor(x, y, (x + y) % 6 < 3 ? QColor(200, 40, 40) : QColor(250, 220, 90));
    return QPixmap::fromImage(img);
}

// One sheet per style: three horizontal bars (0, 45, 100 percent) above three
// vertical ones. Style 7 adds a row for each hatch style at 45 percent.
QImage Folha(int estilo) {
    const int valores[] = {0, 45, 100};
    // For style 7, six extra 24-pixel rows, one per hatch style 0 to 5, go between the horizontal
    // bars and the vertical ones: 72 + 144 + 64 = 280 pixels high.
    const int linhasHachura = estilo == 7 ? 6 : 0;
    QImage folha(124, 3 * 24 + linhasHachura * 24 + 64, QImage::Format_RGB32);
    // Magenta marks any pixel that no bar covered.
    folha.fill(QColor(255, 0, 255));
    QPainter p(&folha);
    auto poe = [&](ProgressBarXP& b, int x, int y) { p.drawImage(x, y, Desenho(b)); };
    for (int i = 0; i < 3; ++i) {
        ProgressBarXP h;
        h.resize(120, 20);
        h.SetImage(Padrao());
        h.SetColor(kAzul);
        h.SetBrushStyle(4);
        h.SetScrolling(estilo);
        h.SetValue(valores[i]);
        poe(h, 2, 2 + i * 24);
        ProgressBarXP v;
        v.resize(20, 60);
        v.SetImage(Padrao());
        v.SetColor(kAzul);
        v.SetBrushStyle(4);
        v.SetOrientation(1);
        v.SetScrolling(estilo);
        v.SetValue(valores[i]);
        poe(v, 2 + i * 24, 2 + 3 * 24 + linhasHachura * 24);
    }
    for (int hachura = 0; hachura < linhasHachura; ++hachura) {
        ProgressBarXP h;
        h.resize(120, 20);
        h.SetColor(kAzul);
        h.SetBrushStyle(hachura);
        h.SetScrolling(7);
        h.SetValue(45);
        poe(h, 2, 2 + (3 + hachura) * 24);
    }
    return folha;
}

}  // namespace

class TstProgressBarXP : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CarregaFontes(); }

    void valorEPercentual_data() {
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("valor");
        QTest::addColumn<int>("percentual");
        QTest::addColumn<int>("lido");
        // Worked cases: with min 5, value 50 gives percent 50+5=55 and reads back 55/5=11; with
        // max 200, value 50 gives 25 and reads back 50. Values 1 and 3 of 200 give 0.5 and 1.5,
        // which round to 0 and 2. Max 0 keeps the earlier percent 7 and reads 0. 30000000 times
        // 100 is past 2^31, so 7 is kept.
        QTest::newRow("acima do maximo vira 100") << 100 << 0 << 150 << 100 << 100;
        QTest::newRow("minimo 5 soma e divide") << 100 << 5 << 50 << 55 << 11;
        QTest::newRow("maximo 200") << 200 << 0 << 50 << 25 << 50;
        QTest::newRow("metade arredonda para o par") << 200 << 0 << 1 << 0 << 0;
        QTest::newRow("metade arredonda para o par 2") << 200 << 0 << 3 << 2 << 4;
        QTest::newRow("negativo fica") << 100 << 0 << -20 << -20 << -20;
        QTest::newRow("maximo 0 nao muda") << 0 << 0 << 50 << 7 << 0;
        QTest::newRow("produto alem de 32 bits nao muda") << 100 << 0 << 30000000 << 7 << 7;
    }

    void valorEPercentual() {
        QFETCH(int, maximo);
        QFETCH(int, minimo);
        QFETCH(int, valor);
        QFETCH(int, percentual);
        QFETCH(int, lido);
        ProgressBarXP b;
        b.resize(100, 20);
        b.SetValue(7);  // a percent to keep when the new value cannot be taken
        b.SetMax(maximo);
        b.SetMin(minimo);
        b.SetValue(valor);
        QCOMPARE(b.Percentual(), percentual);
        QCOMPARE(b.Value(), lido);
    }

    void cores() {
        // Lightening moves each channel amount/255 of the way to white: red 0x31 + 206*150/255 ≈
        // 0xAA. Blending with black at 200 scales it: 0x31*200/255 ≈ 0x26. The high bit marks a
        // system colour index, an unknown index gives black, and plain RGB passes through
        // unchanged.
        QCOMPARE(LightenColor(0x00C56A31, 150), CorXP(0x00E7C1AA));
        QCOMPARE(BlendColor(0x00C56A31, 0, 200), CorXP(0x009B5326));
        QCOMPARE(LightenColor(0x00C56A31, 0), CorXP(0x00C56A31));
        QCOMPARE(LightenColor(0x00C56A31, 255), CorXP(0x00FFFFFF));
        QCOMPARE(TranslateColor(0x8000000D), CorXP(0x00800000));  // highlight: navy
        QCOMPARE(TranslateColor(0x80000010), CorXP(0x00808080));  // button shadow
        QCOMPARE(TranslateColor(0x800000FF), CorXP(0));            // no such system colour
        QCOMPARE(TranslateColor(0x00123456), CorXP(0x00123456));
        ProgressBarXP b;
        b.SetColor(0x8000000D);
        QCOMPARE(b.Color(), CorXP(0x00800000));  // the RGB value, not the index
    }

    void degradeDesenhaNMaisUmaLinha() {
        ProgressBarXP b;
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        CorXP fim = 0x80000010, inicio = 0x000000FF;
        bool atravessado = false;
        // Starts at (2, 3) with height 6; the rows run from 3 to 9, which is seven lines, and each
        // spans columns 2 to 7.
        b.DrawGradient(fim, inicio, 2, 3, 8, 6, p, atravessado);
        p.end();
        QCOMPARE(fim, CorXP(0x00808080));  // the caller's colours are replaced by RGB values
        for (int y = 0; y < 20; ++y) {
            const bool linha = y >= 3 && y <= 9;
            QCOMPARE(Cor(img, 1, y), CorXP(0xFFFFFF));
            QCOMPARE(Cor(img, 8, y), CorXP(0xFFFFFF));  // the end point is not drawn
            QCOMPARE(Cor(img, 7, y) != 0xFFFFFF, linha);
        }
        // The first row takes the first colour and the last row the second.
        QCOMPARE(Cor(img, 2, 3), CorXP(0x00808080));
        QCOMPARE(Cor(img, 2, 9), CorXP(0x000000FF));
    }

    void barraDoUpdateNasBordas_data() {
        QTest::addColumn<int>("valor");
        QTest::addColumn<int>("direita");
        QTest::addColumn<int>("vaos");
        // Gaps sit where (x - 10) % 8 is 0 or 1. Value 50 ends at 147, with gaps at 10, 18 … 146,
        // so (146 - 10)/8 + 1 = 18. At 100 the end is 291, the scan stops at 287, and the gap at
        // 290 is not counted.
        QTest::newRow("0") << 0 << 12 << 1;
        QTest::newRow("1") << 1 << 12 << 1;
        QTest::newRow("10") << 10 << 27 << 3;
        QTest::newRow("50") << 50 << 147 << 18;
        QTest::newRow("98") << 98 << 283 << 35;
        QTest::newRow("100 (o ultimo vao cai fora)") << 100 << 291 << 35;
    }

    void barraDoUpdateNasBordas() {
        QFETCH(int, valor);
        QFETCH(int, direita);
        QFETCH(int, vaos);
        BarraDoUpdate u;
        const QImage img = u.Em(valor);
        QCOMPARE(u.barra.BarraDesenhada().right, direita);
        // Along row 5: blocks of six bar columns, each followed by a two-pixel white gap.
        const int fimDaBarra = std::min(direita, 287);
        int contados = 0;
        // Columns below 10 give a negative nonzero remainder, so the first gap is at 10.
        for (int x = 4; x < fimDaBarra; ++x) {
            const bool vao = (x - 10) % 8 == 0 || (x - 11) % 8 == 0;
            const bool branco = Cor(img, x, 5) == 0xFFFFFF;
            QVERIFY2(vao == branco, qPrintable(QString("x=%1").arg(x)));
            if ((x - 10) % 8 == 0) ++contados;
        }
        QCOMPARE(contados, vaos);
        // Right of the bar only the background and the frame's inner light line.
        for (int x = fimDaBarra; x < 287; ++x) QCOMPARE(Cor(img, x, 5), CorXP(0xFFFFFF));
    }

    void faixasDaBarraAltura13() {
        BarraDoUpdate u;
        const QImage img = u.Em(50);
        // The bottom band starts at row 3 and covers the top one: the bar's colour
        // at row 3 shading to L(150) at row 9.
        QCOMPARE(Cor(img, 5, 3), kAzul);
        QCOMPARE(Cor(img, 5, 9), LightenColor(kAzul, 150));
        for (int y = 4; y < 9; ++y) {
            // Each row from 5 to 8 must differ from the one above, so the band really shades and
            // is not flat.
            QVERIFY(Cor(img, 5, y) != Cor(img, 5, y - 1) || y == 4);
        }
    }

    void molduraNosCantos() {
        BarraDoUpdate u;
        const QImage img = u.Em(30);
        const int w = 289, h = 13;
        // Sampled corner and edge pixels fix the frame's anti-aliased corners against the expected
        // greys.
        const struct { int x, y; CorXP cor; } cantos[] = {
            {0, 0, 0xFFFFFF},     {0, 1, 0xA6ABAC},     {1, 0, 0xA7ABAC},     {1, 1, 0x777777},
            {2, 2, 0xBEBEBE},     {0, h - 2, 0xA7ABAC}, {w - 2, 1, 0x686868}, {w - 1, h - 1, 0xFFFFFF},
            {w - 3, h - 1, 0x7D7E7F}, {w - 2, h - 2, 0x777777},
        };
        for (const auto& c : cantos) QCOMPARE(Cor(img, c.x, c.y), c.cor);
        QCOMPARE(Cor(img, 100, 0), CorXP(0x686868));      // frame
        QCOMPARE(Cor(img, 100, 1), CorXP(0xBEBEBE));      // top inner line
        QCOMPARE(Cor(img, 100, h - 2), CorXP(0xEFEFEF));  // bottom inner line
        QCOMPARE(Cor(img, 1, 6), CorXP(0xBEBEBE));
        QCOMPARE(Cor(img, 2, 6), CorXP(0xEFEFEF));
    }

    void blocosDoEstilo2() {
        ProgressBarXP b;
        b.resize(289, 13);
        b.SetColor(kAzul);
        b.SetScrolling(2);
        b.SetValue(50);
        const QImage img = Desenho(b);
        // The bar's end is at 149; each block starts 22.5 pixels left of its
        // place, rounded half to even: 126, 138, 150.
        const int inicios[] = {126, 138, 150};
        // Each block is 10 pixels wide with white on both sides. Its shade goes from 220 to 200
        // and drops by 40 for each block, so the last block is the darkest.
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(Cor(img, inicios[k] - 1, 5), CorXP(0xFFFFFF));
            QCOMPARE(Cor(img, inicios[k], 5), LightenColor(kAzul, 220 - 40 * k));
            QCOMPARE(Cor(img, inicios[k] + 9, 5), LightenColor(kAzul, 200 - 40 * k));
            QCOMPARE(Cor(img, inicios[k] + 10, 5), CorXP(0xFFFFFF));
        }
        QCOMPARE(Cor(img, 40, 5), CorXP(0xFFFFFF));  // no bar behind the blocks
    }

    // A larger widget width causes a new buffer of exactly the widget size, which is why the
    // height drops from 30 to 20. A smaller widget reuses the old buffer but still renders at its
    // own size.
    void bufferSoCresce() {
        ProgressBarXP b;
        QCOMPARE(b.TamanhoDoBuffer(), QSize(0, 0));  // not sized yet
        b.resize(200, 30);
        QCOMPARE(Desenho(b).size(), QSize(200, 30));
        QCOMPARE(b.TamanhoDoBuffer(), QSize(200, 30));
        b.resize(100, 10);
        QCOMPARE(Desenho(b).size(), QSize(100, 10));
        QCOMPARE(b.TamanhoDoBuffer(), QSize(200, 30));
        b.resize(250, 20);
        QCOMPARE(Desenho(b).size(), QSize(250, 20));
        QCOMPARE(b.TamanhoDoBuffer(), QSize(250, 20));
    }

    void propriedadesGuardadas() {
        ProgressBarXP nova;
        PropertyBag bag;
        nova.UserControl_WriteProperties(bag);
        // A new control keeps BrushStyle 0 (the entry's default is 4) and its
        // colour as the RGB value the highlight had.
        QCOMPARE(bag.Nomes(), QStringList({"Font", "BrushStyle", "Color"}));
        QCOMPARE(bag.ReadProperty("color").toLongLong(), 0x00800000LL);

        ProgressBarXP lida;
        // Names are read regardless of case: "MAX" and "value" are accepted, and 50 of 200 becomes
        // percent 25.
        lida.UserControl_ReadProperties(
            PropertyBag{{"MAX", 200}, {"value", 50}, {"scrolling", 9}, {"ShowText", true}, {"orientation", 1}});
        QCOMPARE(lida.Percentual(), 25);
        QCOMPARE(lida.Scrolling(), 9);
        QVERIFY(lida.ShowText());
        QCOMPARE(lida.Orientation(), 1);
        QCOMPARE(lida.Color(), CorXP(0x00800000));
        PropertyBag volta;
        lida.UserControl_WriteProperties(volta);
        // BrushStyle read as its default 4 is not stored again.
        QCOMPARE(volta.Nomes(),
                 QStringList({"Font", "Color", "Max", "Orientation", "Scrolling", "ShowText", "Value"}));
        // Value is written as the stored percent 25, not the 50 that was read.
        QCOMPARE(volta.ReadProperty("Value").toInt(), 25);
    }

    void legendaCentralizada() {
        ProgressBarXP b;
        b.resize(200, 20);
        b.SetColor(kAzul);
        b.SetScrolling(3);
        b.SetShowText(true);
        b.SetValue(45);
        const QImage img = Desenho(b);
        // Finds the leftmost and rightmost black caption pixels; their midpoint must fall within 3
        // pixels of the 200-pixel bar's centre.
        int esquerda = 200, direita = -1;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 200; ++x)
                if (Cor(img, x, y) == 0) {
                    esquerda = std::min(esquerda, x);
                    direita = std::max(direita, x);
                }
        QVERIFY(direita > esquerda);
        QVERIFY(std::abs((esquerda + direita) / 2 - 100) <= 3);
    }

    void legendaSobrepostaDoEstilo9() {
        // The filled edge (at 100 of 200 pixels) lies inside "50 %": white text
        // left of it, black right of it; at 100 percent the caption is all white.
        auto conta = [](const QImage& img, CorXP cor, int de, int ate) {
            // Counts pixels of one colour in rows 3 to 16, which hold the caption, between columns
            // de and ate.
            int n = 0;
            for (int y = 3; y < 17; ++y)
                for (int x = de; x < ate; ++x) n += Cor(img, x, y) == cor;
            return n;
        };
        ProgressBarXP b;
        b.resize(200, 20);
        b.SetColor(kAzul);
        b.SetScrolling(9);
        b.SetShowText(true);
        b.SetValue(50);
        QImage img = Desenho(b);
        QCOMPARE(conta(img, 0x000000, 60, 100), 0);
        QVERIFY(conta(img, 0xFFFFFF, 60, 100) > 0);
        QVERIFY(conta(img, 0x000000, 100, 140) > 0);
        b.SetValue(100);
        img = Desenho(b);
        QCOMPARE(conta(img, 0x000000, 60, 140), 0);
        QVERIFY(conta(img, 0xFFFFFF, 60, 140) > 0);
    }

    void estilosComoNoGolden_data() {
        QTest::addColumn<int>("estilo");
        for (int e = 0; e <= 9; ++e) QTest::newRow(qPrintable(QString("estilo %1").arg(e))) << e;
    }

    void estilosComoNoGolden() {
        QFETCH(int, estilo);
        const QImage folha = Folha(estilo);
        const QString arquivo = PastaGolden() + QStringLiteral("/progressbarxp_estilo%1.png").arg(estilo);
        // With the recording variable set, the sheet is written first, so the comparison passes
        // and the new picture must be reviewed by eye. Otherwise a missing file fails with its
        // path.
        if (qEnvironmentVariableIsSet("QUORVANE_GRAVA_GOLDEN")) {
            QDir().mkpath(PastaGolden());
            QVERIFY(folha.save(arquivo));
        }
        const QImage golden = QImage(arquivo).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!golden.isNull(), qPrintable(arquivo));
        QCOMPARE(folha, golden);
    }

    void barraDoUpdateComoNoGolden() {
        // Five 13-pixel bars at 17-pixel steps with 2-pixel margins; 293 is the bar's 289 plus 4.
        QImage folha(293, 5 * 17 + 4, QImage::Format_RGB32);
        folha.fill(QColor(255, 0, 255));
        QPainter p(&folha);
        BarraDoUpdate u;
        const int valores[] = {0, 10, 50, 98, 100};
        for (int i = 0; i < 5; ++i) p.drawImage(2, 2 + i * 17, u.Em(valores[i]));
        p.end();
        const QString arquivo = PastaGolden() + QStringLiteral("/progressbarxp_update.png");
        if (qEnvironmentVariableIsSet("QUORVANE_GRAVA_GOLDEN")) QVERIFY(folha.save(arquivo));
        QCOMPARE(folha, QImage(arquivo).convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TstProgressBarXP)
#include "tst_progressbarxp.moc"
