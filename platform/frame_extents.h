#pragma once
// The frame the window manager puts around a top-level window (its title bar
// and borders), in pixels. A window not yet shown has no frame: the manager is
// asked what it will put around it (_NET_REQUEST_FRAME_EXTENTS), and the answer
// awaited a short while, so that the window can be placed before it appears.
// Empty for a frameless window, and where no X11 window manager answers (the
// offscreen platform of the tests, a manager that does not tell).
#include <QMargins>

class QWidget;

QMargins MolduraDaJanela(QWidget& janela);
