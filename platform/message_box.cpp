#include "platform/message_box.h"

#include <QApplication>
#include <QAbstractButton>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTextLayout>
#include <algorithm>

#include "platform/app_info.h"
#include "platform/nao_minimiza.h"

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

// Room left around a box for the window manager's title bar and borders, which
// are not known before the box is mapped.
constexpr QMargins MOLDURA(8, 32, 8, 8);

// The first rows of `texto` broken at `largura` pixels (at a blank where one
// falls, anywhere otherwise); when more rows remain, the last one kept ends
// with an ellipsis.
QString PrimeirasLinhas(const QString& texto, const QFont& fonte, int largura, int linhas) {
    const QFontMetrics medida(fonte);
    QStringList saida;
    bool cortado = false;
    for (const QString& paragrafo : texto.split(u'\n')) {
        if (saida.size() >= linhas) {
            cortado = true;
            break;
        }
        QTextLayout layout(paragrafo, fonte);
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
            if (saida.size() >= linhas) {
                cortado = true;
                break;
            }
            linha.setLineWidth(largura);
            saida << paragrafo.mid(linha.textStart(), linha.textLength()).trimmed();
        }
        layout.endLayout();
        if (cortado) break;
    }
    if (cortado && !saida.isEmpty()) {
        const QString reticencias(QChar(0x2026));
        saida.last() = medida.elidedText(saida.last(), Qt::ElideRight,
                                         largura - medida.horizontalAdvance(reticencias)) + reticencias;
        if (saida.last().endsWith(reticencias + reticencias)) saida.last().chop(1);
    }
    return saida.join(u'\n');
}

// A message box that never grows past the screen: when its text would make it
// taller or wider than the screen's free area, it draws the rows that fit, the
// last one ending in an ellipsis, so that its buttons stay on screen.
class CaixaDeMensagem : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);  // sizes the box to its text and places it
        CabeNaTela();
    }

private:
    void CabeNaTela() {
        const QScreen* tela = screen();
        auto* rotulo = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!tela || !rotulo) return;
        const QRect area = tela->availableGeometry().marginsRemoved(MOLDURA);
        if (width() <= area.width() && height() <= area.height()) return;

        // Rows narrow enough that the box draws them as they are, without
        // wrapping them again, and as many as the height allows; each try
        // measures the box anew and drops the rows that still overflow.
        const QString texto = text();
        const int espacamento = std::max(1, QFontMetrics(rotulo->font()).lineSpacing());
        int largura = std::max(40, std::min(area.width() / 2, 500) - 80);
        int linhas = std::max(1, area.height() / espacamento);
        for (int tentativa = 0; tentativa < 6; ++tentativa) {
            setText(PrimeirasLinhas(texto, rotulo->font(), largura, linhas));
            const int sobraAltura = height() - area.height(), sobraLargura = width() - area.width();
            if (sobraAltura <= 0 && sobraLargura <= 0) break;
            if (sobraAltura > 0) linhas = std::max(1, linhas - (sobraAltura + espacamento - 1) / espacamento);
            if (sobraLargura > 0) largura = std::max(40, largura - sobraLargura);
        }

        // Centred over its owner, or the screen, and wholly inside the free area.
        const QWidget* dono = parentWidget() ? parentWidget()->window() : nullptr;
        QRect lugar(QPoint(), size());
        lugar.moveCenter(dono && dono->isVisible() ? dono->geometry().center() : area.center());
        lugar.moveLeft(std::clamp(lugar.left(), area.left(), std::max(area.left(), area.right() + 1 - width())));
        lugar.moveTop(std::clamp(lugar.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
        move(lugar.topLeft());
    }
};

// A short message would make a box too narrow for its title between the window
// manager's buttons; the box is made as wide as its title needs, as the
// system's message boxes are.
void LargoParaOTitulo(QMessageBox& caixa) {
    auto* grade = qobject_cast<QGridLayout*>(caixa.layout());
    if (!grade) return;
    QFont fonte = caixa.font();
    fonte.setBold(true);
    const int largura = QFontMetrics(fonte).horizontalAdvance(caixa.windowTitle()) * 3 / 2 + 120;
    grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grade->rowCount(), 0,
                   1, grade->columnCount());
}

bool Mostra(const QString& texto, QWidget* pai, bool simNao) {
    const MensagemInterceptada m{TituloAplicacao(), TextoDesenhado(texto), simNao};
    if (auto& f = Interceptador()) return f(m);

    CaixaDeMensagem caixa(pai ? pai : QApplication::activeWindow());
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
    LargoParaOTitulo(caixa);
    NaoFicaMinimizada(caixa);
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
