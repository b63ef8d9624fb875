#include "platform/window_drag.h"

#include <QWidget>
#include <QWindow>

// A child widget moves its top-level window.
void ArrastaJanela(QWidget* janela) {
    if (!janela) return;
    if (QWindow* w = janela->window()->windowHandle()) w->startSystemMove();
}

void MinimizaJanela(QWidget* janela) {
    if (janela) janela->window()->showMinimized();
}
