#include "platform/title_buttons.h"

#include <QWidget>

#include "platform/x11_display.h"

// Xlib's macros (None, Bool, Status…) would clash with Qt's names: after Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The Motif window-manager hints, as the property holds them.
struct DicasMotif {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long kDicaFuncoes = 1L << 0;
constexpr unsigned long kDicaDecoracoes = 1L << 1;
constexpr unsigned long kFuncaoMover = 1L << 2;
constexpr unsigned long kFuncaoFechar = 1L << 5;
constexpr unsigned long kDecoracaoBorda = 1L << 1;
constexpr unsigned long kDecoracaoTitulo = 1L << 3;
constexpr unsigned long kDecoracaoMenu = 1L << 4;

}  // namespace

void PedeBarraDeTitulo(QWidget* janela, BotoesDoTitulo botoes) {
    Display* dpy = DisplayX11();
    if (!janela || !dpy) return;
    const Window id = JanelaX11(*janela);
    const Atom propriedade = XInternAtom(dpy, "_MOTIF_WM_HINTS", False);
    // A close box comes with the window's menu, as on the system's dialogs.
    const bool fechar = botoes == BotoesDoTitulo::Fechar;
    DicasMotif dicas{kDicaFuncoes | kDicaDecoracoes, kFuncaoMover | (fechar ? kFuncaoFechar : 0),
                     kDecoracaoBorda | kDecoracaoTitulo | (fechar ? kDecoracaoMenu : 0), 0, 0};
    XChangeProperty(dpy, id, propriedade, propriedade, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&dicas),
                    5);
    XFlush(dpy);
}
