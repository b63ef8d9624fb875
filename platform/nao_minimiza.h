#pragma once
// A window the game waits on (a modal dialog, a message box): minimised, it
// comes straight back. Such a window offers no minimise button, but a window
// manager may give it one anyway (openbox does, and an Iconify in its window
// menu, to framed and frameless windows alike) and minimises the window it
// belongs to, the table, with it; without a task bar nothing would bring
// either back, and the game would wait on a window nobody sees. Restoring the
// dialog brings back its owners with it.
class QWidget;

void NaoFicaMinimizada(QWidget& janela);
