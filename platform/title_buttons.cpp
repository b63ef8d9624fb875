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
constexpr unsigned long kDecoracaoBorda = 1L << 1;
constexpr unsigned long kDecoracaoTitulo = 1L << 3;

}  // namespace

void SemBotoesNaBarraDeTitulo(QWidget* janela) {
    Display* dpy = DisplayX11();
    if (!janela || !dpy) return;
    const Window id = static_cast<Window>(janela->window()->winId());
    const Atom propriedade = XInternAtom(dpy, "_MOTIF_WM_HINTS", False);
    DicasMotif dicas{kDicaFuncoes | kDicaDecoracoes, kFuncaoMover, kDecoracaoBorda | kDecoracaoTitulo, 0, 0};
    XChangeProperty(dpy, id, propriedade, propriedade, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&dicas),
                    5);
    XFlush(dpy);
}
