#include "controls/janela_padrao.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <qdrawutil.h>

#include "controls/twips.h"
#include "platform/fonts.h"

QRect EmTwips(int left, int top, int width, int height) {
    return QRect(TwipsParaPixels(left), TwipsParaPixels(top), TwipsParaPixels(width), TwipsParaPixels(height));
}

QFont FontePadrao() { return FonteVB(QStringLiteral("MS Sans Serif"), 8.25); }

namespace {

// The toolkit's frames put their line below the caption, where the first row
// of controls lies. This one draws the system's etched frame with its top line
// through the caption's middle, the caption on a gap cut in the line.
class MolduraGravada : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics medidas(font());
        const int meio = medidas.height() / 2;
        qDrawShadeRect(&p, QRect(0, meio, width(), height() - meio), palette(), true, 1, 0);
        if (title().isEmpty()) return;
        const QRect legenda(kRecuo, 0, medidas.horizontalAdvance(title()), medidas.height());
        p.fillRect(legenda.adjusted(-kFolga, 0, kFolga, 0), palette().window());
        style()->drawItemText(&p, legenda, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }

private:
    static constexpr int kRecuo = 8;   // from the frame's left edge to its caption
    static constexpr int kFolga = 2;   // the line stops this far from the caption
};

}  // namespace

QGroupBox* Moldura(QWidget* pai, const QRect& lugar, const QString& titulo, const QColor& corTitulo) {
    auto* m = new MolduraGravada(titulo, pai);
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

// Tab reaches the selected option of a group and no other; the toolkit's own
// rule (the option that last had the focus, at first the group's first) would
// land on an unselected one, where Space changes the choice.
void TabNaOpcaoMarcada(QRadioButton* marcada) {
    const auto grupo = marcada->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* o : grupo) {
        if (!o->autoExclusive()) continue;
        o->setFocusPolicy(o == marcada ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace

QRadioButton* Opcao(QWidget* pai, const QRect& lugar, const QString& texto) {
    auto* o = new OpcaoQuebrada(texto, pai);
    o->setFont(FontePadrao());
    o->setGeometry(lugar);
    CorDaJanela(o);
    QObject::connect(o, &QRadioButton::toggled, o, [o](bool marcada) {
        if (marcada) TabNaOpcaoMarcada(o);
    });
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
    r->resize(r->sizeHint());
    CorDaJanela(r);
    return r;
}

namespace {

// The toolkit's scroll bars draw no focus mark; this one outlines its thumb in
// the colour that outlines a focused text box, whether the focus came by the
// keyboard or by a click, as the system's bars mark theirs.
class BarraComFoco : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* e) override {
        QScrollBar::paintEvent(e);
        if (!hasFocus()) return;
        QStyleOptionSlider barra;
        initStyleOption(&barra);
        const QRect polegar = style()->subControlRect(QStyle::CC_ScrollBar, &barra, QStyle::SC_ScrollBarSlider, this);
        QPainter p(this);
        p.setPen(palette().color(QPalette::Highlight));
        p.setBrush(Qt::NoBrush);
        p.drawRect(polegar.adjusted(1, 1, -2, -2));
    }
};

}  // namespace

QScrollBar* BarraHorizontal(QWidget* pai, const QRect& lugar) {
    auto* b = new BarraComFoco(Qt::Horizontal, pai);
    b->setGeometry(lugar);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QWidget* Ralo(QWidget* pai, const QRect& lugar) {
    auto* w = new QWidget(pai);
    w->setGeometry(lugar);
    w->setFocusPolicy(Qt::ClickFocus);
    return w;
}
