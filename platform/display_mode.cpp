/*
 * Reads the screen's size and switches the main output's mode through XRandR 1.2, falling back to
 * Qt's primary screen when there is no X display. TamanhoDaTela takes the size of the main
 * output's CRTC, else the root window's geometry. MudaModoDeVideo looks for a mode of the wanted
 * size nearest the current refresh rate, grows the screen so it holds every lit CRTC, sets the
 * CRTC, then shrinks the screen. All of this happens under a server grab, and GuardaErros turns X
 * errors into a false result. Small owning wrappers free each XRandR structure on every return
 * path.
 */
#include "platform/display_mode.h"
#include "platform/x11_display.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

// Xlib's macros (None, Bool, Status…) would clash with Qt's names: after Qt.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// Per-CRTC setup needs RandR 1.2 or later; a missing extension or version 1.1 gives false.
bool TemRandr12(Display* dpy) {
    int evento = 0, erro = 0, maior = 0, menor = 0;
    return XRRQueryExtension(dpy, &evento, &erro) && XRRQueryVersion(dpy, &maior, &menor) &&
           (maior > 1 || (maior == 1 && menor >= 2));
}

// Xlib's default handler ends the process on an error; while we talk to the
// server an error only means the change failed.
bool erroX = false;
// Installed by GuardaErros: it records the error in erroX and returns 0, so the process goes on.
int GuardaErro(Display*, XErrorEvent*) {
    erroX = true;
    return 0;
}

// Syncs first so that errors from earlier requests are not counted against the change, then clears
// the flag. The destructor syncs again so that errors from the last requests still reach this
// handler before the previous one is restored.
class GuardaErros {
public:
    explicit GuardaErros(Display* dpy) : dpy_(dpy) {
        XSync(dpy_, False);
        erroX = false;
        anterior_ = XSetErrorHandler(GuardaErro);
    }
    ~GuardaErros() {
        XSync(dpy_, False);
        XSetErrorHandler(anterior_);
    }
    // XSync makes the server answer every request sent so far, so any error has come in before the
    // flag is read.
    bool houveErro() {
        XSync(dpy_, False);
        return erroX;
    }
private:
    Display* dpy_;
    int (*anterior_)(Display*, XErrorEvent*) = nullptr;
};

// Owns one XRandR structure and frees it with Libera; it cannot be copied, and reset frees the old
// pointer before taking the new one.
template <typename T, void (*Libera)(T*)>
struct Ptr {
    T* p = nullptr;
    explicit Ptr(T* q = nullptr) : p(q) {}
    ~Ptr() { if (p) Libera(p); }
    Ptr(const Ptr&) = delete;
    Ptr& operator=(const Ptr&) = delete;
    void reset(T* q) { if (p) Libera(p); p = q; }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};
using Recursos = Ptr<XRRScreenResources, XRRFreeScreenResources>;
using InfoCrtc = Ptr<XRRCrtcInfo, XRRFreeCrtcInfo>;
using InfoSaida = Ptr<XRROutputInfo, XRRFreeOutputInfo>;

// The output that counts as "the screen": the primary one when it is lit,
// else the first lit output.
RROutput SaidaPrincipal(Display* dpy, Window raiz, XRRScreenResources* res, RRCrtc& crtc) {
    const RROutput primaria = XRRGetOutputPrimary(dpy, raiz);
    RROutput escolhida = 0;
    crtc = 0;
    for (int i = 0; i < res->noutput; ++i) {
        // An output with no CRTC is not lit and is skipped; info is freed on each pass.
        InfoSaida info(XRRGetOutputInfo(dpy, res, res->outputs[i]));
        if (!info || info->crtc == 0) continue;
        if (res->outputs[i] == primaria) {
            crtc = info->crtc;
            return res->outputs[i];
        }
        // The first lit output is kept in case the primary one is not lit; a lit primary returns
        // at once.
        if (!escolhida) {
            escolhida = res->outputs[i];
            crtc = info->crtc;
        }
    }
    return escolhida;
}

const XRRModeInfo* InfoModo(XRRScreenResources* res, RRMode id) {
    for (int i = 0; i < res->nmode; ++i)
        if (res->modes[i].id == id) return &res->modes[i];
    return nullptr;
}

// Refresh in Hz is dotClock / (hTotal × vTotal), e.g. 148500000 / (2200 × 1125) = 60. Zero totals
// give 0 instead of dividing by zero.
double Frequencia(const XRRModeInfo& m) {
    if (!m.hTotal || !m.vTotal) return 0;
    return double(m.dotClock) / (double(m.hTotal) * double(m.vTotal));
}

// A mode of the output with the given size, the nearest in refresh rate to
// the one in use.
RRMode ModoDaSaida(Display* dpy, XRRScreenResources* res, RROutput saida, unsigned largura,
                   unsigned altura, double frequenciaAtual) {
    InfoSaida info(XRRGetOutputInfo(dpy, res, saida));
    if (!info) return 0;
    RRMode melhor = 0;
    double diferenca = 0;
    for (int i = 0; i < info->nmode; ++i) {
        const XRRModeInfo* m = InfoModo(res, info->modes[i]);
        // Interlaced modes are never chosen.
        if (!m || m->width != largura || m->height != altura || (m->modeFlags & RR_Interlace)) continue;
        const double d = std::fabs(Frequencia(*m) - frequenciaAtual);
        // The first match is taken whatever its difference; later ones only when strictly closer,
        // so a tie keeps the earlier mode.
        if (!melhor || d < diferenca) {
            melhor = m->id;
            diferenca = d;
        }
    }
    return melhor;
}

// A quarter turn swaps the output's width and height.
bool Girado(Rotation r) { return r & (RR_Rotate_90 | RR_Rotate_270); }

TamanhoTela TamanhoDaRaiz(Display* dpy, Window raiz) {
    Window r;
    int x, y;
    unsigned w = 0, h = 0, borda, prof;
    XGetGeometry(dpy, raiz, &r, &x, &y, &w, &h, &borda, &prof);
    return {int(w), int(h)};
}

}  // namespace

// With no X display this uses Qt's primary screen, or 0×0 when there is no GUI application.
TamanhoTela TamanhoDaTela() {
    Display* dpy = DisplayX11();
    if (!dpy) {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            if (QScreen* tela = app->primaryScreen()) return {tela->size().width(), tela->size().height()};
        return {};
    }
    const Window raiz = DefaultRootWindow(dpy);
    if (TemRandr12(dpy)) {
        Recursos res(XRRGetScreenResourcesCurrent(dpy, raiz));
        RRCrtc crtc = 0;
        // If any step fails (no resources, no lit output, zero size), this falls back to the root
        // window's size.
        if (res && SaidaPrincipal(dpy, raiz, res.p, crtc) && crtc) {
            InfoCrtc info(XRRGetCrtcInfo(dpy, res.p, crtc));
            if (info && info->width && info->height) return {int(info->width), int(info->height)};
        }
    }
    return TamanhoDaRaiz(dpy, raiz);
}

bool MudaModoDeVideo(int largura, int altura) {
    if (largura <= 0 || altura <= 0) return false;
    Display* dpy = DisplayX11();
    if (!dpy || !TemRandr12(dpy)) return false;
    const Window raiz = DefaultRootWindow(dpy);
    GuardaErros guarda(dpy);

    Recursos res(XRRGetScreenResourcesCurrent(dpy, raiz));
    RRCrtc crtc = 0;
    const RROutput saida = res ? SaidaPrincipal(dpy, raiz, res.p, crtc) : 0;
    if (!saida || !crtc) return false;
    InfoCrtc atual(XRRGetCrtcInfo(dpy, res.p, crtc));
    if (!atual) return false;
    // Already at that size: success with no request sent.
    if (int(atual->width) == largura && int(atual->height) == altura) return true;

    const bool girado = Girado(atual->rotation);
    // Modes are listed unrotated: at 90°, asking for 768 wide by 1024 high looks for a 1024×768
    // mode.
    const unsigned mw = unsigned(girado ? altura : largura), mh = unsigned(girado ? largura : altura);
    const XRRModeInfo* modoAtual = InfoModo(res.p, atual->mode);
    // If the current mode is not in the list, 60 Hz is used as the rate to match.
    const double freq = modoAtual ? Frequencia(*modoAtual) : 60.0;
    RRMode modo = ModoDaSaida(dpy, res.p, saida, mw, mh, freq);
    if (!modo) {
        // The cheap list may lag behind a mode added since; ask the outputs.
        res.reset(XRRGetScreenResources(dpy, raiz));
        if (!res) return false;
        modo = ModoDaSaida(dpy, res.p, saida, mw, mh, freq);
        if (!modo) return false;
    }

    // The screen must hold every lit output, this one at its new size.
    int fbW = atual->x + largura, fbH = atual->y + altura;
    // Only CRTCs with a mode count. For example, one at x 1920 and 1280 wide raises fbW to at
    // least 3200.
    for (int i = 0; i < res->ncrtc; ++i) {
        if (res->crtcs[i] == crtc) continue;
        InfoCrtc outro(XRRGetCrtcInfo(dpy, res.p, res->crtcs[i]));
        if (!outro || !outro->mode) continue;
        fbW = std::max(fbW, outro->x + int(outro->width));
        fbH = std::max(fbH, outro->y + int(outro->height));
    }
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    // A size beyond the server's range returns false before anything is changed.
    if (!XRRGetScreenSizeRange(dpy, raiz, &minW, &minH, &maxW, &maxH)) return false;
    fbW = std::max(fbW, minW);
    fbH = std::max(fbH, minH);
    if (fbW > maxW || fbH > maxH) return false;

    const TamanhoTela antes = TamanhoDaRaiz(dpy, raiz);
    const int tela = DefaultScreen(dpy);
    // Keeps the screen's physical size in step with its pixels, using the current millimetres per
    // pixel.
    const double mmPorPixelX = double(DisplayWidthMM(dpy, tela)) / std::max(1, DisplayWidth(dpy, tela));
    const double mmPorPixelY = double(DisplayHeightMM(dpy, tela)) / std::max(1, DisplayHeight(dpy, tela));
    const auto defineTela = [&](int w, int h) {
        XRRSetScreenSize(dpy, raiz, w, h, std::max(1, int(std::lround(w * mmPorPixelX))),
                         std::max(1, int(std::lround(h * mmPorPixelY))));
    };

    // Grow the screen before the output, shrink it after: the screen must
    // contain the output at every step.
    XGrabServer(dpy);
    // Each axis takes the larger of the old and the needed size, so the output fits both before
    // and after its change.
    const int meioW = std::max(antes.largura, fbW), meioH = std::max(antes.altura, fbH);
    if (meioW != antes.largura || meioH != antes.altura) defineTela(meioW, meioH);
    const Status st = XRRSetCrtcConfig(dpy, res.p, crtc, CurrentTime, atual->x, atual->y, modo,
                                       atual->rotation, atual->outputs, atual->noutput);
    const bool ok = st == RRSetConfigSuccess && !guarda.houveErro();
    // On success the screen shrinks to its final size; on failure it goes back to its old size.
    if (ok && (fbW != meioW || fbH != meioH)) defineTela(fbW, fbH);
    if (!ok && (meioW != antes.largura || meioH != antes.altura)) defineTela(antes.largura, antes.altura);
    XUngrabServer(dpy);
    // Checked again after the last screen resize, so an error from that resize also makes the
    // result false.
    return ok && !guarda.houveErro();
}
