// The face-down pile of each deal, the picked tiles' flights and the picking
// prompt; clearing the table of a hand's tiles.
#include "game/escolha.h"
#include "platform/eventos.h"
#include "resources/arte.h"
#include "table/figuras_pedra.h"
#include "table/form1.h"

// CriaMontao copies this template's picture, position and cursor, so the template must be set
// first.
void Form1::ModeloMontao() { ImgMontao[0]->SetPicture(Figura(QStringLiteral("ImgMontaoX"), Estilo(j_))); }

// Index 0 is the template and is refused. A new element starts hidden and disabled until
// MostraMontao and HabilitaMontao are called. On release it passes its own index and the button to
// EscolhaJog.
void Form1::CriaMontao(int16_t k) {
    if (k < 1) return;
    Descarrega(ImgMontao, k);   // a pile element left from an earlier deal
    CaixaFigura* modelo = ImgMontao[0];
    auto* img = new CaixaFigura(modelo->parentWidget());
    img->SetPicture(modelo->Picture());
    img->Move(modelo->Left(), modelo->Top());
    img->setCursor(modelo->cursor());
    // Images lie under every picture box: right under the lowest one, the first rack slot.
    img->stackUnder(PicJog[1]);
    img->hide();
    img->setEnabled(false);
    img->MouseUp = [this, k](int b, int s, double x, double y) {
        ImgMontao_MouseUp(k, b, s, static_cast<float>(x), static_cast<float>(y));
    };
    ImgMontao[k] = img;
}

// The k > 0 test keeps the template out of reach, here and in the calls below.
void Form1::PoeMontao(int16_t k, float left, float top) {
    if (auto it = ImgMontao.find(k); it != ImgMontao.end() && k > 0) it->second->Move(left, top);
}

void Form1::MostraMontao(int16_t k) {
    if (auto it = ImgMontao.find(k); it != ImgMontao.end() && k > 0) it->second->show();
}

// The end of a picked tile's flight.
void Form1::EscondeMontao(int16_t k) {
    if (auto it = ImgMontao.find(k); it != ImgMontao.end() && k > 0) it->second->hide();
    Relata([k] { return QStringLiteral("montao: %1 pousou").arg(k); });
}

// Indexes with no element are skipped by HabilitaPedraMontao's lookup.
void Form1::HabilitaMontao(bool h) {
    for (int k = 1; k <= 28; ++k) HabilitaPedraMontao(static_cast<int16_t>(k), h);
    Relata([h] { return h ? QStringLiteral("montao: habilitado") : QStringLiteral("montao: desabilitado"); });
}

void Form1::HabilitaPedraMontao(int16_t k, bool h) {
    if (auto it = ImgMontao.find(k); it != ImgMontao.end() && k > 0) it->second->setEnabled(h);
}

// Puts on the small back that a picked tile keeps while it flies.
void Form1::CostasMontao(int16_t k) {
    if (auto it = ImgMontao.find(k); it != ImgMontao.end() && k > 0)
        it->second->SetPicture(Figura(QStringLiteral("ImgCostasH"), Estilo(j_)));
}

// The template at index 0 is kept, so the next deal can copy it.
void Form1::DestroiMontao() {
    for (int k = 1; k <= 28; ++k) Descarrega(ImgMontao, k);
}

void Form1::ImgMontao_MouseUp(int16_t Index, int Button, int Shift, float X, float Y) {
    (void)Shift;
    (void)X;
    (void)Y;
    EscolhaJog(j_, Index, static_cast<int16_t>(Button));
}

// Both labels get the same caption and are shown together.
void Form1::MostraEscolha(const std::string& texto) {
    const QString caption = QString::fromStdString(texto);
    for (Rotulo* r : {Label8, Label11}) {
        r->SetCaption(caption);
        r->show();
    }
}

void Form1::EscondeEscolha() {
    Label8->hide();
    Label11->hide();
}

void Form1::MostraPassarVez(bool visivel) {
    Label3[0]->setVisible(visivel);
    Label3[1]->setVisible(visivel);
}

// Only indexes 1 to 28 are cleared. The pile template and the opening tile's box, both at index 0,
// stay, and EscondePrimeiraPedra hides the latter.
void Form1::LimpaMesa() {
    for (int i = 1; i <= 28; ++i) {
        Descarrega(ImgMontao, i);
        Descarrega(ImgMatrisH1, i);
        Descarrega(ImgMatrisH2, i);
        Descarrega(PicMatrisH, i);
        Descarrega(ImgM1, i);
        Descarrega(ImgM2, i);
        Descarrega(PicM, i);
    }
}

// Indexes box 0 directly, so it assumes the opening tile's box exists.
void Form1::EscondePrimeiraPedra() { PicMatrisH[0]->hide(); }
