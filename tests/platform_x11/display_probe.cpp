// Drives the display switch on a real X server for tests/e2e/test_display_mode.sh.
//   display_probe size            prints the screen as WxH (and in twips)
//   display_probe switch W H      switches, prints the new size; status 0 when
//                                 the switch reported success and the size matches
//   display_probe roundtrip W H   switches to W x H and back to the size it found,
//                                 checking the screen after each step, also as the
//                                 toolkit's screen object sees it once it has caught up
#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <cstdio>
#include <cstring>

#include "platform/display_mode.h"
#include "platform/screen.h"

namespace {

void Mostra(const char* rotulo, TamanhoTela t) {
    std::printf("%s %dx%d\n", rotulo, t.largura, t.altura);
    std::fflush(stdout);
}

bool Igual(TamanhoTela t, int w, int h) { return t.largura == w && t.altura == h; }

// The toolkit learns of the change through its event queue.
bool TelaDoToolkitChega(int w, int h) {
    QDeadlineTimer prazo(10000);
    while (!prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (QGuiApplication::primaryScreen()->size() == QSize(w, h)) return true;
    }
    const QSize s = QGuiApplication::primaryScreen()->size();
    std::printf("toolkit screen stayed %dx%d\n", s.width(), s.height());
    return false;
}

bool Muda(int w, int h) {
    const bool ok = MudaModoDeVideo(w, h);
    const TamanhoTela depois = TamanhoDaTela();
    std::printf("switch %dx%d -> %s\n", w, h, ok ? "ok" : "refused");
    Mostra("size", depois);
    return ok && Igual(depois, w, h);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "display_probe needs the xcb platform\n");
        return 2;
    }
    const char* cmd = argc > 1 ? argv[1] : "size";
    if (!std::strcmp(cmd, "size")) {
        Mostra("size", TamanhoDaTela());
        std::printf("twips %.0fx%.0f\n", LarguraTelaTwips(), AlturaTelaTwips());
        return 0;
    }
    if (argc < 4) return 2;
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    if (!std::strcmp(cmd, "switch")) return Muda(w, h) ? 0 : 1;
    if (!std::strcmp(cmd, "roundtrip")) {
        const TamanhoTela antes = TamanhoDaTela();
        Mostra("before", antes);
        if (!Muda(w, h) || !TelaDoToolkitChega(w, h)) return 1;
        if (AlturaTelaTwips() != h * 15.0 || LarguraTelaTwips() != w * 15.0) return 1;
        if (!Muda(antes.largura, antes.altura) || !TelaDoToolkitChega(antes.largura, antes.altura)) return 1;
        std::printf("roundtrip ok\n");
        return 0;
    }
    return 2;
}
