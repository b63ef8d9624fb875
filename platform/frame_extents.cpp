#include "platform/frame_extents.h"

#include <QWidget>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/x11_display.h"

// Xlib's macros (None, Bool, Status…) would clash with Qt's names: after Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// How long the manager is given to answer a request: it answers at once when
// it answers at all, and a window placed as if frameless is no great harm.
constexpr auto kEsperaMaxima = std::chrono::milliseconds(250);
constexpr auto kIntervalo = std::chrono::milliseconds(2);

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once the manager has set it.
std::optional<QMargins> LeExtensoes(Display* dpy, Window id) {
    const Atom extensoes = XInternAtom(dpy, "_NET_FRAME_EXTENTS", False);
    Atom tipo = 0;
    int formato = 0;
    unsigned long itens = 0, resto = 0;
    unsigned char* dados = nullptr;
    if (XGetWindowProperty(dpy, id, extensoes, 0, 4, False, XA_CARDINAL, &tipo, &formato, &itens, &resto, &dados) !=
        Success)
        return std::nullopt;
    std::optional<QMargins> margens;
    if (dados && tipo == XA_CARDINAL && formato == 32 && itens == 4) {
        // Xlib hands 32-bit items over as longs.
        const auto* v = reinterpret_cast<const long*>(dados);
        margens = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    if (dados) XFree(dados);
    return margens;
}

// Whether the running manager lists `acao` among what it supports.
bool GerenciadorAtende(Display* dpy, Atom acao) {
    const Atom suportados = XInternAtom(dpy, "_NET_SUPPORTED", False);
    Atom tipo = 0;
    int formato = 0;
    unsigned long itens = 0, resto = 0;
    unsigned char* dados = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), suportados, 0, 4096, False, XA_ATOM, &tipo, &formato, &itens,
                           &resto, &dados) != Success)
        return false;
    bool atende = false;
    if (dados && tipo == XA_ATOM && formato == 32) {
        const auto* atomos = reinterpret_cast<const Atom*>(dados);
        for (unsigned long i = 0; i < itens && !atende; ++i) atende = atomos[i] == acao;
    }
    if (dados) XFree(dados);
    return atende;
}

}  // namespace

QMargins MolduraDaJanela(QWidget& janela) {
    QWidget* topo = janela.window();
    if (topo->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    Display* dpy = DisplayX11();
    if (!dpy) return {};
    const Window id = JanelaX11(*topo);
    if (auto margens = LeExtensoes(dpy, id)) return *margens;

    const Atom pedido = XInternAtom(dpy, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!GerenciadorAtende(dpy, pedido)) return {};
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = id;
    e.xclient.message_type = pedido;
    e.xclient.format = 32;
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(dpy);
    const auto limite = std::chrono::steady_clock::now() + kEsperaMaxima;
    while (std::chrono::steady_clock::now() < limite) {
        if (auto margens = LeExtensoes(dpy, id)) return *margens;
        std::this_thread::sleep_for(kIntervalo);
    }
    return {};
}
