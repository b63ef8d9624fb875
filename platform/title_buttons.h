#pragma once
// A dialog's title bar with only the buttons it should have: none at all, or a
// close box alone; never minimise or maximise, and a window that moves but does
// not resize. The toolkit asks the window manager for every function of a
// window whose flags name none, and for resizing always; this asks for exactly
// what the dialog offers. Managers that honour the Motif hints draw the title
// bar so; some (openbox) keep their buttons whatever a window asks.
// Call it before the window is first shown, and before its frame is measured:
// the manager sizes the frame from these hints.
class QWidget;

enum class BotoesDoTitulo { Nenhum, Fechar };

void PedeBarraDeTitulo(QWidget* janela, BotoesDoTitulo botoes);
