// Every window the game waits on comes straight back when the window manager
// minimises it, and is then still open and answering: the new-game, rules,
// options, end-of-game, credits and about windows, and the message boxes.
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "game/jogo.h"
#include "platform/message_box.h"
#include "shell/frm_creditos.h"
#include "shell/frm_fim_de_jogo.h"
#include "shell/frm_novo_jogo.h"
#include "shell/frm_opc.h"
#include "shell/frm_regra.h"
#include "support/config_temporaria.h"
#include "support/quando_abrir.h"
#include "update/frmsobre.h"

namespace {

using Fabrica = std::function<std::unique_ptr<QWidget>(Jogo&, QWidget*)>;

// What the manager does to a window it minimises, as the window learns of it.
void Minimiza(QWidget* janela) { janela->setWindowState(janela->windowState() | Qt::WindowMinimized); }

}  // namespace

Q_DECLARE_METATYPE(Fabrica)

class TstMinimizar : public QObject {
    Q_OBJECT

private slots:
    void janelaVolta_data() {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::newRow("novo jogo") << Fabrica([](Jogo& j, QWidget* mesa) {
            return std::make_unique<FrmNovoJogo>(j, mesa);
        });
        QTest::newRow("regras") << Fabrica([](Jogo& j, QWidget* mesa) { return std::make_unique<FrmRegra>(j, mesa); });
        QTest::newRow("opcoes") << Fabrica([](Jogo& j, QWidget* mesa) {
            return std::make_unique<FrmOpc>(j, [](int, const std::string&) {}, mesa);
        });
        QTest::newRow("fim de jogo") << Fabrica([](Jogo&, QWidget* mesa) {
            return std::make_unique<FrmFimdeJogo>(mesa);
        });
        QTest::newRow("creditos") << Fabrica([](Jogo&, QWidget* mesa) { return std::make_unique<FrmCreditos>(mesa); });
        QTest::newRow("sobre") << Fabrica([](Jogo&, QWidget* mesa) { return std::make_unique<FrmSobre>(mesa); });
    }

    // Minimised twice in a row, it is back each time, shown and modal over the table.
    void janelaVolta() {
        QFETCH(Fabrica, fabrica);
        ConfigTemporaria config;
        Jogo j;
        QWidget mesa;
        mesa.resize(800, 600);
        mesa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mesa));
        auto janela = fabrica(j, &mesa);
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        for (int vez = 0; vez < 2; ++vez) {
            Minimiza(janela.get());
            QTRY_VERIFY(!janela->isMinimized());
            QVERIFY(janela->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), janela.get());
        }
    }

    // A box that the game is waiting on: minimised, it comes back, and its
    // answer still reaches the game.
    void caixaVolta_data() {
        QTest::addColumn<bool>("simNao");
        QTest::newRow("OK") << false;
        QTest::newRow("Sim/Não") << true;
    }
    void caixaVolta() {
        QFETCH(bool, simNao);
        QWidget mesa;
        mesa.resize(800, 600);
        mesa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mesa));
        bool voltou = false;
        QuandoAbrir<QMessageBox>([&voltou](QMessageBox* caixa) {
            Minimiza(caixa);
            QPointer<QMessageBox> guarda(caixa);
            auto* espera = new QTimer(caixa);
            QElapsedTimer desde;
            desde.start();
            QObject::connect(espera, &QTimer::timeout, caixa, [&voltou, guarda, desde] {
                voltou = !guarda->isMinimized() && guarda->isVisible();
                if (!voltou && desde.elapsed() < 5000) return;
                // Yes where it asks, OK otherwise: the default button.
                guarda->defaultButton()->click();
            });
            espera->start(10);
        });
        const bool sim = simNao ? PerguntaSimNao(QStringLiteral("Deseja atualizar agora?"), &mesa)
                                : (MostraMensagem(QStringLiteral("Tavio bateu.\r\rVai ganhar 1 pts"), &mesa), false);
        QVERIFY(voltou);
        QCOMPARE(sim, simNao);
    }
};

QTEST_MAIN(TstMinimizar)
#include "tst_minimizar.moc"
