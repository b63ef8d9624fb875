// The computers' racks, the scoreboard, the message line with its time-out and
// blink, and the end-of-hand reveal.
#include <QtTest>

#include "game/jogo.h"
#include "resources/arte.h"
#include "support/mesma_figura.h"
#include "support/servicos_falsos.h"
#include "table/form1.h"

namespace {

// Truncates each of the box's double coordinates to int, so a stray fraction shows up as a
// one-twip mismatch in the QRect comparisons below.
QRect Twips(const CaixaFigura* c) {
    return QRect(int(c->Left()), int(c->Top()), int(c->Width()), int(c->Height()));
}

}  // namespace

class TstPlacar : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    // Every Jogo built through Prepara shares this clock, so its counter carries over from test to
    // test; placarEmDecimalComPts resets it before counting.
    RelogioContado relogio_;

    // Style 0 gets BasePintas 0 and any other style gets 7; revelaPedraDeCimaColorida relies on
    // that offset. It can be called again after the form exists to switch style without redrawing.
    void Prepara(Jogo& j, int pedrax) {
        j.Pedrax = int16_t(pedrax);
        j.BasePintas = pedrax == 0 ? 0 : 7;
        j.s.relogio = &relogio_;
    }

private slots:
    // Sends user and system configuration lookups into the temporary directory, so settings
    // touched by the form never read or write the real home.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.filePath("home").toUtf8());
        qputenv("XDG_CONFIG_DIRS", config_.filePath("etc").toUtf8());
        // Fails the whole run early, with a readable message, if the tile pictures cannot be
        // loaded, instead of each test failing on a null picture.
        QVERIFY2(!Figura("PedraW", 0).isNull(), "the game's pictures are built beside the tests");
    }

    // Each row gives one style's lying and standing tile sizes; the rack positions checked below
    // are the same for both styles.
    void racksNosLugaresDosDoisEstilos_data() {
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<QSize>("deitada");   // twips
        QTest::addColumn<QSize>("emPe");
        QTest::newRow("marfim") << 0 << QSize(885, 495) << QSize(525, 915);
        QTest::newRow("coloridas") << 1 << QSize(870, 465) << QSize(480, 870);
    }

    void racksNosLugaresDosDoisEstilos() {
        QFETCH(int, pedrax);
        QFETCH(QSize, deitada);
        QFETCH(QSize, emPe);
        Jogo j;
        Prepara(j, pedrax);
        Form1 f(j);
        // Shows a face-down tile for seats 1 to 3 in all seven slots, so every rack image has a
        // position and picture to check.
        for (int i = 1; i <= 7; ++i)
            for (int quem = 1; quem <= 3; ++quem) f.MostraMacCostas(int16_t(quem), int16_t(i));
        // Seat 1 climbs 495 twips per slot (slot 7 at y 3165), seat 2 runs right 510 per slot
        // (slot 7 at x 7275), and seat 3 descends 495 per slot (slot 7 at y 6225).
        for (int i = 1; i <= 7; ++i) {
            QCOMPARE(Twips(f.ImgMac1[i]), QRect(QPoint(105, 6135 - 495 * (i - 1)), deitada));
            QCOMPARE(Twips(f.ImgMac2[i]), QRect(QPoint(4215 + 510 * (i - 1), 1095), emPe));
            QCOMPARE(Twips(f.ImgMac3[i]), QRect(QPoint(11070, 3255 + 495 * (i - 1)), deitada));
            QVERIFY(!f.ImgMac2[i]->isHidden());
        }
        // The side seats use the lying face and the top seat the standing face, both chosen by the
        // current style.
        QVERIFY(MesmaFigura(f.ImgMac1[1]->Picture(), Figura("PedraW", pedrax)));
        QVERIFY(MesmaFigura(f.ImgMac2[1]->Picture(), Figura("PedraH", pedrax)));
    }

    // A change of style redraws the occupied slots only, and shows or hides nothing.
    void exibeMacRedesenhaSoAsOcupadas() {
        // Slot 7 is hidden on purpose but still holds "66", to prove redrawing follows the hand
        // and not visibility.
        Jogo j;
        Prepara(j, 0);
        Form1 f(j);
        for (int i = 1; i <= 7; ++i) f.MostraMacCostas(3, int16_t(i));
        f.EscondeMac(3, 7);
        j.Mac3 = {"", "12", "", "34", "", "", "", "66", ""};
        // The style changes to 1 with no redraw, so any picture still in style 0 proves ExibeMac
        // skipped that slot.
        Prepara(j, 1);
        // Seats 0, 4 and -1 are out of range and must leave seat 3's pictures untouched.
        for (int quem : {0, 4, -1}) f.ExibeMac(int16_t(quem));
        QVERIFY(MesmaFigura(f.ImgMac3[1]->Picture(), Figura("PedraW", 0)));
        // Only the occupied slots (1, 3 and 7) are redrawn in style 1; empty slot 2 keeps its old
        // picture, and seat 1, never shown, stays without a picture.
        f.ExibeMac(3);
        QVERIFY(MesmaFigura(f.ImgMac3[1]->Picture(), Figura("PedraW", 1)));
        QVERIFY(MesmaFigura(f.ImgMac3[2]->Picture(), Figura("PedraW", 0)));
        QVERIFY(MesmaFigura(f.ImgMac3[7]->Picture(), Figura("PedraW", 1)));
        QVERIFY(f.ImgMac3[7]->isHidden());
        QVERIFY(!f.ImgMac3[2]->isHidden());
        QVERIFY(f.ImgMac1[1]->Picture().isNull());
    }

    // Scores are indexed 0 to 3 to match the four labels; the clock is reset so the count shows
    // exactly one pump per label written.
    void placarEmDecimalComPts() {
        Jogo j;
        Prepara(j, 0);
        Form1 f(j);
        j.Placar = {0, 12, 4, 100};
        relogio_.bombeadas = 0;
        f.ExibePlacar();
        const QStringList esperado{"0 pts", "12 pts", "4 pts", "100 pts"};
        for (int i = 0; i < 4; ++i) QCOMPARE(f.LbPontos[i]->text(), esperado[i]);
        QCOMPARE(relogio_.bombeadas, 4);
    }

    // Markup in a player name must stay literal, so the label's format is plain text; naming a
    // player also shows that player's score label.
    void nomeComMarcacaoApareceComoDigitado() {
        Jogo j;
        Form1 f(j);
        f.MostraJogador(0, "<b>x</b>");
        QCOMPARE(f.LbPlayer[0]->text(), QString("<b>x</b>"));
        QCOMPARE(f.LbPlayer[0]->textFormat(), Qt::PlainText);
        QVERIFY(!f.LbPontos[0]->isHidden());
    }

    void habilitaJogNaoMudaVisibilidadeNemAcinzenta() {
        Jogo j;
        Prepara(j, 0);
        Form1 f(j);
        // Only hand slots 1 and 2 hold tiles, so after drawing them slots 3 to 7 stay hidden.
        j.Jog = {"", "12", "34", "", "", "", "", "", ""};
        f.ExibeJog(1);
        f.ExibeJog(2);
        // A picture taken before disabling is compared after it, to prove the disabled tiles are
        // not greyed out.
        const QImage antes = f.PicJog[1]->grab().toImage();
        f.HabilitaJog(false);
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(!f.PicJog[i]->isEnabled());
            QCOMPARE(f.PicJog[i]->isHidden(), i > 2);
        }
        QVERIFY(!f.Label2->isEnabled());
        QCOMPARE(f.PicJog[1]->grab().toImage(), antes);
        f.HabilitaJog(true);
        QVERIFY(f.PicJog[7]->isEnabled());
        QVERIFY(f.Label2->isEnabled());
    }

    // The message line uses two labels; the time-out hides and clears both and stops the timer.
    void tempoDaMensagem() {
        Jogo j;
        Form1 f(j);
        QVERIFY(f.TimerMsg.isActive());   // running from the start

        f.mensagem("Tavio passou!", 900);
        QCOMPARE(f.TimerMsg.interval(), 900);
        QVERIFY(!f.Label9->isHidden() && !f.Label10->isHidden());
        QCOMPARE(f.Label10->text(), QString("Tavio passou!"));

        // A message without a time-out keeps the running one.
        f.mensagem("Clique em 'Passar a vez'", 0);
        QCOMPARE(f.Label9->text(), QString("Clique em 'Passar a vez'"));
        QVERIFY(f.TimerMsg.isActive());
        QCOMPARE(f.TimerMsg.interval(), 900);
        // Calls the time-out slot directly instead of waiting for the timer.
        f.TimerMsg_Timer();
        QVERIFY(f.Label9->isHidden() && f.Label10->isHidden());
        QCOMPARE(f.Label9->text(), QString());
        QCOMPARE(f.Label10->text(), QString());
        QVERIFY(!f.TimerMsg.isActive());

        // An empty message with no time-out still shows the line, but the stopped timer is not
        // started again.
        f.mensagem("", 0);
        QVERIFY(!f.Label9->isHidden());
        QCOMPARE(f.Label9->text(), QString());
        QVERIFY(!f.TimerMsg.isActive());
    }

    // If the countdown had kept running after the 150 ms wait, only about 1050 ms would be left;
    // more than 1100 means the second message restarted it.
    void segundaMensagemComTempoRecomeca() {
        Jogo j;
        Form1 f(j);
        f.mensagem("Jogada inválida", 1200);
        QTest::qWait(150);
        f.mensagem("Jogada inválida", 1200);
        QVERIFY(f.TimerMsg.remainingTime() > 1100);
    }

    // Here the event loop runs for real; QTRY_VERIFY keeps processing events until the 30 ms timer
    // fires and hides the line.
    void tempoRealEsconde() {
        Jogo j;
        Form1 f(j);
        f.mensagem("curta", 30);
        QTRY_VERIFY(f.Label9->isHidden());
        QCOMPARE(f.Label9->text(), QString());
    }

    // Each 250 ms tick flips the line, hiding then showing it, so four ticks leave it visible.
    // Calling PiscaMensagem again at tick 2 must not reset the count, or the timer would still be
    // running after the fourth tick.
    void piscaQuatroVezesETerminaVisivel() {
        Jogo j;
        Form1 f(j);
        f.mensagem("Clique em 'Passar a vez'", 0);
        f.PiscaMensagem();
        QVERIFY(f.TimerPisca.isActive());
        QCOMPARE(f.TimerPisca.interval(), 250);
        const bool escondida[] = {true, false, true, false};
        for (int tick = 0; tick < 4; ++tick) {
            if (tick == 2) f.PiscaMensagem();   // enabling it again changes nothing
            QVERIFY(f.TimerPisca.isActive());
            f.TimerPisca_Timer();
            QCOMPARE(f.Label9->isHidden(), escondida[tick]);
            QCOMPARE(f.Label10->isHidden(), escondida[tick]);
        }
        QVERIFY(!f.TimerPisca.isActive());
        QCOMPARE(f.ContaPisca, int16_t(0));
        QCOMPARE(f.Label9->text(), QString("Clique em 'Passar a vez'"));
    }

    // The line was already cleared by the time-out, yet blinking still ends with both labels
    // shown, empty. QTRY waits for real 250 ms ticks.
    void piscaSobreLinhaApagadaTerminaVisivelEVazia() {
        Jogo j;
        Form1 f(j);
        f.mensagem("x", 500);
        f.TimerMsg_Timer();
        f.PiscaMensagem();
        QTRY_VERIFY(!f.TimerPisca.isActive());
        QVERIFY(!f.Label9->isHidden() && !f.Label10->isHidden());
        QCOMPARE(f.Label9->text(), QString());
    }

    void revelaAsPedrasSobreOsRacks() {
        Jogo j;
        Prepara(j, 0);
        Form1 f(j);
        // Seat 1 holds two tiles and seat 3 three. Reveal tiles are numbered 1 to 5 in seat order
        // and then slot order, and index 0 is the template.
        j.Mac1 = {"", "12", "03", "", "", "", "", "", ""};
        j.Mac3 = {"", "45", "66", "10", "", "", "", "", ""};
        for (int i = 1; i <= 3; ++i) {
            f.MostraMacCostas(1, int16_t(i));
            f.MostraMacCostas(3, int16_t(i));
        }
        f.MostraPedrasMac();
        QCOMPARE(int(f.PicM.size()), 6);   // elements 1 to 5 and the template
        const std::pair<CaixaFigura*, int> sobre[] = {
            {f.ImgMac1[1], 1}, {f.ImgMac1[2], 2}, {f.ImgMac3[1], 3}, {f.ImgMac3[2], 4}, {f.ImgMac3[3], 5}};
        // Each revealed face sits exactly on its rack slot and must be stacked between that slot's
        // image and the dragged copy inside Picture2.
        for (auto [rack, k] : sobre) {
            QCOMPARE(f.PicM[k]->Left(), rack->Left());
            QCOMPARE(f.PicM[k]->Top(), rack->Top());
            QVERIFY(!f.PicM[k]->isHidden() && !rack->isHidden());
            QVERIFY(MesmaFigura(f.PicM[k]->Picture(), Figura("PedraWR", 0)));
            // Above its rack image, below the floating copy.
            const auto filhos = f.Picture2->children();
            QVERIFY(filhos.indexOf(f.PicM[k]) > filhos.indexOf(rack));
            QVERIFY(filhos.indexOf(f.PicM[k]) < filhos.indexOf(f.PicMover));
        }
        // "10" is shown as the hand stores it, first half on the left.
        QVERIFY(MesmaFigura(f.ImgM1[5]->Picture(), Figura("ImgW", 1)));
        QVERIFY(MesmaFigura(f.ImgM2[5]->Picture(), Figura("ImgW", 0)));
        QCOMPARE(QPointF(f.ImgM1[5]->Left(), f.ImgM1[5]->Top()), QPointF(75, 105));
        QCOMPARE(QPointF(f.ImgM2[5]->Left(), f.ImgM2[5]->Top()), QPointF(465, 105));
    }

    // Style 1 makes BasePintas 7, so the halves of "25" use pictures 2+7=9 and 5+7=12, and the top
    // seat's face is PedraHR at index pedrax+2=3.
    void revelaPedraDeCimaColorida() {
        Jogo j;
        Prepara(j, 1);
        Form1 f(j);
        j.Mac2 = {"", "", "", "", "", "", "", "", ""};
        j.Mac2[1] = "25";
        f.MostraMacCostas(2, 1);
        f.MostraPedrasMac();
        QVERIFY(MesmaFigura(f.PicM[1]->Picture(), Figura("PedraHR", 3)));
        QVERIFY(MesmaFigura(f.ImgM1[1]->Picture(), Figura("imgh", 9)));
        QVERIFY(MesmaFigura(f.ImgM2[1]->Picture(), Figura("imgh", 12)));
        // (Top, Left) (75, 75) and (450, 75).
        QCOMPARE(QPointF(f.ImgM1[1]->Left(), f.ImgM1[1]->Top()), QPointF(75, 75));
        QCOMPARE(QPointF(f.ImgM2[1]->Left(), f.ImgM2[1]->Top()), QPointF(75, 450));
        // The reveal sits on seat 2's slot 1, whose place was checked in the rack test (4215,
        // 1095).
        QCOMPARE(f.PicM[1]->Left(), 4215.0);
        QCOMPARE(f.PicM[1]->Top(), 1095.0);
    }

    // (Left, Top) of each half inside the revealed face, per seat and style.
    void metadesReveladasPorAssentoEEstilo_data() {
        QTest::addColumn<int>("quem");
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<QPointF>("primeira");
        QTest::addColumn<QPointF>("segunda");
        QTest::newRow("lado marfim") << 1 << 0 << QPointF(75, 105) << QPointF(465, 105);
        QTest::newRow("lado colorida") << 3 << 1 << QPointF(75, 75) << QPointF(465, 75);
        QTest::newRow("cima marfim") << 2 << 0 << QPointF(105, 105) << QPointF(105, 480);
        QTest::newRow("cima colorida") << 2 << 1 << QPointF(75, 75) << QPointF(75, 450);
    }

    // Only slot 4 is filled and no face-down tile was shown, so the single reveal becomes PicM[1]
    // and still goes to slot 4's place.
    void metadesReveladasPorAssentoEEstilo() {
        QFETCH(int, quem);
        QFETCH(int, pedrax);
        QFETCH(QPointF, primeira);
        QFETCH(QPointF, segunda);
        Jogo j;
        Prepara(j, pedrax);
        Form1 f(j);
        j.MaoDe(quem)[4] = "36";
        f.MostraPedrasMac();
        QCOMPARE(QPointF(f.ImgM1[1]->Left(), f.ImgM1[1]->Top()), primeira);
        QCOMPARE(QPointF(f.ImgM2[1]->Left(), f.ImgM2[1]->Top()), segunda);
        const CaixaFigura* rack = (quem == 1 ? f.ImgMac1 : quem == 2 ? f.ImgMac2 : f.ImgMac3)[4];
        QCOMPARE(QPointF(f.PicM[1]->Left(), f.PicM[1]->Top()), QPointF(rack->Left(), rack->Top()));
        const QString face = quem == 2 ? "PedraHR" : "PedraWR";
        QVERIFY(MesmaFigura(f.PicM[1]->Picture(), Figura(face, quem == 2 ? pedrax + 2 : pedrax)));
    }

    // Revealing twice must drop the first reveal tiles; the deferred deletes are flushed so the
    // QPointer can confirm the old box was destroyed, and the list is back to the template plus
    // one.
    void revelarDeNovoNaoEmpilha() {
        Jogo j;
        Prepara(j, 0);
        Form1 f(j);
        j.Mac1[1] = "12";
        f.MostraPedrasMac();
        CaixaFigura* primeira = f.PicM[1];
        QPointer<CaixaFigura> vigia(primeira);
        f.MostraPedrasMac();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vigia.isNull());
        QCOMPARE(int(f.PicM.size()), 2);
    }
};

QTEST_MAIN(TstPlacar)
#include "tst_placar.moc"
