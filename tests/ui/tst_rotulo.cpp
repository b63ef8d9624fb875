// The table's fixed-size labels: a name too long for its label breaks its line
// only at a blank and is clipped, never broken inside a word or after a "/";
// a paint breaks and draws only what the label shows.
#include <QPainter>
#include <QStyle>
#include <QtTest>
#include <cstdint>

#include "controls/controles.h"
#include "controls/quebra_linhas.h"
#include "game/jogo.h"
#include "platform/fonts.h"
#include "table/form1.h"

namespace {

QString Repete(const QString& pedaco, qsizetype tamanho) {
    QString texto;
    while (texto.size() < tamanho) texto += pedaco;
    return texto;
}

QImage Vazia(QWidget* rotulo) {
    QImage imagem(rotulo->size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    return imagem;
}

// The label as a paint draws it, on a transparent ground.
QImage Pintura(QWidget* rotulo) {
    QImage imagem = Vazia(rotulo);
    rotulo->render(&imagem, QPoint(), QRegion(), QWidget::RenderFlags());
    return imagem;
}

// The label drawn by breaking its whole text and drawing, whole, every line
// that starts within it.
QImage TodasAsLinhasInteiras(Rotulo* r) {
    QImage imagem = Vazia(r);
    QPainter p(&imagem);
    p.setFont(r->font());
    const QFontMetrics medidas(r->font());
    const Qt::Alignment lado = QStyle::visualAlignment(r->layoutDirection(), r->alignment()) & Qt::AlignHorizontal_Mask;
    int topo = 0;
    for (const QString& linha : QuebraNosBrancos(r->Caption(), medidas, r->width())) {
        if (topo >= r->height()) break;
        r->style()->drawItemText(&p, QRect(0, topo, r->width(), medidas.height()), int(lado | Qt::AlignTop),
                                 r->palette(), r->isEnabled(), linha, r->foregroundRole());
        topo += medidas.lineSpacing();
    }
    return imagem;
}

}  // namespace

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

    void quebraAteOLimite_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("nenhuma") << "Ana da Silva" << 0 << QStringList{};
        QTest::newRow("a primeira") << "Ana da Silva" << 1 << QStringList{"Ana da"};
        QTest::newRow("todas") << "Ana da Silva" << 5 << QStringList{"Ana da", "Silva"};
        QTest::newRow("quebras do texto") << "Ana\nBia\r\nCid" << 2 << QStringList{"Ana", "Bia"};
        QTest::newRow("linha vazia no fim") << "Ana\n" << 3 << QStringList{"Ana", ""};
    }

    void quebraAteOLimite() {
        QFETCH(QString, texto);
        QFETCH(int, limite);
        const QFontMetrics medidas(FonteVB("Arial", 9, true));
        QTEST(QuebraNosBrancos(texto, medidas, 5 * medidas.horizontalAdvance('M'), limite), "linhas");
    }

    // A name stored hundreds of kilobytes long: a paint of the seats' name
    // labels measures only the lines they show (two), against some 35,000
    // lines for the whole name, and draws only as much of a line as shows;
    // the pixels are those of breaking the whole name and drawing every line
    // that starts within the label, whole.
    void nomeLongoQuebraSoOQueMostra_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("medidas");   // at most
        QTest::newRow("comum") << QString("Ana/Beatriz Souza") << 1;
        QTest::newRow("comum de tres palavras") << QString("Rui da Costa") << 2;
        QTest::newRow("300 KB de palavras") << Repete("Bartolomeu Souza ", 300 * 1024) << 2;
        QTest::newRow("300 KB sem branco") << Repete("Bartolomeu", 300 * 1024) + "Fim" << 0;
    }

    void nomeLongoQuebraSoOQueMostra() {
        QFETCH(QString, nome);
        QFETCH(int, medidas);
        Jogo j;
        Form1 f(j);
        for (int lugar : {1, 3}) {
            Rotulo* r = f.LbPlayer[lugar];
            r->SetCaption(nome);
            const std::uint64_t antes = MedidasDeQuebra();
            const QImage pintada = Pintura(r);
            const std::uint64_t feitas = MedidasDeQuebra() - antes;
            QVERIFY2(feitas <= std::uint64_t(medidas), qPrintable(QString::number(feitas)));
            QVERIFY(pintada != Vazia(r));
            QCOMPARE(pintada, TodasAsLinhasInteiras(r));
        }
    }

    // The human's name label grows to its text, to the left of its right edge:
    // with a name hundreds of kilobytes long it runs far out of the window, and
    // what shows of it (its right end) is drawn to the same pixels as the
    // whole name.
    void nomeLongoNaEtiquetaQueCresce_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("comum") << QString("Jogador");
        QTest::newRow("300 KB de palavras") << Repete("Bartolomeu Souza ", 300 * 1024) + "Fim";
        QTest::newRow("300 KB sem branco") << Repete("Bartolomeu", 300 * 1024) + "Fim";
    }

    void nomeLongoNaEtiquetaQueCresce() {
        QFETCH(QString, nome);
        Jogo j;
        Form1 f(j);
        Rotulo* r = f.LbPlayer[0];
        r->SetCaption(nome);
        const int largura = std::min(r->width(), 800);
        const QRect mostrada(r->width() - largura, 0, largura, r->height());
        QImage pintada(mostrada.size(), QImage::Format_ARGB32_Premultiplied);
        pintada.fill(Qt::transparent);
        QImage inteira = pintada;
        r->render(&pintada, QPoint(), QRegion(mostrada), QWidget::RenderFlags());
        {
            QPainter p(&inteira);
            p.setFont(r->font());
            p.translate(-mostrada.left(), 0);
            r->style()->drawItemText(&p, r->contentsRect(), int(Qt::AlignRight | Qt::AlignTop), r->palette(),
                                     r->isEnabled(), nome, r->foregroundRole());
        }
        QVERIFY(pintada != QImage(pintada.size(), pintada.format()));
        QCOMPARE(pintada, inteira);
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
