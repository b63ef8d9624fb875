#pragma once
// The 800 x 600 display switch and its restore.

struct EstadoResolucao {
    bool ResolucaoAlterada = false;
    float LarguraOriginal = 0;
    float AlturaOriginal = 0;
};
EstadoResolucao& Resolusao();

void MudaResolucao(float largura, float altura);
void AjustaResolucao();
// Restores a switched display; what every way out of the program runs first.
void RestauraResolucao();
