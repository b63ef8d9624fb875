// The splash: the version, the two seconds through the game's clock, the work
// done while it shows, and that nothing closes it early.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <thread>

#include "controls/controles.h"
#include "shell/frm_splash.h"
#include "support/servicos_falsos.h"

class TstFrmSplash : public QObject {
    Q_OBJECT

private slots:
    void textoDaVersao_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revisao");
        QTest::addColumn<bool>("sempre");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("esta versão") << 3 << 3 << 1 << false << "v 3.3.1";
        QTest::newRow("revisão 0") << 3 << 3 << 0 << false << "v 3.3";
        QTest::newRow("revisão 0, sempre") << 3 << 3 << 0 << true << "v 3.3.0";
        QTest::newRow("dois dígitos") << 4 << 12 << 10 << false << "v 4.12.10";
    }
    void textoDaVersao() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revisao);
        QFETCH(bool, sempre);
        QFETCH(QString, esperado);
        QCOMPARE(TextoVersao(Versao{major, minor, revisao}, sempre), esperado);
    }

    void janelaEVersao() {
        RelogioContado relogio;
        FrmSplash s(relogio);
        QCOMPARE(s.size(), QSize(500, 160));
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s.Label3->Caption(), QString("v 3.3.1"));
        QCOMPARE(s.Label3->pos(), QPoint(6570 / 15, 1455 / 15));
        QCOMPARE(s.Label3->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        // Sized to its text, and inside the window.
        QCOMPARE(s.Label3->size(), s.Label3->sizeHint());
        QVERIFY(s.rect().contains(s.Label3->geometry()));
        // Centred on the screen.
        const QRect tela = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(s.pos(), QPoint((tela.width() - 500) / 2, (tela.height() - 160) / 2));
    }

    // Shown modally: drawn, one pump, then two seconds through the clock with
    // nothing pumped, and it closes itself.
    void doisSegundosPeloRelogio() {
        RelogioContado relogio;
        FrmSplash s(relogio);
        QCOMPARE(s.exec(), int(QDialog::Accepted));
        QCOMPARE(relogio.bombeadas, 1);
        QCOMPARE(relogio.duracoes, std::vector<int>{2000});
        QVERIFY(!s.isVisible());
    }

    // The table's controls are built while the splash shows: after it is drawn
    // and pumped once, and their time counts toward the two seconds, which run
    // from its first paint. Whatever the machine's speed, the time the splash
    // takes off lies between the work's own time and all the time since exec(),
    // so the pause is bounded on both sides without timing the test itself.
    void trabalhoDuranteOSplash() {
        RelogioContado relogio;
        FrmSplash s(relogio);
        bool visivel = false;
        int bombeadasAntes = -1;
        size_t pausasAntes = 99;
        qint64 trabalho = -1;
        s.Enquanto = [&] {
            QElapsedTimer t;
            t.start();
            visivel = s.isVisible();
            bombeadasAntes = relogio.bombeadas;
            pausasAntes = relogio.duracoes.size();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            trabalho = t.elapsed();
        };
        // A splash made a while before it shows: that while must not count.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QElapsedTimer desdeOExec;
        desdeOExec.start();
        s.exec();
        const qint64 tudo = desdeOExec.elapsed();
        QVERIFY(visivel);
        QCOMPARE(bombeadasAntes, 1);
        QCOMPARE(pausasAntes, size_t(0));
        QCOMPARE(relogio.duracoes.size(), size_t(1));
        const qint64 pausa = relogio.duracoes[0];
        const QString medidas = QString("pause %1 ms, work %2 ms, since exec %3 ms").arg(pausa).arg(trabalho).arg(tudo);
        QVERIFY2(trabalho >= 300, qPrintable(medidas));
        QVERIFY2(pausa <= std::max<qint64>(0, 2000 - trabalho), qPrintable(medidas));
        QVERIFY2(pausa >= std::max<qint64>(0, 2000 - tudo), qPrintable(medidas));
    }

    // Escape and the window manager's close do not cut the two seconds short.
    void nadaOFechaAntes() {
        RelogioContado relogio;
        FrmSplash s(relogio);
        s.Enquanto = [&] {
            QTest::keyClick(&s, Qt::Key_Escape);
            s.close();
            QCoreApplication::processEvents();
            QVERIFY(s.isVisible());
        };
        QCOMPARE(s.exec(), int(QDialog::Accepted));
        QCOMPARE(relogio.duracoes.size(), size_t(1));
    }
};

QTEST_MAIN(TstFrmSplash)
#include "tst_frmsplash.moc"
