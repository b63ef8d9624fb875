// The event lines the real-window tests wait for: off unless the logging rules
// turn them on, nothing built while off, and each line written when on.
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>

#include "platform/eventos.h"
#include "platform/message_box.h"
#include "resources/arte.h"
#include "shell/frm_opc.h"
#include "support/linhas_de_eventos.h"
#include "support/mesa_de_teste.h"
#include "support/quando_abrir.h"

namespace {

QStringList& Linhas() { return LinhasDeEventos(); }

}  // namespace

class TstEventos : public QObject {
    Q_OBJECT

    // What each of the table's operations that a test waits for writes, and
    // a step of the options window's speed bar (its first value untold).
    void Operacoes(MesaDeTeste<>& m) {
        Form1& f = m.f();
        f.mensagem("Jogada inválida", 1200);
        f.ApagaMensagem();
        f.ApagaMensagem();   // nothing shown: nothing told
        f.HabilitaJog(false);
        f.HabilitaJog(true);
        f.HabilitaMontao(true);
        f.CriaMontao(3);
        f.EscondeMontao(3);
        f.MostraMacCostas(2, 5);
        m.j.Jog[4] = "36";
        f.ExibeJog(4);
        f.LevantaMac(1, 2);
        f.MostraCaixaMesa(0);
        m.j.Veloc = 15;
        FrmOpc opcoes(m.j, nullptr);
        opcoes.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }

private slots:
    void initTestCase() {
        QVERIFY2(!Figura("PedraW", 0).isNull(), "the game's pictures are built beside the tests");
        GuardaLinhasDeEventos();
    }
    void init() { Linhas().clear(); }
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void desligadaPorOmissao() {
        QVERIFY(!lcEventos().isDebugEnabled());
        bool construida = false;
        Relata([&] {
            construida = true;
            return QString();
        });
        QVERIFY2(!construida, "a line built while the category is off");
        InstalaRelatoDeEventos();
        MesaDeTeste<> m(1);
        Operacoes(m);
        QWidget janela;
        janela.setWindowTitle(QStringLiteral("Janela de teste"));
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(Linhas(), QStringList());
    }

    void ligadaPelasRegras() {
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.eventos.debug=true"));
        QVERIFY(lcEventos().isDebugEnabled());
        MesaDeTeste<> m(1);
        Operacoes(m);
        QCOMPARE(Linhas(), (QStringList{
                               "mensagem: Jogada inválida",
                               "mensagem apagada",
                               "vez: computador",
                               "vez: jogador",
                               "montao: habilitado",
                               "montao: 3 pousou",
                               "mac2: casa 5",
                               "jogador: casa 4 36",
                               "levanta: mac1 casa 2",
                               "mesa: caixa 0",
                               "velocidade: 16",
                           }));
    }

    // A window is told open once painted and closed when hidden; a message box
    // by its text, on one line, and the button that closed it.
    void janelasECaixas() {
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.eventos.debug=true"));
        InstalaRelatoDeEventos();
        QWidget janela;
        janela.setWindowTitle(QStringLiteral("Janela de teste"));
        janela.show();
        QTRY_COMPARE(Linhas(), QStringList{"janela aberta: Janela de teste"});
        janela.hide();
        QCOMPARE(Linhas().last(), QStringLiteral("janela fechada: Janela de teste"));

        Linhas().clear();
        QuandoAbrir<QMessageBox>([](QMessageBox* caixa) {
            // Answered once drawn (or after a while, for the comparison below to tell).
            (void)QTest::qWaitFor([] { return !Linhas().isEmpty(); }, 5000);
            caixa->button(QMessageBox::No)->click();
        });
        QVERIFY(!PerguntaSimNao(QStringLiteral("Uma\r\nduas?")));
        QCOMPARE(Linhas(), (QStringList{"caixa: Uma\\nduas?", "caixa fechada: &Não"}));
    }
};

int main(int argc, char** argv) {
    // The category's own default, whatever this shell's rules.
    qunsetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_CONF");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", config.filePath(QStringLiteral("etc")).toUtf8());
    QApplication app(argc, argv);
    TstEventos teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_eventos.moc"
