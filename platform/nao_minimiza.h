#pragma once
// A modal dialog that offers no minimise button, under a window manager that
// offers one anyway: minimised, it comes straight back. Some managers (openbox)
// minimise a dialog together with the window it belongs to, the table, and
// without a task bar nothing would bring either back; restoring the dialog
// brings back its owners with it.
class QWidget;

void NaoFicaMinimizada(QWidget& janela);
