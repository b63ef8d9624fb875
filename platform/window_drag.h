#pragma once
// Moving a borderless window by its drawn title area: called from a mouse-move
// handler while the left button is held, the window then follows the mouse
// until the button is released. And minimising. Both act on the widget's
// top-level window.
class QWidget;

void ArrastaJanela(QWidget* janela);
void MinimizaJanela(QWidget* janela);
