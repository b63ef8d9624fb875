#pragma once
// Centring a window on the screen.
class QWidget;

void CentralizaForm(QWidget& frm);
