// The line of play on the table: laid tiles' boxes and halves at their pixel
// places, the opening tile in box 0, the flight's lifted tile, and the pass hop.
#include <QtTest>

#include "game/aleatorio.h"
#include "game/animacao.h"
#include "game/jogada.h"
#include "game/jogo.h"
#include "game/linha.h"
#include "resources/arte.h"
#include "support/mesma_figura.h"
#include "support/servicos_falsos.h"
#include "table/form1.h"

namespace {

int Px(double twips) { return int(std::nearbyint(twips / 15.0)); }

}  // namespace

// Each test rebuilds the table through Mesa(), and cleanup() destroys the window afterwards, so no
// widget or game state carries from one test to the next.
class TstMesa : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    // Fake services that the game reaches through j_.s. They are declared before j_ and f_, so the
    // window is destroyed while they still exist.
    RelogioContado relogio_;
    SomGravado som_;
    // Fixed seed, so every run draws the same sequence.
    AleatorioVB aleatorio_{5};
    Jogo j_;
    // The window under test. Mesa() replaces it, and cleanup() resets it.
    std::unique_ptr<Form1> f_;

    // A table in the given style, box 0 where the window's start-up puts it.
    void Mesa(int pedrax) {
        // A fresh Jogo, so ends, counts and hands left by an earlier test are gone.
        j_ = Jogo{};
        j_.Pedrax = int16_t(pedrax);
        // Offset into the half pictures: style 0 reads from index 0, style 1 from 7. For example,
        // a 5 in style 1 is picture 12.
        j_.BasePintas = pedrax == 0 ? 0 : 7;
        j_.Veloc = 15;
        j_.TopJog = 8010;
        j_.TocarSom = true;
        j_.s.relogio = &relogio_;
        j_.s.som = &som_;
        j_.s.aleatorio = &aleatorio_;
        // Keeps the sound assertions to this test's own plays.
        som_.tocados.clear();
        // The window is built only after the services are wired in, and the game is then pointed
        // back at it as its board.
        f_ = std::make_unique<Form1>(j_);
        j_.s.tabuleiro = f_.get();
        // 5835 by 4575 twips is pixel (389, 305), which aberturaNaCaixaZero checks for box 0.
        f_->PicMatrisH[0]->Move(5835, 4575);
    }

    // Checks the two halves of box idx. Both are children of that box, and the first half sits at
    // (leftPx, 5). The second half is 25 px to the right when the tile lies down, or 25 px below
    // when it stands. Each half shows BasePintas plus its own pip.
    void ConfereMetades(int idx, const QString& pedra, bool deitada, int leftPx) {
        CaixaFigura* m1 = f_->ImgMatrisH1.at(idx);
        CaixaFigura* m2 = f_->ImgMatrisH2.at(idx);
        QCOMPARE(m1->parentWidget(), f_->PicMatrisH.at(idx));
        QCOMPARE(m2->parentWidget(), f_->PicMatrisH.at(idx));
        QCOMPARE(m1->pos(), QPoint(leftPx, 5));
        QCOMPARE(m2->pos(), deitada ? QPoint(leftPx + 25, 5) : QPoint(leftPx, 30));
        const QString modelo = deitada ? "ImgW" : "imgh";
        QVERIFY(MesmaFigura(m1->Picture(), Figura(modelo, j_.BasePintas + pedra[0].digitValue())));
        QVERIFY(MesmaFigura(m2->Picture(), Figura(modelo, j_.BasePintas + pedra[1].digitValue())));
        QVERIFY(!m1->isHidden());
        QVERIFY(!m2->isHidden());
    }

private slots:
    void initTestCase() {
        // Settings go to the temporary directory, never to the user's configuration.
        qputenv("XDG_CONFIG_HOME", config_.filePath("home").toUtf8());
        qputenv("XDG_CONFIG_DIRS", config_.filePath("etc").toUtf8());
        QVERIFY2(!Figura("ImgFrenteW", 0).isNull(), "the game's pictures are built beside the tests");
    }
    void cleanup() { f_.reset(); }

    // The faces the layout reads its long and short sides from, in both styles.
    void facesDoTamanhoQueALinhaConta() {
        for (int pedrax : {0, 1}) {
            Mesa(pedrax);
            // The play area's rectangle, given in twips, converted with the same rounding as Px.
            QCOMPARE(f_->ImageArea->geometry(), QRect(Px(AREA_LEFT), Px(AREA_TOP), Px(AREA_WIDTH), Px(AREA_HEIGHT)));
            f_->FrenteMesa(0, false);
            const Retangulo w = f_->CaixaMesa(0);
            // Lying, the face is 840 by 435 twips. Standing, it turns to 435 by 840 and keeps its
            // corner.
            QCOMPARE(QSizeF(w.Width, w.Height), QSizeF(840, 435));
            f_->FrenteMesa(0, true);
            const Retangulo h = f_->CaixaMesa(0);
            QCOMPARE(QSizeF(h.Width, h.Height), QSizeF(435, 840));
            QCOMPARE(QPointF(h.Left, h.Top), QPointF(5835, 4575));
        }
    }

    void pedraNosQuatroSentidos_data() {
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<int>("direcao");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("pedra");
        QTest::addColumn<int>("ponta");
        QTest::addColumn<QString>("desenhada");
        // lugar is where box 2 is expected, in twips. deitada says whether the tile lies down
        // there.
        QTest::addColumn<QPointF>("lugar");   // twips
        QTest::addColumn<bool>("deitada");
        for (int pedrax : {0, 1}) {
            const QString estilo = pedrax == 0 ? "marfim" : "coloridas";
            auto linha = [&](const char* nome) -> QTestData& { return QTest::newRow(qPrintable(estilo + " " + nome)) << pedrax; };
            // Each row names the end, its direction code, its corner and its open pip. Here end A
            // grows left: 5835 - 840 = 4995, and "35" is drawn as "53". The "right" row gives 6675
            // = 5835 + 840. The "up" row gives 2895 = 3735 - 840. The "down" row gives 5850 = 5010
            // + 840.
            linha("left") << "A" << 4 << 5835 << 4575 << "35" << 3 << "53" << QPointF(4995, 4575) << true;
            linha("up") << "A" << 1 << 1635 << 3735 << "35" << 3 << "53" << QPointF(1635, 2895) << false;
            linha("right") << "B" << 2 << 5835 << 4575 << "35" << 5 << "53" << QPointF(6675, 4575) << true;
            linha("down") << "B" << 3 << 9630 << 5010 << "35" << 3 << "35" << QPointF(9630, 5850) << false;
            // A double lies across a vertical line. It sits 217.5 twips (half of 435) left of the
            // end, so 1635 - 217.5 = 1417.5, and one face height higher, so 3735 - 435 = 3300.
            linha("double across a rising line") << "A" << 1 << 1635 << 3735 << "44" << 4 << "44"
                                                 << QPointF(1417.5, 3300) << true;
            // The double stands on a horizontal line: 5835 - 435 = 5400 across, and 4575 - 217.5 =
            // 4357.5 down.
            linha("double on a half twip") << "A" << 4 << 5835 << 4575 << "22" << 2 << "22"
                                           << QPointF(5400, 4357.5) << false;
        }
    }

    void pedraNosQuatroSentidos() {
        QFETCH(int, pedrax);
        QFETCH(QString, lado);
        QFETCH(int, direcao);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QString, pedra);
        QFETCH(int, ponta);
        QFETCH(QString, desenhada);
        QFETCH(QPointF, lugar);
        QFETCH(bool, deitada);
        Mesa(pedrax);
        // Opens the line with "12" in box 0. The next tile then goes in box 2, since box 1 is
        // never made as a widget.
        FrentePrimeira(j_, "12");
        DesenhaPrimeira(j_, "12");
        // Only the named end's direction, corner and open pip are set. The other end keeps what
        // the opening left.
        if (lado == "A") {
            j_.DirecaoA = int16_t(direcao);
            j_.LeftA = int16_t(left);
            j_.TopA = int16_t(top);
            j_.PontaA = int16_t(ponta);
        } else {
            j_.DirecaoB = int16_t(direcao);
            j_.LeftB = int16_t(left);
            j_.TopB = int16_t(top);
            j_.PontaB = int16_t(ponta);
        }
        PoeNaMesa(j_, pedra.toStdString(), lado.toStdString());

        QCOMPARE(j_.QtdMesa, int16_t(2));
        QCOMPARE(QString::fromStdString(j_.Mesa[2]), desenhada);
        CaixaFigura* caixa = f_->PicMatrisH.at(2);
        QCOMPARE(caixa->parentWidget(), f_->Picture2);
        // The box keeps the place assigned to it, half twips included; the widget
        // stands on the nearest pixel.
        QCOMPARE(QPointF(caixa->Left(), caixa->Top()), lugar);
        // The widget stands on the rounded pixel: 56 by 29 when lying, 29 by 56 when standing.
        QCOMPARE(caixa->geometry(), QRect(Px(lugar.x()), Px(lugar.y()), deitada ? 56 : 29, deitada ? 29 : 56));
        QVERIFY(MesmaFigura(caixa->Picture(), Figura(deitada ? "ImgFrenteW" : "ImgFrenteH", pedrax)));
        QVERIFY(caixa->isHidden());   // until the flight lands
        // A later tile's halves start 4 px in from its box's left.
        ConfereMetades(2, desenhada, deitada, 4);
        // The box stays hidden until this call, which the flight's landing would make.
        f_->MostraCaixaMesa(2);
        QVERIFY(!caixa->isHidden());
        // Below the flying tile and the floating copy, above the labels.
        QVERIFY(f_->Picture2->children().indexOf(caixa) < f_->Picture2->children().indexOf(f_->PicMove));
        QVERIFY(f_->Picture2->children().indexOf(caixa) > f_->Picture2->children().indexOf(f_->Label9));
    }

    void aberturaNaCaixaZero_data() {
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<QString>("pedra");
        for (int pedrax : {0, 1}) {
            // A double, which stands, and a non-double, which lies down, in each style.
            QTest::newRow(qPrintable(QString("%1 66").arg(pedrax))) << pedrax << "66";
            QTest::newRow(qPrintable(QString("%1 41").arg(pedrax))) << pedrax << "41";
        }
    }

    void aberturaNaCaixaZero() {
        QFETCH(int, pedrax);
        QFETCH(QString, pedra);
        Mesa(pedrax);
        // Seat 2 holds the opening tile in slot 1 and two more in slots 2 and 3. Slot 0 is unused.
        j_.Mac2 = {"", pedra.toStdString(), "12", "13", "", "", "", "", ""};
        for (int i = 1; i <= 3; ++i) f_->MostraMacCostas(2, int16_t(i));
        // Plays seat 2's slot 1 as the opening. The flight ends in box 0, and the rack closes up.
        Lancar(j_, "mac2", 1, "");
        const bool deitada = pedra[0] != pedra[1];
        CaixaFigura* zero = f_->PicMatrisH.at(0);
        // (389, 305) is box 0's corner in pixels from Mesa(). The size follows the tile's
        // orientation.
        QCOMPARE(zero->geometry(), QRect(389, 305, deitada ? 56 : 29, deitada ? 29 : 56));
        QVERIFY(!zero->isHidden());
        // The opening tile's halves sit 10 twips right of a later tile's.
        ConfereMetades(0, pedra, deitada, 5);
        QVERIFY(f_->PicMove->isHidden());
        // The rack closed its gap: two tiles left, images 1 and 2 at their slots.
        QVERIFY(!f_->ImgMac2[1]->isHidden());
        QVERIFY(!f_->ImgMac2[2]->isHidden());
        QVERIFY(f_->ImgMac2[3]->isHidden());
        // The slots keep their places, 510 twips apart from 4215: 4215, 4725, 5235. Slot 3 is
        // simply hidden.
        for (int i = 1; i <= 3; ++i) QCOMPARE(f_->ImgMac2[i]->Left(), 4215.0 + 510 * (i - 1));
        // Both ends start from the opening box's corner.
        QCOMPARE(j_.TopA, int16_t(4575));
        QCOMPARE(j_.LeftB, int16_t(5835));
    }

    void oVooLevantaAPedraDoRackEAEsconde() {
        Mesa(0);
        j_.Mac3 = {"", "12", "13", "", "", "", "", "", ""};
        for (int i = 1; i <= 2; ++i) f_->MostraMacCostas(3, int16_t(i));
        FrentePrimeira(j_, "66");
        DesenhaPrimeira(j_, "66");
        // After "66", both ends are open on 6.
        j_.PontaA = j_.PontaB = 6;
        bool visto = false;
        // Zeroed, so the count covers only this flight.
        relogio_.bombeadas = 0;
        // In the flight's pumps the lifted back lies where the rack image was, then moves.
        auto* ouvinte = new QObject(f_.get());
        // A zero-delay timer fires at the first event processing, which happens inside the
        // flight's pumps. The listener is parented to the window, so the timer goes with it.
        QTimer::singleShot(0, ouvinte, [&] {
            visto = !f_->PicMove->isHidden() && f_->ImgMac3[2]->isHidden() &&
                    MesmaFigura(f_->PicMove->Picture(), Figura("ImgCostasW", 0));
        });
        // The hand's slot is emptied before the move, as a play leaves it.
        j_.Mac3[2] = "";
        MovePedra(j_, "mac3", 2, "B");
        QVERIFY(visto);
        QVERIFY(f_->PicMove->isHidden());
        // About a step short of the end's place: 14 steps of the fifteen.
        const double passo = std::floor((11070.0 - 5835) / 15);
        QCOMPARE(f_->PicMove->Left(), 11070 - 14 * passo);
    }

    void oPuloVoltaAoLugarComAFiguraDoNovoEstilo() {
        Mesa(0);
        j_.Nomes[1] = "Tavio";
        j_.Mac1 = {"", "12", "13", "", "", "", "", "", ""};
        for (int i = 1; i <= 2; ++i) f_->MostraMacCostas(1, int16_t(i));
        // The pixel position before the hop, which the tile must return to.
        const QPoint casa = f_->ImgMac1[1]->pos();
        // The options window, inside one of the hop's pumps, switches style and speed.
        auto* ouvinte = new QObject(f_.get());
        // Runs during the hop's pumps. It changes style and speed mid-animation.
        QTimer::singleShot(0, ouvinte, [this] {
            j_.Pedrax = 1;
            j_.BasePintas = 7;
            j_.Veloc = 6;
        });
        Pula(j_, 1);
        QCOMPARE(f_->ImgMac1[1]->pos(), casa);
        // Top is back at 6135 twips, the rack's row.
        QCOMPARE(f_->ImgMac1[1]->Top(), 6135.0);
        // Redrawn with the new style's back, index 1.
        QVERIFY(MesmaFigura(f_->ImgMac1[1]->Picture(), Figura("PedraW", 1)));
        QVERIFY(!f_->ImgMac1[1]->isHidden());
        QCOMPARE(f_->Label9->text(), QString("Tavio passou!"));
        // The pass sound is heard twice in one hop.
        QCOMPARE(som_.tocados, (std::vector<std::string>{"passou.wav", "passou.wav"}));
    }

    void asCaixasFicamNosArranjosEALimpezaAsTira() {
        Mesa(1);
        FrentePrimeira(j_, "12");
        DesenhaPrimeira(j_, "12");
        j_.PontaA = 1;
        j_.PontaB = 2;
        PoeNaMesa(j_, "13", "A");
        PoeNaMesa(j_, "24", "B");
        // Boxes 2 and 3 exist, and there is never a box 1.
        QCOMPARE(int(f_->PicMatrisH.count(2) + f_->PicMatrisH.count(3)), 2);
        QVERIFY(!f_->PicMatrisH.count(1));
        // Guarded pointers report when the widgets are actually freed.
        QPointer<CaixaFigura> caixa = f_->PicMatrisH.at(3);
        QPointer<CaixaFigura> metade = f_->ImgMatrisH2.at(3);
        f_->LimpaMesa();
        QVERIFY(!f_->PicMatrisH.count(2) && !f_->PicMatrisH.count(3));
        QVERIFY(!f_->ImgMatrisH1.count(2) && !f_->ImgMatrisH2.count(3));
        // Box 0 survives the clearing, because it belongs to the window.
        QVERIFY(f_->PicMatrisH.count(0));
        // The removed boxes are freed by deferred deletion, so posted deletes are flushed before
        // checking the guards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(caixa.isNull());
        QVERIFY(metade.isNull());
    }
};

QTEST_MAIN(TstMesa)
#include "tst_mesa.moc"
