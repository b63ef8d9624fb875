#include "catalogo.h"

#include "icones.h"
#include "janelas.h"
#include "mesa.h"
#include "pedras.h"

namespace {

// One tile picture: its size, where its body lies in it, and what it shows.
struct Molde {
    const char* nome;
    int largura, altura;
    QRectF corpo;
    Estilo estilo;
    Lado lado;
    Entorno entorno;
};

// The bodies sit where the table's pip halves fall on them: the halves are
// placed in twips inside each box, so each body is centred under its halves.
const Molde kMoldes[] = {
    // The human's rack face: the body 5 px from the left and 4 from the top.
    {"PedraHR_0", 38, 64, {5, 4, 27, 55}, Estilo::Marfim, Lado::Face, Entorno::SombraRack},
    {"PedraHR_1", 30, 57, {0, 0, 27, 54}, Estilo::Coloridas, Lado::Face, Entorno::SombraRack},
    // The top seat's revealed faces lie exactly over its rack backs.
    {"PedraHR_2", 34, 61, {2, 2, 28, 55}, Estilo::Marfim, Lado::Face, Entorno::SombraRack},
    {"PedraHR_3", 30, 57, {0, 0, 27, 53}, Estilo::Coloridas, Lado::Face, Entorno::SombraRack},
    {"PedraH_0", 35, 61, {2, 2, 28, 55}, Estilo::Marfim, Lado::Costas, Entorno::SombraRack},
    {"PedraH_1", 32, 58, {0, 0, 27, 53}, Estilo::Coloridas, Lado::Costas, Entorno::SombraRack},
    // The side seats: backs in the rack, faces over them at the reveal.
    {"PedraW_0", 59, 33, {2, 2, 53, 28}, Estilo::Marfim, Lado::Costas, Entorno::SombraRack},
    {"PedraW_1", 58, 31, {0, 0, 54, 27}, Estilo::Coloridas, Lado::Costas, Entorno::SombraRack},
    {"PedraWR_0", 59, 33, {2, 2, 53, 28}, Estilo::Marfim, Lado::Face, Entorno::SombraRack},
    {"PedraWR_1", 58, 31, {0, 0, 54, 27}, Estilo::Coloridas, Lado::Face, Entorno::SombraRack},
    // The line of play: tiles abut at 56 px, their shadows falling on the baize.
    {"ImgFrenteW_0", 56, 29, {0, 0, 53, 27}, Estilo::Marfim, Lado::Face, Entorno::SombraMesa},
    {"ImgFrenteW_1", 56, 29, {0, 0, 51, 26}, Estilo::Coloridas, Lado::Face, Entorno::SombraMesa},
    {"ImgFrenteH_0", 29, 56, {0, 0, 27, 54}, Estilo::Marfim, Lado::Face, Entorno::SombraMesa},
    {"ImgFrenteH_1", 29, 56, {0, 0, 26, 51}, Estilo::Coloridas, Lado::Face, Entorno::SombraMesa},
    // Tiles in flight and the dragged tile: the bare body.
    {"ImgCostasW_0", 54, 27, {0, 0, 54, 27}, Estilo::Marfim, Lado::Costas, Entorno::Nenhum},
    {"ImgCostasW_1", 54, 27, {0, 0, 54, 27}, Estilo::Coloridas, Lado::Costas, Entorno::Nenhum},
    {"ImgCostasH_0", 27, 54, {0, 0, 27, 54}, Estilo::Marfim, Lado::Costas, Entorno::Nenhum},
    {"ImgCostasH_1", 27, 54, {0, 0, 27, 54}, Estilo::Coloridas, Lado::Costas, Entorno::Nenhum},
    {"ImgMove_0", 27, 54, {0, 0, 27, 54}, Estilo::Marfim, Lado::Face, Entorno::Nenhum},
    {"ImgMove_1", 27, 54, {0, 0, 27, 54}, Estilo::Coloridas, Lado::Face, Entorno::Nenhum},
    // The pile: a back with a green glow round it.
    {"ImgMontaoX_0", 35, 62, {4, 4, 27, 54}, Estilo::Marfim, Lado::Costas, Entorno::Brilho},
    {"ImgMontaoX_1", 35, 61, {4, 4, 27, 53}, Estilo::Coloridas, Lado::Costas, Entorno::Brilho},
};

std::vector<Figura> Monta() {
    std::vector<Figura> c;
    c.push_back({QStringLiteral("mesa"), [] { return Mesa(); }});
    for (const Molde& m : kMoldes)
        c.push_back({QString::fromLatin1(m.nome), [m] {
                         return Pedra(m.largura, m.altura, m.corpo, m.estilo, m.lado, m.entorno);
                     }});
    // Pip halves: 0..6 ivory, 7..13 coloured; upright (imgh) and lying (ImgW).
    for (int i = 0; i < 14; ++i) {
        const Estilo e = i < 7 ? Estilo::Marfim : Estilo::Coloridas;
        const int pintas = i % 7;
        const bool marfim = e == Estilo::Marfim;
        c.push_back({QStringLiteral("imgh_%1").arg(i),
                     [=] { return MeiaPedra(17, marfim ? 20 : 17, pintas, e, false); }});
        c.push_back({QStringLiteral("ImgW_%1").arg(i),
                     [=] { return MeiaPedra(marfim ? 20 : 17, 17, pintas, e, true); }});
    }
    c.push_back({QStringLiteral("mao"), [] { return CursorMao(); }});
    for (int t : {16, 32, 48}) c.push_back({QStringLiteral("icone_%1").arg(t), [t] { return Icone(t); }});
    c.push_back({QStringLiteral("novojogo"), [] { return NovoJogo(); }});
    c.push_back({QStringLiteral("fimdejogo"), [] { return FimDeJogo(); }});
    c.push_back({QStringLiteral("splash"), [] { return Splash(); }});
    c.push_back({QStringLiteral("sobre"), [] { return Sobre(); }});
    return c;
}

}  // namespace

const std::vector<Figura>& Catalogo() {
    static const std::vector<Figura> catalogo = Monta();
    return catalogo;
}
