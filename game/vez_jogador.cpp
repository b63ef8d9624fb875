#include "game/vez_jogador.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/fim_de_mao.h"
#include "game/jogada.h"
#include "game/jogo.h"
#include "game/linha.h"
#include "game/pedras.h"
#include "game/pontuacao.h"
#include "game/protege.h"
#include "game/tabuleiro.h"
#include "game/textos.h"
#include "game/vez_mac.h"

namespace {

const char* const ARRASTE_PARA_A_AREA = "Clique na pedra que quer jogar e arraste para a área verde, e então solte";
const char* const PASSAR_A_VEZ = "Clique em 'Passar a vez'";

// A difference of positions as the text the absolute value is read from.
std::string EmTexto(float v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

void IniciaComputadores(Jogo& j) { MacJoga(j, j.SentidoHorario ? 1 : 3); }

// A tile that is not the opening tile he must lay: back home, and which one he must lay.
void RecusaAbertura(Jogo& j, int16_t qual, const ArrasteJog& arraste, const std::string& requerida) {
    Tabuleiro& t = *j.s.tabuleiro;
    j.Ocupado = true;
    DeslizaDeVolta(j, arraste.LeftJog, j.TopJog);
    t.ExibeJog(qual);
    t.EscondePicMover();
    j.Ocupado = false;
    TocaSom(j, "clic2.wav");
    t.mensagem(std::string("Você deve jogar o ") + requerida[0] + ":" + requerida[1], 1200);
}

// A tile dropped outside the play area, or that fits neither end.
void Recusa(Jogo& j, int16_t qual, const ArrasteJog& arraste, bool cabe) {
    Tabuleiro& t = *j.s.tabuleiro;
    j.Ocupado = true;
    DeslizaDeVolta(j, static_cast<float>(arraste.LeftJog + 30), static_cast<float>(j.TopJog + 25));
    j.Ocupado = false;
    t.ExibeJog(qual);
    t.EscondePicMover();
    TocaSom(j, "clic2.wav");
    // A drag that only rearranged the rack ends here without a word.
    if (cabe) {
        if (!arraste.Reordenou) t.mensagem(ARRASTE_PARA_A_AREA, 0);
    } else if (JogPassa(j)) {
        t.mensagem(PASSAR_A_VEZ, 0);
        t.PiscaMensagem();
    } else if (!arraste.Reordenou) {
        t.mensagem("Jogada inválida", 1200);
    }
}

}  // namespace

int16_t DistanciaDaPonta(float moverLeft, float moverTop, int16_t left, int16_t top) {
    return std::max(ValorAbsoluto(EmTexto(moverTop - static_cast<float>(top))),
                    ValorAbsoluto(EmTexto(moverLeft - static_cast<float>(left))));
}

void DeslizaDeVolta(Jogo& j, float x, float y) {
    Tabuleiro& t = *j.s.tabuleiro;
    Relogio& r = *j.s.relogio;
    // Read once: the options window can change it inside a pump.
    const int veloc = j.Veloc >= 1 ? j.Veloc : 1;
    const Retangulo inicio = t.CaixaMover();
    const float passoX = std::floor((inicio.Left - x) / static_cast<float>(veloc));
    const float passoY = std::floor((inicio.Top - y) / static_cast<float>(veloc));
    float left = inicio.Left, top = inicio.Top;
    for (int k = 0; k < veloc; ++k) {
        r.Bombeia();
        left -= passoX;
        top -= passoY;
        t.PoeMover(left, top);
        r.Bombeia();
        r.Pausa(5);
        r.Bombeia();
    }
}

void JogJoga(Jogo& j, int16_t qual) {
    Tabuleiro& t = *j.s.tabuleiro;
    // From the drop until the computers' turns return (or the hand ends),
    // "Novo Jogo |" must not start a game under the play being applied.
    Protege guarda(j);
    const ArrasteJog arraste = t.Arraste();
    if (qual < 1 || qual > 7 || j.Jog[qual].size() != 2) {
        // No tile there to judge: the rack is simply given back.
        t.ExibeJog(qual);
        t.EscondePicMover();
        j.Ocupado = false;
        return;
    }
    const std::string pedra = j.Jog[qual];

    const bool abre = j.QuemInicia == JOGADOR && j.QtdMesa == 0;
    std::string requerida;
    if ((abre && j.PrimeiraRodada) || (j.TipoInicio == 2 && j.QtdMesa == 0)) requerida = "66";
    if (abre) {
        if (requerida.empty()) requerida = pedra;
        j.PontaA = Digito(requerida[0]);
        j.PontaB = Digito(requerida[1]);
        if (pedra != requerida) {
            RecusaAbertura(j, qual, arraste, requerida);
            return;
        }
    }

    const Retangulo mover = t.CaixaMover();
    const bool fora = AREA_TOP + AREA_HEIGHT < mover.Top;
    const bool temA = Contem(pedra, j.PontaA);
    const bool temB = Contem(pedra, j.PontaB);
    if (fora || !(temA || temB)) {
        Recusa(j, qual, arraste, temA || temB);
        return;
    }

    t.ApagaMensagem();
    if (temA && temB) {
        if (j.QuemInicia == JOGADOR && pedra == requerida) {
            Lancar(j, "jog", qual, "");
        } else {
            const int16_t distA = DistanciaDaPonta(mover.Left, mover.Top, j.LeftA, j.TopA);
            const int16_t distB = DistanciaDaPonta(mover.Left, mover.Top, j.LeftB, j.TopB);
            std::string lado = distA > distB ? "B" : "A";
            if (QuantasTem(j, JOGADOR) > 1 && j.FecharSoNoNatural && VaiFecharNaoNatural(j, pedra, lado)) {
                j.s.avisos->MsgBox("Você só pode fechar o jogo no natural");
                lado = distA > distB ? "A" : "B";
            }
            Lancar(j, "jog", qual, lado);
        }
    } else {
        Lancar(j, "jog", qual, temA ? "A" : "B");
    }
    if (Finaliza(j, JOGADOR)) return;
    // Ocupado stays set until the computers hand the turn back.
    IniciaComputadores(j);
}

void JogadorPassa(Jogo& j) {
    // "Passar a vez" stays shown while a refused tile slides back: a click
    // there must not run the computers' turns under the slide. The label is
    // still shown afterwards.
    if (j.Uninterruptible) return;
    Tabuleiro& t = *j.s.tabuleiro;
    Protege guarda(j);
    TocaSom(j, "clic3.wav");
    // A copy left over the rack would take a press while the computers play.
    t.EscondePicMover();
    t.MostraPassarVez(false);
    t.mensagem("", 0);
    ++j.QtdPasses;
    j.NaoTem[0] += std::to_string(j.PontaA) + std::to_string(j.PontaB);
    if (VerificaFinal(j)) return;
    t.HabilitaJog(false);
    IniciaComputadores(j);
}
