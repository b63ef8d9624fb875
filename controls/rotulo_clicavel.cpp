/*
 * Reports a click only when one left press and its release both fall on the label.
 */
#include "controls/rotulo_clicavel.h"

#include <QMouseEvent>

RotuloClicavel::RotuloClicavel(QWidget* pai) : QLabel(pai) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RotuloClicavel::mousePressEvent(QMouseEvent* e) {
    pressionado_ = e->button() == Qt::LeftButton;
    // Accepting the press keeps the release coming to this label instead of its parent.
    e->accept();
}

void RotuloClicavel::mouseReleaseEvent(QMouseEvent* e) {
    const bool clicou = pressionado_ && e->button() == Qt::LeftButton &&
                        rect().contains(e->position().toPoint());
    pressionado_ = false;
    e->accept();
    if (clicou) emit Click();
}
