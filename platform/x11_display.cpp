#include "platform/x11_display.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

_XDisplay* DisplayX11() {
#if QT_CONFIG(xcb)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>()) return x11->display();
#endif
    return nullptr;
}
