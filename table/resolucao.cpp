/*
 * Switches the display to 800 x 600 and back, keeping the original size in one shared state that
 * AjustaResolucao fills and RestauraResolucao reads.
 */
#include "table/resolucao.h"

#include <cmath>

#include "platform/display_mode.h"
#include "platform/screen.h"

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
    // A screen with either dimension already matching, such as 800 x 480, is left untouched, and
    // its state stays unset, so a later restore does nothing.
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
    // The flag is cleared before switching back, so a second restore does nothing.
    r.ResolucaoAlterada = false;
    MudaResolucao(r.LarguraOriginal, r.AlturaOriginal);
}
