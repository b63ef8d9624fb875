#include "platform/message_box.h"

#include <QApplication>
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

#include "platform/app_info.h"

namespace {

std::function<bool(const MensagemInterceptada&)>& Interceptador() {
    static std::function<bool(const MensagemInterceptada&)> f;
    return f;
}

// The text keeps its CRs everywhere else; only the box draws them as breaks.
QString TextoDesenhado(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

bool Mostra(const QString& texto, QWidget* pai, bool simNao) {
    const MensagemInterceptada m{TituloAplicacao(), TextoDesenhado(texto), simNao};
    if (auto& f = Interceptador()) return f(m);

    QMessageBox caixa(pai ? pai : QApplication::activeWindow());
    caixa.setWindowTitle(m.titulo);
    caixa.setIcon(QMessageBox::NoIcon);
    caixa.setTextFormat(Qt::PlainText);
    caixa.setText(m.texto);
    if (simNao) {
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caixa.setDefaultButton(QMessageBox::Yes);
        // The game speaks Portuguese whatever the desktop's language.
        caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
        caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
    } else {
        caixa.setStandardButtons(QMessageBox::Ok);
        caixa.setDefaultButton(QMessageBox::Ok);
    }
    // Plain buttons, as a message box has, whatever icons the desktop's theme offers.
    for (QAbstractButton* botao : caixa.buttons()) botao->setIcon(QIcon());
    return caixa.exec() == QMessageBox::Yes;
}

}  // namespace

void MostraMensagem(const QString& texto, QWidget* pai) { Mostra(texto, pai, false); }

bool PerguntaSimNao(const QString& texto, QWidget* pai) { return Mostra(texto, pai, true); }

void AvisosQt::MsgBox(const std::string& texto) { MostraMensagem(QString::fromStdString(texto)); }

bool AvisosQt::MsgBoxSimNao(const std::string& texto) {
    return PerguntaSimNao(QString::fromStdString(texto));
}

void InterceptaMensagens(std::function<bool(const MensagemInterceptada&)> resposta) {
    Interceptador() = std::move(resposta);
}
