#pragma once
// A title bar with no buttons at all: no close box, no minimise or maximise.
// The toolkit asks the window manager for every function of a window that names
// none, so a tool window without a close box would get all three buttons; this
// asks the manager for a move alone. Call it before the window is first shown.
class QWidget;

void SemBotoesNaBarraDeTitulo(QWidget* janela);
