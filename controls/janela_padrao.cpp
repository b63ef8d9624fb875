/*
 * Builds the standard controls of the rules and options windows: each function creates one child
 * of the parent, sets the default font and a pixel place from twips, and returns it. A frame tints
 * its caption through its palette, so controls inside call CorDaJanela to restore the window's
 * text colour.
 */
#include "controls/janela_padrao.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/twips.h"
#include "platform/fonts.h"

// Each of the four values is rounded on its own: left 1207 and width 1207 twips give 80 and 80
// pixels, so the right edge lands at 160 though 2414 twips round to 161.
QRect EmTwips(int left, int top, int width, int height) {
    return QRect(TwipsParaPixels(left), TwipsParaPixels(top), TwipsParaPixels(width), TwipsParaPixels(height));
}

QFont FontePadrao() { return FonteVB(QStringLiteral("MS Sans Serif"), 8.25); }

QGroupBox* Moldura(QWidget* pai, const QRect& lugar, const QString& titulo, const QColor& corTitulo) {
    auto* m = new QGroupBox(titulo, pai);
    m->setGeometry(lugar);
    m->setFont(FontePadrao());
    // The caption is drawn in the frame's text colour, which its children would
    // inherit: they get the window's colour back as they are created.
    QPalette p = m->palette();
    p.setColor(QPalette::WindowText, corTitulo);
    m->setPalette(p);
    return m;
}

void CorDaJanela(QWidget* w) {
    QPalette p = w->palette();
    // window() is the top-level widget, so a control nested in frames within frames takes the
    // window's colour, not an enclosing frame's.
    p.setColor(QPalette::WindowText, w->window()->palette().color(QPalette::WindowText));
    w->setPalette(p);
}

namespace {

// An option button whose text wraps at blanks to the lines its height holds,
// beside an indicator centred on its height, as the system's option buttons do.
class OpcaoQuebrada : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The style draws the indicator with the text emptied, then the text is drawn here, wrapped at
    // blanks and centred in the contents rectangle, and the focus frame is fitted around the
    // wrapped text rather than left to the style.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opcao;
        initStyleOption(&opcao);
        const QString texto = opcao.text;
        opcao.text.clear();
        p.drawControl(QStyle::CE_RadioButton, opcao);
        if (texto.isEmpty()) return;
        const QRect area = style()->subElementRect(QStyle::SE_RadioButtonContents, &opcao, this);
        p.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                       palette(), isEnabled(), texto, QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect foco;
            foco.initFrom(this);
            foco.rect = style()->itemTextRect(fontMetrics(), area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                              isEnabled(), texto);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
        }
    }
};

}  // namespace

QRadioButton* Opcao(QWidget* pai, const QRect& lugar, const QString& texto) {
    auto* o = new OpcaoQuebrada(texto, pai);
    o->setFont(FontePadrao());
    o->setGeometry(lugar);
    CorDaJanela(o);
    return o;
}

QPushButton* Botao(QWidget* pai, const QRect& lugar, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setFont(FontePadrao());
    b->setGeometry(lugar);
    return b;
}

QLabel* RotuloAoTexto(QWidget* pai, int left, int top, const QString& texto) {
    auto* r = new QLabel(pai);
    r->setTextFormat(Qt::PlainText);
    r->setFont(FontePadrao());
    r->setText(texto);
    r->move(TwipsParaPixels(left), TwipsParaPixels(top));
    // Sized only after the font and text are set, so sizeHint measures the final text.
    r->resize(r->sizeHint());
    CorDaJanela(r);
    return r;
}

QWidget* Ralo(QWidget* pai, const QRect& lugar) {
    auto* w = new QWidget(pai);
    w->setGeometry(lugar);
    w->setFocusPolicy(Qt::ClickFocus);
    return w;
}
