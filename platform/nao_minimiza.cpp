/*
 * Attaches to a window an event filter that the window owns, so it lives and dies with it.
 * Whenever a state change leaves the window minimised, a zero-delay timer clears that state,
 * raises the window and activates it.
 */
#include "platform/nao_minimiza.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class Restaura : public QObject {
public:
    explicit Restaura(QWidget& janela) : QObject(&janela) { janela.installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowStateChange) return false;
        auto* janela = static_cast<QWidget*>(o);
        if (!janela->isMinimized()) return false;
        // Not from inside the manager's own state change; the timer dies with the window.
        QTimer::singleShot(0, janela, [janela] {
            // Checked again because the window may be hidden or restored before the timer fires.
            if (!janela->isVisible() || !janela->isMinimized()) return;
            janela->setWindowState(janela->windowState() & ~Qt::WindowMinimized);
            janela->raise();
            janela->activateWindow();
        });
        return false;
    }
};

}  // namespace

void NaoFicaMinimizada(QWidget& janela) { new Restaura(janela); }
