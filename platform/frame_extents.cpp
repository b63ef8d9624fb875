#include "platform/frame_extents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/x11_display.h"

// Xlib's macros (None, Bool, Status…) would clash with Qt's names: after Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xproto.h>

namespace {

// How long the manager is given to answer a request before the window is
// placed as if frameless: an idle manager answers at once, and a late answer
// places the window again (controls/centraliza.h).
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

// Where the window's client area stands on the screen, as the server has it now.
QPoint LugarNaTela(Display* dpy, Window id) {
    int x = 0, y = 0;
    Window filho = 0;
    XTranslateCoordinates(dpy, id, DefaultRootWindow(dpy), 0, 0, &x, &y, &filho);
    return {x, y};
}

class OuvidoDaJanela : public QObject, public QAbstractNativeEventFilter {
public:
    OuvidoDaJanela(Display* dpy, Window id, AvisosDaJanela avisos, QObject& dono)
        : QObject(&dono),
          dpy_(dpy),
          id_(id),
          extensoes_(XInternAtom(dpy, "_NET_FRAME_EXTENTS", False)),
          avisos_(std::move(avisos)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(mensagem);
        switch (e->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                if (p->window != id_ || p->atom != extensoes_ || p->state != XCB_PROPERTY_NEW_VALUE) break;
                if (auto margens = LeExtensoes(dpy_, id_); margens && avisos_.moldura) avisos_.moldura(*margens);
                break;
            }
            case XCB_CONFIGURE_NOTIFY:
                // The server's own tell the place within the manager's frame,
                // the manager's the place on the screen: the server is asked.
                if (reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window == id_ && avisos_.lugar)
                    avisos_.lugar(LugarNaTela(dpy_, id_));
                break;
            default:
                break;
        }
        return false;
    }

private:
    Display* dpy_;
    Window id_;
    Atom extensoes_;
    AvisosDaJanela avisos_;
};

}  // namespace

std::optional<QMargins> MolduraDaJanela(QWidget& janela) {
    QWidget* topo = janela.window();
    if (topo->windowFlags().testFlag(Qt::FramelessWindowHint)) return QMargins();
    Display* dpy = DisplayX11();
    if (!dpy) return QMargins();
    const Window id = JanelaX11(*topo);
    if (auto margens = LeExtensoes(dpy, id)) return *margens;

    const Atom pedido = XInternAtom(dpy, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!GerenciadorAtende(dpy, pedido)) return QMargins();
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
    return std::nullopt;
}

void OuveAJanela(QWidget& janela, QObject& dono, AvisosDaJanela avisos) {
    if (Display* dpy = DisplayX11()) new OuvidoDaJanela(dpy, JanelaX11(janela), std::move(avisos), dono);
}
