// The credits window: the version with its revision, closed by a click or by
// its five-second timer.
#include <QtTest>

#include "controls/controles.h"
#include "shell/frm_creditos.h"

class TstFrmCreditos : public QObject {
    Q_OBJECT

private slots:
    void janelaEVersao() {
        FrmCreditos c;
        QCOMPARE(c.size(), QSize(500, 160));
        QVERIFY(c.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(c.Label3->Caption(), QString("v 3.3.1"));
        QCOMPARE(c.Label3->pos(), QPoint(6540 / 15, 1440 / 15));
        QCOMPARE(c.Label3->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QCOMPARE(c.Timer1.interval(), 5000);
        QVERIFY(c.Timer1.isActive());
    }

    void oRelogioFecha() {
        FrmCreditos c;
        c.Timer1.start(10);   // its tick, without waiting the five seconds
        QCOMPARE(c.exec(), int(QDialog::Accepted));
        QVERIFY(!c.Timer1.isActive());
    }

    void umCliqueFecha() {
        FrmCreditos c;
        QTimer::singleShot(0, &c, [&] { QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(40, 40)); });
        QCOMPARE(c.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TstFrmCreditos)
#include "tst_frmcreditos.moc"
