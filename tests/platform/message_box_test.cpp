#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>

#include "platform/app_info.h"
#include "platform/message_box.h"

namespace {

struct CaixaVista {
    QString titulo, texto;
    Qt::TextFormat formato = Qt::AutoText;
    QMessageBox::Icon icone = QMessageBox::Information;
    QMessageBox::StandardButtons botoes;
    QStringList legendas;   // the buttons' captions, sorted
    bool icones = false;    // any button carries an icon
};

// Waits for the box to open, notes how it looks, then answers it with the
// given button (or Escape when the button is NoButton).
void Responde(CaixaVista& vista, QMessageBox::StandardButton botao) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, &vista, botao] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa) return;
        timer->stop();
        timer->deleteLater();
        vista = {caixa->windowTitle(), caixa->text(), caixa->textFormat(), caixa->icon(), caixa->standardButtons(),
                 {}, false};
        for (QAbstractButton* b : caixa->buttons()) {
            vista.legendas << b->text();
            vista.icones = vista.icones || !b->icon().isNull();
        }
        vista.legendas.sort();
        if (botao == QMessageBox::NoButton) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(caixa, &esc);
        } else {
            caixa->button(botao)->click();
        }
    });
    timer->start();
}

class MensagemTest : public testing::Test {
protected:
    void SetUp() override { DefineTituloAplicacao(QStringLiteral("Quorvane")); }
};

}  // namespace

TEST_F(MensagemTest, AnOkBoxHasTheTitleNoIconPlainTextAndOnlyOk) {
    CaixaVista vista;
    Responde(vista, QMessageBox::Ok);
    MostraMensagem(QStringLiteral("<b>Tavio</b> venceu!\r\nPontos: 4\rFim"));
    EXPECT_EQ(vista.titulo, QStringLiteral("Quorvane"));
    EXPECT_EQ(vista.texto, QStringLiteral("<b>Tavio</b> venceu!\nPontos: 4\nFim"));
    EXPECT_EQ(vista.formato, Qt::PlainText);
    EXPECT_EQ(vista.icone, QMessageBox::NoIcon);
    EXPECT_EQ(vista.botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(vista.legendas, QStringList{QStringLiteral("OK")});
    EXPECT_FALSE(vista.icones);
}

TEST_F(MensagemTest, AQuestionAnswersYesNoAndEscapeAsNo) {
    struct Caso { QMessageBox::StandardButton botao; bool resposta; };
    for (const Caso c : {Caso{QMessageBox::Yes, true}, Caso{QMessageBox::No, false}, Caso{QMessageBox::NoButton, false}}) {
        CaixaVista vista;
        Responde(vista, c.botao);
        AvisosQt avisos;
        EXPECT_EQ(avisos.MsgBoxSimNao("Deseja sair do jogo?"), c.resposta);
        EXPECT_EQ(vista.botoes, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(vista.legendas, (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim")}));
        EXPECT_FALSE(vista.icones);
        EXPECT_EQ(vista.icone, QMessageBox::NoIcon);
        EXPECT_EQ(vista.titulo, QStringLiteral("Quorvane"));
    }
}

TEST_F(MensagemTest, TheTestHookSeesUtf8TextAsDrawnAndAnswers) {
    std::vector<MensagemInterceptada> vistas;
    InterceptaMensagens([&](const MensagemInterceptada& m) {
        vistas.push_back(m);
        return true;
    });
    AvisosQt avisos;
    avisos.MsgBox("Opções\r\nsalvas");
    EXPECT_TRUE(avisos.MsgBoxSimNao("Sim?"));
    InterceptaMensagens({});
    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[0].texto, QStringLiteral("Opções\nsalvas"));
    EXPECT_FALSE(vistas[0].simNao);
    EXPECT_EQ(vistas[0].titulo, QStringLiteral("Quorvane"));
    EXPECT_TRUE(vistas[1].simNao);
}
