#pragma once
// Centring a window on the screen: the window as a whole, the window manager's
// frame included, as the user sees it.
#include <QMargins>

class QWidget;

// Measures the frame the manager gives the window (none for a frameless one).
void CentralizaForm(QWidget& frm);
// With the frame given: its left, top, right and bottom widths in pixels.
void CentralizaForm(QWidget& frm, const QMargins& moldura);
