#pragma once
// The system's interactive move of a borderless window (press on the drawn title
// area, move with the mouse until the button is released), and minimising.
class QWidget;

void ArrastaJanela(QWidget* janela);
void MinimizaJanela(QWidget* janela);
