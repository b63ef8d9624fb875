// "Opções |": the options window, and the re-skin of every tile when it changed
// the tile style.
#include <algorithm>

#include "game/pedras.h"
#include "resources/arte.h"
#include "shell/frm_opc.h"
#include "table/figuras_pedra.h"
#include "table/form1.h"

namespace {

bool MesmaFigura(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.cacheKey() == b.cacheKey(); }

// A pip half of a table tile: the picture of digit `digito` of the tile's code.
// A code without that digit (a record not yet written) leaves the half as it is,
// and so does a half that does not exist.
void RedesenhaMetade(std::map<int, CaixaFigura*>& metades, int i, const QString& modelo, const Jogo& j,
                     const std::string& codigo, size_t digito) {
    auto metade = metades.find(i);
    if (metade == metades.end() || !metade->second || digito >= codigo.size() || !EhPinta(codigo[digito])) return;
    metade->second->SetPicture(Metade(modelo, j, codigo[digito]));
}

}  // namespace

void Form1::Label1_Click() {
    PicMover->hide();
    TocaSom(j_, "clic3.wav");
    const int16_t basePintas = j_.BasePintas;
    {
        FrmOpc opcoes(j_, [this](int quem, const std::string& nome) {
            LbPlayer[quem]->SetCaption(QString::fromStdString(nome));
        }, this);
        opcoes.exec();
    }
    // Names, speed and sound need no redraw.
    if (j_.BasePintas == basePintas) return;
    RedesenhaEstilo();
}

void Form1::RedesenhaEstilo() {
    for (int16_t i = 1; i <= 7; ++i) ExibeJog(i);
    // Every slot of the computers' racks, the empty ones too: the tile a computer
    // is playing has left his hand before it lifts, and its image shows again
    // when his rack closes the gap.
    for (int quem = 1; quem <= 3; ++quem)
        for (int i = 1; i <= 7; ++i) RackMac(quem)[i]->SetPicture(CostasMac(quem));

    // From here on a control that does not exist is passed over.
    const int estilo = Estilo(j_);
    // The pile's template too, so that a pile still being laid goes on in the new style.
    ModeloMontao();
    for (int k = 1; k <= 28; ++k) {
        auto it = ImgMontao.find(k);
        if (it == ImgMontao.end() || !it->second || it->second->isHidden()) continue;
        CaixaFigura* img = it->second;
        // A picked tile in flight keeps the small back it flies with.
        const bool voando = MesmaFigura(img->Picture(), Figura(QStringLiteral("ImgCostasH"), 0)) ||
                            MesmaFigura(img->Picture(), Figura(QStringLiteral("ImgCostasH"), 1));
        img->SetPicture(Figura(voando ? QStringLiteral("ImgCostasH") : QStringLiteral("ImgMontaoX"), estilo));
    }
    // So does a computer's tile in flight. Whose it is shows in its shape: only
    // the top seat's back stands up.
    if (!PicMove->isHidden()) PicMove->SetPicture(CostasMesa(PicMove->Width() > PicMove->Height() ? 1 : 2));

    // The table: box 0 holds the opening tile, box i (2 on) the i-th tile laid.
    const int qtdMesa = std::clamp<int>(j_.QtdMesa, 0, 28);
    for (int i = 0; i <= qtdMesa; ++i) {
        auto it = PicMatrisH.find(i);
        if (it == PicMatrisH.end() || !it->second) continue;
        CaixaFigura* caixa = it->second;
        const std::string& codigo = j_.Mesa[i == 0 ? 1 : i];
        const bool emPe = caixa->Height() > caixa->Width();
        FrenteMesa(int16_t(i), emPe);
        const QString modelo = emPe ? QStringLiteral("imgh") : QStringLiteral("ImgW");
        RedesenhaMetade(ImgMatrisH1, i, modelo, j_, codigo, 0);
        RedesenhaMetade(ImgMatrisH2, i, modelo, j_, codigo, 1);
    }
}
