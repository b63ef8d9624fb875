// A window centred before the window manager told its frame: centred again,
// frame and all, once the frame is told, unless it was moved meanwhile; told
// open only once the manager has carried the move out. The test stands in for
// the X server's reports.
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include "controls/centraliza.h"
#include "platform/eventos.h"
#include "support/linhas_de_eventos.h"

namespace {

QStringList& Linhas() { return LinhasDeEventos(); }

const QString kAberta = QStringLiteral("janela aberta: Janela de teste");

// Whether the window has been told open, after a paint of its own: a window
// whose line is not held is told by then.
bool ContadaAberta(QWidget& janela) {
    janela.repaint();
    QCoreApplication::processEvents();
    return Linhas().contains(kAberta);
}

// A window placed as if frameless, its frame not yet told.
struct JanelaSemMoldura {
    JanelaSemMoldura() {
        janela.setWindowTitle(QStringLiteral("Janela de teste"));
        janela.setFixedSize(300, 200);
        CentralizaForm(janela, QMargins());
        centra = new CentraQuandoAMolduraChegar(janela);
        janela.show();
    }
    QWidget janela;
    QPointer<CentraQuandoAMolduraChegar> centra;
};

}  // namespace

class TstCentraliza : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        GuardaLinhasDeEventos();
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.eventos.debug=true"));
        InstalaRelatoDeEventos();
    }
    void init() { Linhas().clear(); }

    // The frame told late: the window moves to where it is centred frame and
    // all, and is told open once the server has it there, not before, nor
    // when it stands anywhere else.
    void centradaDeNovoQuandoAMolduraChega() {
        JanelaSemMoldura t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.janela));
        QVERIFY2(!ContadaAberta(t.janela), "told open before its frame was told");

        const QMargins moldura(1, 20, 1, 1);
        const QPoint alvo = CantoCentrado(t.janela.size(), moldura);
        t.centra->MolduraChegou(moldura);
        QCOMPARE(t.janela.geometry().topLeft(), alvo);
        t.centra->MolduraChegou(moldura);   // told again while on its way
        t.centra->JanelaEsta(alvo - QPoint(0, 10));   // where it stood before
        QVERIFY2(!ContadaAberta(t.janela), "told open before it stood in its place");

        t.centra->JanelaEsta(alvo);
        QTRY_VERIFY(Linhas().contains(kAberta));
        QCOMPARE(Linhas().count(kAberta), 1);
        QTRY_VERIFY(t.centra.isNull());
        QCOMPARE(t.janela.geometry().topLeft(), alvo);
    }

    // A frame that changes while the window is on its way: the last one counts.
    void outraMolduraNoCaminho() {
        JanelaSemMoldura t;
        const QPoint primeiro = CantoCentrado(t.janela.size(), QMargins(1, 20, 1, 1));
        const QPoint segundo = CantoCentrado(t.janela.size(), QMargins(4, 30, 4, 4));
        t.centra->MolduraChegou(QMargins(1, 20, 1, 1));
        t.centra->MolduraChegou(QMargins(4, 30, 4, 4));
        QCOMPARE(t.janela.geometry().topLeft(), segundo);
        t.centra->JanelaEsta(primeiro);
        QVERIFY(!t.centra.isNull());
        t.centra->JanelaEsta(segundo);
        QTRY_VERIFY(t.centra.isNull());
        QTRY_VERIFY(Linhas().contains(kAberta));
    }

    // Nothing to move: a frame that changes nothing, a window the user moved
    // before the frame came, a window hidden first, and a window centred anew.
    // It stays where it is, and is told open (or closed) as any other.
    void deixadaOndeEsta_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("moldura vazia") << "vazia";
        QTest::newRow("movida pelo usuario") << "movida";
        QTest::newRow("escondida") << "escondida";
        QTest::newRow("centrada de novo") << "de novo";
    }
    void deixadaOndeEsta() {
        QFETCH(QString, caso);
        JanelaSemMoldura t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.janela));
        const QMargins moldura = caso == "vazia" ? QMargins() : QMargins(1, 20, 1, 1);
        if (caso == "movida") t.janela.move(t.janela.pos() + QPoint(40, 30));
        if (caso == "escondida") t.janela.hide();
        if (caso == "de novo") CentralizaForm(t.janela);   // offscreen: no frame, told at once
        const QPoint antes = t.janela.geometry().topLeft();
        if (t.centra) t.centra->MolduraChegou(moldura);
        QCOMPARE(t.janela.geometry().topLeft(), antes);
        QTRY_VERIFY(t.centra.isNull());
        if (caso == "escondida") {
            t.janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&t.janela));
        }
        QVERIFY2(ContadaAberta(t.janela), qPrintable(Linhas().join(QLatin1Char('|'))));
    }
};

int main(int argc, char** argv) {
    qunsetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_CONF");
    QApplication app(argc, argv);
    TstCentraliza teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_centraliza.moc"
