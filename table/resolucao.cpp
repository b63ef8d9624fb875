#include "table/resolucao.h"

#include <QWidget>
#include <cmath>

#include "platform/display_mode.h"
#include "platform/screen.h"
#include "table/twips.h"

EstadoResolucao& Resolusao() {
    static EstadoResolucao estado;
    return estado;
}

void MudaResolucao(float largura, float altura) {
    // A refused mode is ignored: the caller's state stays as after a switch.
    MudaModoDeVideo(static_cast<int>(std::nearbyint(largura)), static_cast<int>(std::nearbyint(altura)));
}

void AjustaResolucao() {
    const double largura = std::nearbyint(LarguraTelaTwips() / TwipsPorPixelX());
    const double altura = std::nearbyint(AlturaTelaTwips() / TwipsPorPixelY());
    if (largura == 800 || altura == 600) return;
    auto& r = Resolusao();
    r.LarguraOriginal = static_cast<float>(largura);
    r.AlturaOriginal = static_cast<float>(altura);
    MudaResolucao(800, 600);
    r.ResolucaoAlterada = true;
}

void RestauraResolucao() {
    auto& r = Resolusao();
    if (!r.ResolucaoAlterada) return;
    r.ResolucaoAlterada = false;
    MudaResolucao(r.LarguraOriginal, r.AlturaOriginal);
}

void CentralizaForm(QWidget& frm) {
    const double top = AlturaTelaTwips() / 2 - PixelsParaTwips(frm.height()) / 2;
    const double left = LarguraTelaTwips() / 2 - PixelsParaTwips(frm.width()) / 2;
    frm.move(TwipsParaPixels(left), TwipsParaPixels(top));
}
