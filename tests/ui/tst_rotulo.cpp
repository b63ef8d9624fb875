// The table's fixed-size labels: a name too long for its label breaks its line
// only at a blank and is clipped, never broken inside a word or after a "/".
#include <QtTest>

#include "controls/controles.h"
#include "controls/quebra_linhas.h"
#include "game/jogo.h"
#include "platform/fonts.h"
#include "table/form1.h"

class TstRotulo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CarregaFontes(); }

    void quebraSoNosBrancos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("largura");   // in widths of "M"
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("cabe") << "Ana" << 10 << QStringList{"Ana"};
        QTest::newRow("dois nomes") << "Maria Silva" << 6 << QStringList{"Maria", "Silva"};
        QTest::newRow("tres palavras") << "Ana da Silva" << 5 << QStringList{"Ana da", "Silva"};
        QTest::newRow("barra") << "Ana/Bia" << 2 << QStringList{"Ana/Bia"};
        QTest::newRow("hifen") << "Ana-Maria" << 2 << QStringList{"Ana-Maria"};
        QTest::newRow("palavra maior que o rotulo") << "Bartolomeu" << 2 << QStringList{"Bartolomeu"};
        QTest::newRow("barra e branco") << "Ana/Bia Souza" << 4 << QStringList{"Ana/Bia", "Souza"};
        QTest::newRow("quebras do texto") << "Ana\r\nBia\rCid\nDu" << 40 << QStringList{"Ana", "Bia", "Cid", "Du"};
        QTest::newRow("vazio") << "" << 5 << QStringList{""};
    }

    void quebraSoNosBrancos() {
        QFETCH(QString, texto);
        QFETCH(int, largura);
        const QFontMetrics medidas(FonteVB("Arial", 9, true));
        QTEST(QuebraNosBrancos(texto, medidas, largura * medidas.horizontalAdvance('M')), "linhas");
    }

    // Seat 1's name label (795 x 255 twips) with "Ana/Beatriz Souza": the first
    // line is "Ana/Beatriz", wider than the label, so it runs to the label's edge
    // and is clipped there; the "/" did not end the line.
    void nomeNaEtiquetaDoLugar1() {
        Jogo j;
        Form1 f(j);
        Rotulo* r = f.LbPlayer[1];
        QCOMPARE(r->size(), QSize(53, 17));
        r->SetCaption("Ana/Beatriz Souza");
        const QFontMetrics medidas(r->font());
        QVERIFY(medidas.horizontalAdvance("Ana/Beatriz") > r->width());
        const QImage img = r->grab().toImage();
        int direita = -1;
        for (int y = 0; y < medidas.ascent() && y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0 && qGray(img.pixel(x, y)) > 128) direita = std::max(direita, x);
        QVERIFY2(direita >= r->width() - 3, qPrintable(QString::number(direita)));
        QCOMPARE(r->Caption(), QString("Ana/Beatriz Souza"));
    }
};

QTEST_MAIN(TstRotulo)
#include "tst_rotulo.moc"
