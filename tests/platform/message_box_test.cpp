/*
 * Drives the message-box helpers through their test hooks instead of a user. QuandoAbrirCaixa
 * hands the opened box to a callback, which records its look into a CaixaVista and then clicks a
 * button or sends Escape. InterceptaMensagens replaces the box with a callback that sees the text
 * and gives the answer. MedeProximaCaixa records the geometry of the next box so that oversized
 * texts can be checked against the screen. Each hook is armed before the call that shows the box,
 * and that call returns the answer.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QKeyEvent>

#include "platform/app_info.h"
#include "platform/message_box.h"
#include "ui/support/caixa_medida.h"

namespace {

// Snapshot of an opened box, filled inside the hook and compared after the showing call returns.
// Captions are sorted so the order of the buttons in the box does not matter.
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
    QuandoAbrirCaixa([&vista, botao](QMessageBox* caixa) {
        // Overwrites the whole snapshot, so a reused CaixaVista keeps nothing from an earlier box.
        // The captions and the icon flag start empty and false and are filled below.
        vista = {caixa->windowTitle(), caixa->text(), caixa->textFormat(), caixa->icon(), caixa->standardButtons(),
                 {}, false};
        for (QAbstractButton* b : caixa->buttons()) {
            vista.legendas << b->text();
            vista.icones = vista.icones || !b->icon().isNull();
        }
        vista.legendas.sort();
        // NoButton stands for dismissing the box: an Escape key event goes straight to it, and the
        // question test expects that to read as No.
        if (botao == QMessageBox::NoButton) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(caixa, &esc);
        } else {
            // The requested button must be among the box's standard buttons, or button() has
            // nothing to click.
            caixa->button(botao)->click();
        }
    });
}

class MensagemTest : public testing::Test {
protected:
    void SetUp() override { DefineTituloAplicacao(QStringLiteral("Quorvane")); }
};

}  // namespace

TEST_F(MensagemTest, AnOkBoxHasTheTitleNoIconPlainTextAndOnlyOk) {
    CaixaVista vista;
    Responde(vista, QMessageBox::Ok);
    // The text mixes markup with a CR LF and a lone CR. The expected text keeps the tags
    // literally, since the format is plain, and turns each break into a single \n.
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
    // Escape on a box with only Yes and No is expected to answer false, just like an explicit No.
    for (const Caso c : {Caso{QMessageBox::Yes, true}, Caso{QMessageBox::No, false}, Caso{QMessageBox::NoButton, false}}) {
        CaixaVista vista;
        Responde(vista, c.botao);
        AvisosQt avisos;
        EXPECT_EQ(avisos.MsgBoxSimNao("Deseja sair do jogo?"), c.resposta);
        EXPECT_EQ(vista.botoes, QMessageBox::Yes | QMessageBox::No);
        // Captions carry & accelerators and are compared sorted.
        EXPECT_EQ(vista.legendas, (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim")}));
        EXPECT_FALSE(vista.icones);
        EXPECT_EQ(vista.icone, QMessageBox::NoIcon);
        EXPECT_EQ(vista.titulo, QStringLiteral("Quorvane"));
    }
}

TEST_F(MensagemTest, TheTestHookSeesUtf8TextAsDrawnAndAnswers) {
    std::vector<MensagemInterceptada> vistas;
    // While the interceptor is installed no real box opens, and its true return value is the
    // answer to a yes/no question. Passing an empty function removes it.
    InterceptaMensagens([&](const MensagemInterceptada& m) {
        vistas.push_back(m);
        return true;
    });
    AvisosQt avisos;
    // MsgBox takes UTF-8 bytes. The recorded text shows the accented letter decoded and CR LF
    // reduced to \n.
    avisos.MsgBox("Opções\r\nsalvas");
    EXPECT_TRUE(avisos.MsgBoxSimNao("Sim?"));
    InterceptaMensagens({});
    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[0].texto, QStringLiteral("Opções\nsalvas"));
    EXPECT_FALSE(vistas[0].simNao);
    EXPECT_EQ(vistas[0].titulo, QStringLiteral("Quorvane"));
    EXPECT_TRUE(vistas[1].simNao);
}

// Four texts too large for the screen, each shown as the matching kind of box. The box and every
// button must lie inside the available area, and the default button must be the Sim or OK caption.
TEST_F(MensagemTest, AHugeTextGivesABoxThatFitsTheScreenWithItsButtons) {
    QString palavras;
    while (palavras.size() < 10000) palavras += QStringLiteral("versão 3.4.0 ");
    QString linhas;
    for (int i = 0; i < 5000; ++i) linhas += QStringLiteral("linha %1\r\n").arg(i);
    QString misto;
    while (misto.size() < 16 * 1024) misto += QStringLiteral("!*!Link!*!x!*!") + QString(700, u'9') + QStringLiteral("\r\r");
    struct Caso { const char* nome; QString texto; bool simNao; };
    const Caso casos[] = {
        {"10,000 characters without a blank", QString(10000, u'9'), true},
        {"10,000 characters with blanks", palavras, true},
        {"5,000 lines", linhas, false},
        {"16 KiB of long lines and breaks", misto, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CaixaMedida medida;
        // A question is answered No, so its result must be false. The comma expression gives a
        // plain message a false result as well.
        MedeProximaCaixa(medida, c.simNao ? QMessageBox::No : QMessageBox::Ok);
        EXPECT_FALSE(c.simNao ? PerguntaSimNao(c.texto) : (MostraMensagem(c.texto), false));
        EXPECT_TRUE(medida.area.contains(medida.caixa)) << medida.caixa.height() << " px high";
        ASSERT_EQ(medida.botoes.size(), c.simNao ? 2 : 1);
        for (const QRect& b : medida.botoes) EXPECT_TRUE(medida.area.contains(b));
        EXPECT_EQ(medida.padrao, c.simNao ? QStringLiteral("&Sim") : QStringLiteral("OK"));
        // The box begins with the text's own beginning and shows that it goes on.
        EXPECT_TRUE(medida.texto.endsWith(QChar(0x2026)));
        // The first drawn line, with the continuation mark removed, must be a non-empty prefix of
        // the original text, so the cut keeps the beginning.
        const QString inicio = medida.texto.section(u'\n', 0, 0).remove(QChar(0x2026));
        EXPECT_FALSE(inicio.isEmpty());
        EXPECT_TRUE(c.texto.startsWith(inicio));
    }
}

TEST_F(MensagemTest, ATextThatFitsIsDrawnAsItIs) {
    QString longo;
    for (int i = 0; i < 12; ++i) longo += QStringLiteral("Tente novamente mais tarde ou faça o download no site. ");
    CaixaMedida medida;
    MedeProximaCaixa(medida, QMessageBox::Ok);
    // About 660 characters with word breaks fit on screen, so nothing is cut and only the two lone
    // CRs become \n.
    MostraMensagem(longo + QStringLiteral("\r\rFim"));
    EXPECT_EQ(medida.texto, longo + QStringLiteral("\n\nFim"));
    EXPECT_TRUE(medida.area.contains(medida.caixa));
}
