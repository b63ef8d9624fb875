// The event lines the real-window tests wait for: off unless the logging rules
// turn them on, nothing built while off, and each line written when on.
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <csignal>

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

    // The expression a test asks the program to stop after: one line of the
    // file, matched anywhere in the line unless anchored; nothing, or nothing
    // valid, stops nothing.
    void paraAposALinha_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<bool>("para");
        QTest::newRow("sem pedido") << "mesa: caixa 2" << "" << false;
        QTest::newRow("só o fim de linha") << "mesa: caixa 2" << "\n" << false;
        QTest::newRow("igual") << "mesa: caixa 2" << "^mesa: caixa 2$" << true;
        QTest::newRow("com o fim de linha do arquivo") << "mesa: caixa 2" << "^mesa: caixa 2$\n" << true;
        QTest::newRow("com CR LF") << "mesa: caixa 2" << "^mesa: caixa 2$\r\n" << true;
        QTest::newRow("outra") << "mesa: caixa 12" << "^mesa: caixa 2$" << false;
        QTest::newRow("no meio, com o espaço do começo") << "mensagem: Rui passou!" << " passou!$" << true;
        QTest::newRow("acentos") << "mensagem: Jogada inválida" << "^mensagem: Jogada inválida$" << true;
        QTest::newRow("classe") << "mac1: casa 5" << "^mac1: casa [3-7]$" << true;
        QTest::newRow("inválida") << "mac1: casa 5" << "^mac1: casa [3-7$" << false;
    }
    void paraAposALinha() {
        QFETCH(QString, linha);
        QFETCH(QString, pedido);
        QFETCH(bool, para);
        if (QTest::currentDataTag() == QByteArray("inválida"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QUORVANE_EVENTOS_PARA: "));
        QCOMPARE(ParaApos(linha, pedido), para);
    }

    // A program that writes lines stands still right after the one asked for,
    // with it written and nothing after it; let go with the file emptied, it
    // writes the rest and stops no more.
    void paraDeVerdade() {
        QTemporaryDir pasta;
        const QString pedido = pasta.filePath(QStringLiteral("para"));
        const auto escreve = [&](const QByteArray& texto) {
            QFile f(pedido);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto);
        };
        escreve("^mesa: caixa 2$\n");
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QUORVANE_EVENTOS_PARA"), pedido);
        ambiente.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.eventos.debug=true"));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        filho.setProcessEnvironment(ambiente);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--escreve-linhas")});
        QVERIFY(filho.waitForStarted());
        const auto parado = [&] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(filho.processId()));
            if (!stat.open(QIODevice::ReadOnly)) return false;
            const QByteArray texto = stat.readAll();
            return texto.mid(texto.lastIndexOf(')') + 2, 1) == "T";
        };
        QTRY_VERIFY_WITH_TIMEOUT(parado(), 60000);
        filho.waitForReadyRead(1000);
        const QString antes = QString::fromUtf8(filho.readAllStandardError());
        QVERIFY2(antes.endsWith(QStringLiteral("quorvane.eventos: mesa: caixa 2\n")), qPrintable(antes));
        QVERIFY2(!antes.contains(QStringLiteral("caixa 3")), qPrintable(antes));
        escreve("");
        ::kill(filho.processId(), SIGCONT);
        QVERIFY(filho.waitForFinished(60000));
        QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
        QCOMPARE(filho.exitCode(), 0);
        const QStringList depois = QString::fromUtf8(filho.readAllStandardError()).split(u'\n');
        QCOMPARE(depois.filter(QRegularExpression("^quorvane.eventos: ")),
                 (QStringList{"quorvane.eventos: mesa: caixa 3", "quorvane.eventos: mesa: caixa 2"}));
    }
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

// The child of paraDeVerdade: four lines, the second written twice.
int EscreveLinhas(int argc, char** argv) {
    QApplication app(argc, argv);
    for (const char* linha : {"mesa: caixa 1", "mesa: caixa 2", "mesa: caixa 3", "mesa: caixa 2"})
        RelataEvento(QString::fromUtf8(linha));
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == "--escreve-linhas") return EscreveLinhas(argc, argv);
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
