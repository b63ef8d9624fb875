#include "platform/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Moves the window with the mouse until the left button comes up.
//
// The window manager's own move (QWindow::startSystemMove) was tried first, but
// with the toolkit's XInput 2 pointer handling the button release reaches the
// program instead of the manager, which then keeps moving the window after the
// button is up. Following the pointer here works under any manager, and the
// press's implicit grab keeps the motion coming even outside the window.
class Arrasto : public QObject {
public:
    Arrasto(QWidget* janela, QPoint cursor) : janela_(janela), cursorInicial_(cursor), posInicial_(janela->pos()) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonRelease) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (!janela_ || !(m->buttons() & Qt::LeftButton)) {
            Termina();
            return false;
        }
        const QPoint agora = m->globalPosition().toPoint();
        if (agora != ultimo_) {
            ultimo_ = agora;
            janela_->move(posInicial_ + agora - cursorInicial_);
        }
        return false;
    }

private:
    void Termina() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> janela_;
    QPoint cursorInicial_, posInicial_, ultimo_;
};

QPointer<Arrasto> arrastoAtual;

}  // namespace

// A child widget moves its top-level window. Only while the left button is held.
void ArrastaJanela(QWidget* janela) {
    if (!janela || arrastoAtual) return;
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
    QWidget* topo = janela->window();
    if (!topo->isVisible()) return;
    arrastoAtual = new Arrasto(topo, QCursor::pos());
}

void MinimizaJanela(QWidget* janela) {
    if (janela) janela->window()->showMinimized();
}
