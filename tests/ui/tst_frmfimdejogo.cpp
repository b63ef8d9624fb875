// The end-of-game window: its controls where the design puts them, in their
// fonts and colours; filled by the game's end and closed by either "OK".
#include <QtTest>

#include "controls/controles.h"
#include "game/jogo.h"
#include "shell/dialogos_qt.h"
#include "shell/frm_fim_de_jogo.h"

namespace {
// Converts design coordinates, at 15 units to a pixel, by integer division. For example, (495,
// 915) becomes (33, 61).
QPoint Px(int left, int top) { return QPoint(left / 15, top / 15); }

// Rows of name and score passed to MostraFimDeJogo, winner first. Two rows share a score.
const std::array<LinhaFimDeJogo, 4> kLinhas = {{{"Ana", "5 pts"}, {"Tavio", "2 pts"}, {"Nerla", "2 pts"}, {"Osmo", "0 pts"}}};
}  // namespace

class TstFrmFimdeJogo : public QObject {
    Q_OBJECT

private slots:
    void controlesNosSeusLugares() {
        FrmFimdeJogo f;
        QCOMPARE(f.size(), QSize(384, 256));
        QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f.Image3->geometry(), QRect(0, 0, 5715 / 15, 765 / 15));
        QCOMPARE(f.Label2->pos(), Px(495, 915));
        // Each shadow row starts 30 units lower than its text and 15 units further right, so Px
        // puts it 2 px down and 1 px right (1440 to 96 and 1470 to 98; 2100 to 140 and 2115 to
        // 141).
        const int topos[4] = {1440, 1815, 2175, 2550};
        const int toposSombra[4] = {1470, 1845, 2205, 2580};
        for (int k = 0; k < 4; ++k) {
            // The first name label is 83 px wide and the other three are 85.
            QCOMPARE(f.Label1[k]->geometry(), QRect(Px(510, topos[k]), QSize(k == 0 ? 83 : 85, 23)));
            QCOMPARE(f.Label4[k]->pos(), Px(2100, topos[k]));
            QCOMPARE(f.Label3[k]->pos(), Px(2115, toposSombra[k]));
        }
        QCOMPARE(f.Lbcaption[2]->pos(), Px(4530, 3390));
        // The second "OK" is the shadow of the first: (4530, 3390) gives (302, 226) and (4560,
        // 3435) gives (304, 229).
        QCOMPARE(f.Lbcaption[3]->pos(), Px(4560, 3435));
    }

    void textosFontesECores() {
        FrmFimdeJogo f;
        QCOMPARE(f.Label2->Caption(), QString("O vencedor foi "));
        for (int k = 0; k < 4; ++k)
            for (Rotulo* r : {f.Label1[k], f.Label4[k], f.Label3[k]}) QCOMPARE(r->Caption(), QString("|"));
        QCOMPARE(f.Lbcaption[2]->Caption(), QString("OK"));
        QCOMPARE(f.Lbcaption[3]->Caption(), QString("OK"));

        // Every label is bold Arial. Only the caption (Label2) is underlined, at 19 px; the rows
        // are 16 px and the OKs 15 px.
        auto fonte = [](Rotulo* r, int px, bool sublinhada) {
            QCOMPARE(r->font().family(), QString("Arial"));
            QCOMPARE(r->font().pixelSize(), px);
            QVERIFY(r->font().bold());
            QCOMPARE(r->font().underline(), sublinhada);
        };
        fonte(f.Label2, 19, true);
        for (int k = 0; k < 4; ++k)
            for (Rotulo* r : {f.Label1[k], f.Label4[k], f.Label3[k]}) fonte(r, 16, false);
        fonte(f.Lbcaption[2], 15, false);
        fonte(f.Lbcaption[3], 15, false);

        auto cor = [](Rotulo* r) { return r->palette().color(QPalette::WindowText); };
        const QColor claro(224, 224, 224);
        QCOMPARE(cor(f.Label2), claro);
        QCOMPARE(cor(f.Label1[0]), claro);
        QCOMPARE(cor(f.Label4[0]), claro);
        QCOMPARE(cor(f.Label3[0]), QColor(64, 64, 64));
        QCOMPARE(cor(f.Lbcaption[2]), claro);
        QCOMPARE(cor(f.Lbcaption[3]), QColor(0, 0, 0));
        // Plain text keeps a name inserted into the caption from being read as markup.
        QCOMPARE(f.Label2->textFormat(), Qt::PlainText);
        // BitmapCursor means the "OK" label carries its own cursor image rather than a standard
        // shape.
        QCOMPARE(f.Lbcaption[2]->cursor().shape(), Qt::BitmapCursor);

        // Each text lies above its shadow.
        const QObjectList filhos = f.children();
        // Among sibling widgets, a later place in the children list paints on top. A greater index
        // therefore puts the text above its shadow.
        QVERIFY(filhos.indexOf(f.Lbcaption[2]) > filhos.indexOf(f.Lbcaption[3]));
        for (int k = 0; k < 4; ++k) QVERIFY(filhos.indexOf(f.Label4[k]) > filhos.indexOf(f.Label3[k]));
    }

    // The game's end fills a fresh window and shows it modally; either "OK" closes it.
    void preenchidaPeloFimDoJogoEFechadaPorOK_data() {
        QTest::addColumn<int>("ok");
        // The column picks which label gets the click: 2 is the text and 3 its shadow. Either must
        // close the window.
        QTest::newRow("OK") << 2;
        QTest::newRow("sua sombra") << 3;
    }
    void preenchidaPeloFimDoJogoEFechadaPorOK() {
        QFETCH(int, ok);
        Jogo j;
        QWidget mesa;
        DialogosQt dialogos(j, &mesa);
        bool vista = false;
        // MostraFimDeJogo blocks in a modal loop, so this zero-delay timer runs inside that loop.
        // It inspects the window and then clicks to close it.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<FrmFimdeJogo*>(QApplication::activeModalWidget());
            QVERIFY(f);
            vista = true;
            QCOMPARE(f->Label2->Caption(), QString("O vencedor foi Ana com 5 pts"));
            // The caption and the score labels are resized to fit their text.
            QCOMPARE(f->Label2->size(), f->Label2->sizeHint());
            QCOMPARE(f->Label1[1]->Caption(), QString("Tavio"));
            QCOMPARE(f->Label4[2]->Caption(), QString("2 pts"));
            QCOMPARE(f->Label3[2]->Caption(), QString("2 pts"));
            QCOMPARE(f->Label4[3]->Caption(), QString("0 pts"));
            QCOMPARE(f->Label4[0]->size(), f->Label4[0]->sizeHint());
            QTest::mouseClick(f->Lbcaption[ok], Qt::LeftButton);
        });
        dialogos.MostraFimDeJogo("O vencedor foi Ana com 5 pts", kLinhas);
        // vista proves the checks ran; having no modal widget left proves the click closed the
        // window.
        QVERIFY(vista);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TstFrmFimdeJogo)
#include "tst_frmfimdejogo.moc"
