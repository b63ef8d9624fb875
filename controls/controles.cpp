#include "controls/controles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "controls/quebra_linhas.h"
#include "controls/twips.h"
#include "platform/fonts.h"

int BotoesVB(int qtButtons) {
    int b = 0;
    if (qtButtons & Qt::LeftButton) b |= 1;
    if (qtButtons & Qt::RightButton) b |= 2;
    if (qtButtons & Qt::MiddleButton) b |= 4;
    return b;
}

int ShiftVB(int qtModifiers) {
    int s = 0;
    if (qtModifiers & Qt::ShiftModifier) s |= 1;
    if (qtModifiers & Qt::ControlModifier) s |= 2;
    if (qtModifiers & Qt::AltModifier) s |= 4;
    return s;
}

double PosicaoTwips::Width() const { return PixelsParaTwips(w_->width()); }
double PosicaoTwips::Height() const { return PixelsParaTwips(w_->height()); }

void PosicaoTwips::SetLeft(double twips) { Move(twips, top_); }
void PosicaoTwips::SetTop(double twips) { Move(left_, twips); }

void PosicaoTwips::Move(double left, double top) {
    left_ = left;
    top_ = top;
    w_->move(TwipsParaPixels(left), TwipsParaPixels(top));
}

void PosicaoTwips::Resize(double width, double height) {
    w_->resize(TwipsParaPixels(width), TwipsParaPixels(height));
}

namespace {
// How many lines a label of that height shows: each starts one line spacing
// below the last and is drawn while it starts within the label (-1: all).
int LinhasVisiveis(int altura, int espacamento) {
    if (altura <= 0) return 0;
    return espacamento > 0 ? (altura - 1) / espacamento + 1 : -1;
}

// Mouse arguments of an event: the button pressed or released, or on a move the buttons held.
void Envia(const EventoMouse& f, QMouseEvent* e, bool movimento) {
    if (!f) return;
    const int botao = movimento ? BotoesVB(e->buttons()) : BotoesVB(e->button());
    const QPointF p = e->position();
    f(botao, ShiftVB(e->modifiers()), PixelsParaTwips(p.x()), PixelsParaTwips(p.y()));
}
}  // namespace

CaixaFigura::CaixaFigura(QWidget* pai) : QWidget(pai), PosicaoTwips(this) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void CaixaFigura::SetPicture(const QPixmap& figura) {
    figura_ = figura;
    if (ajusta_ && !figura.isNull()) resize(figura.size());
    update();
}

void CaixaFigura::paintEvent(QPaintEvent*) {
    if (figura_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, figura_);
}

void CaixaFigura::mousePressEvent(QMouseEvent* e) {
    pressionado_ = true;
    Envia(MouseDown, e, false);
}

void CaixaFigura::mouseMoveEvent(QMouseEvent* e) { Envia(MouseMove, e, true); }

void CaixaFigura::mouseReleaseEvent(QMouseEvent* e) {
    Envia(MouseUp, e, false);
    // A click is a left press and release over the control.
    if (pressionado_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click) {
        pressionado_ = false;
        Click();
        return;
    }
    if (!e->buttons()) pressionado_ = false;
}

Rotulo::Rotulo(QWidget* pai, const QString& texto, double pontos, const QColor& cor,
               Qt::Alignment alinhamento)
    : QLabel(pai), PosicaoTwips(this) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFont(FonteVB(QStringLiteral("Arial"), pontos, true));
    setAlignment(alinhamento | Qt::AlignTop);
    setWordWrap(true);
    setMargin(0);
    setIndent(0);
    SetForeColor(cor);
    SetCaption(texto);
}

void Rotulo::SetCaption(const QString& texto) {
    setText(texto);
    if (autoSize_) AjustaAoTexto();
}

void Rotulo::AjustaAoTexto() {
    // A right-aligned label grows to the left: its right edge stays put.
    const double direita = Left() + Width();
    adjustSize();
    if (alignment() & Qt::AlignRight) Move(direita - Width(), Top());
}

void Rotulo::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    setWordWrap(!autoSize);
    if (autoSize) AjustaAoTexto();
}

void Rotulo::SetForeColor(const QColor& cor) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, cor);
    // A disabled menu caption shows greyed, as a disabled label does.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    setPalette(pal);
}

void Rotulo::mousePressEvent(QMouseEvent* e) {
    pressionado_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Rotulo::mouseReleaseEvent(QMouseEvent* e) {
    const bool clique = pressionado_ && e->button() == Qt::LeftButton &&
                        rect().contains(e->position().toPoint());
    pressionado_ = false;
    if (clique && Click && isEnabled()) Click();
    else QLabel::mouseReleaseEvent(e);
}

void Rotulo::paintEvent(QPaintEvent* e) {
    if (!wordWrap()) {
        PintaSemQuebra(e);
        return;
    }
    QPainter p(this);
    const QRect area = contentsRect();
    const QFontMetrics medidas(font());
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    const bool daEsquerdaParaADireita = layoutDirection() == Qt::LeftToRight;
    int topo = area.top();
    for (const QString& linha :
         QuebraNosBrancos(text(), medidas, area.width(), LinhasVisiveis(area.height(), medidas.lineSpacing()))) {
        const QRect faixa(area.left(), topo, area.width(), medidas.height());
        const QString parte = daEsquerdaParaADireita ? ParteVisivel(linha, medidas, area.width(), horizontal) : linha;
        style()->drawItemText(&p, faixa, int(horizontal | Qt::AlignTop), palette(), isEnabled(), parte,
                              foregroundRole());
        topo += medidas.lineSpacing();
    }
}

void Rotulo::PintaSemQuebra(QPaintEvent* e) {
    // A label that grows to its text can run far past the window with a name
    // stored hundreds of kilobytes long: of a long line only the part from the
    // label's anchored edge to beyond what this paint exposes is drawn.
    const QRect area = contentsRect();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    const int exposta = (horizontal & Qt::AlignRight) ? area.right() - e->rect().left() + 1
                                                     : e->rect().right() - area.left() + 1;
    const QString& texto = text();
    const QString parte = layoutDirection() == Qt::LeftToRight
                              ? ParteVisivel(texto, QFontMetrics(font()), exposta, horizontal)
                              : texto;
    if (parte.size() == texto.size()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    style()->drawItemText(&p, area, int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), parte, foregroundRole());
}
