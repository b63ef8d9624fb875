#pragma once
// The display mode through XRandR: the screen's size in pixels and a switch to a
// given width and height (a dynamic change, never stored).
struct TamanhoTela {
    int largura = 0;
    int altura = 0;
};

TamanhoTela TamanhoDaTela();               // the screen the program runs on, in pixels
bool MudaModoDeVideo(int largura, int altura);  // false when refused or impossible
