#include "platform/x11_display.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

namespace {

// QWidget::create() makes the window's native counterpart and nothing else; it
// is protected, and named here through a class that makes it public.
struct ComCriacao : QWidget {
    using QWidget::create;
};

}  // namespace

_XDisplay* DisplayX11() {
#if QT_CONFIG(xcb)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>()) return x11->display();
#endif
    return nullptr;
}

unsigned long JanelaX11(QWidget& janela) {
    QWidget* topo = janela.window();
    if (!topo->internalWinId()) (topo->*&ComCriacao::create)(0, true, true);
    return static_cast<unsigned long>(topo->internalWinId());
}
