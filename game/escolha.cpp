#include "game/escolha.h"

#include <array>
#include <cmath>

#include "game/animacao.h"
#include "game/jogo.h"
#include "game/junta_pedras.h"
#include "game/montao.h"
#include "game/pedras.h"
#include "game/primeira_jogada.h"
#include "game/protege.h"
#include "game/tabuleiro.h"

namespace {

// Draws positions until a free one comes up. A broken source that keeps
// answering taken positions ends with the first free one instead of spinning.
int16_t SorteiaLivre(Jogo& j) {
    // The list is read once for the whole run of draws.
    const std::array<bool, 29> tomadas = PosicoesTomadas(j.Escolhidas);
    for (int tentativa = 0; tentativa < 100000; ++tentativa) {
        const int16_t k = Sorteia(j, 28);
        if (!tomadas[k]) return k;
    }
    for (int16_t k = 1; k <= 28; ++k)
        if (!tomadas[k]) return k;
    return 0;
}

void Anota(Jogo& j, int16_t k) { j.Escolhidas += std::to_string(k) + ","; }

// Whoever picks the 6:6 opens when no opener is decided, or always under rule 2.
void RegraDaBucha(Jogo& j, int16_t quem, const std::string& pedra) {
    if (pedra == "66" && (j.QuemInicia == NINGUEM || j.TipoInicio == 2)) j.QuemInicia = quem;
}

// Pile position k flies face down toward rack slot `slot` of `quem`, then hides.
void Voa(Jogo& j, int16_t k, int16_t quem, int16_t slot) {
    Tabuleiro& t = *j.s.tabuleiro;
    Relogio& relogio = *j.s.relogio;
    t.CostasMontao(k);
    float left = LeftMontao(k);
    float top = TopMontao(k);
    const VooEscolha voo =
        PassosEscolha(j.Veloc, left, top, LeftSlot(j, quem, slot), TopSlot(j, quem, slot));
    for (int passo = 0; passo < voo.passos; ++passo) {
        relogio.Bombeia();
        relogio.Pausa(10);
        relogio.Bombeia();
        left -= voo.dx;
        top -= voo.dy;
        t.PoeMontao(k, left, top);
        relogio.Bombeia();
    }
    t.EscondeMontao(k);
}

int LugarNaOrdem(const Jogo& j, int16_t quem) {
    for (int i = 1; i <= 4; ++i)
        if (j.OrdemEscolha[i] == quem) return i;
    return 4;
}

// After a player's seventh pick: the next picker, or the end of the picking.
void PassaAdiante(Jogo& j, int16_t quem) {
    const int i = LugarNaOrdem(j, quem);
    if (i == 4) {
        // A re-deal has already run the whole new deal.
        if (!JuntaPedras(j)) PrimeiraJogada(j);
        return;
    }
    const int16_t proximo = j.OrdemEscolha[i + 1];
    if (proximo >= 1 && proximo <= 3)
        catamacs(j, proximo);
    else
        ConvidaJogador(j);
}

}  // namespace

VooEscolha PassosEscolha(int16_t Veloc, float deLeft, float deTop, float paraLeft, float paraTop) {
    // A speed below 2 would leave no step size; such a tile simply lands.
    const int s = Veloc / 2 >= 1 ? Veloc / 2 : 1;
    VooEscolha voo;
    voo.passos = s - 1;
    voo.dx = std::floor((deLeft - paraLeft) / static_cast<float>(s));
    voo.dy = std::floor((deTop - paraTop) / static_cast<float>(s));
    return voo;
}

// Read before every pick, so one pass over the text.
std::array<bool, 29> PosicoesTomadas(const std::string& escolhidas) {
    std::array<bool, 29> tomadas{};
    int valor = 0, digitos = 0;
    bool campo = false;   // inside a field that a comma opened
    for (const char c : escolhidas) {
        if (c == ',') {
            if (campo && digitos >= 1 && valor >= 1 && valor <= 28) tomadas[valor] = true;
            campo = true;
            valor = digitos = 0;
        } else if (c >= '0' && c <= '9' && !(digitos == 1 && valor == 0) && digitos < 3) {
            valor = valor * 10 + (c - '0');
            ++digitos;
        } else {
            // Not a position's number: the field counts for none, whatever
            // digits it began or goes on with.
            valor = 0;
            digitos = 3;
        }
    }
    return tomadas;
}

bool Escolhida(const std::string& Escolhidas, int16_t k) {
    return Escolhidas.find("," + std::to_string(k) + ",") != std::string::npos;
}

void catamacs(Jogo& j, int16_t quem) {
    Tabuleiro& t = *j.s.tabuleiro;
    t.HabilitaNovoJogo(false);
    t.HabilitaMontao(false);
    j.s.aleatorio->Randomize();
    Mao& mao = j.MaoDe(quem);
    for (int16_t slot = 1; slot <= 7; ++slot) {
        const int16_t k = SorteiaLivre(j);
        if (k == 0) break;
        Anota(j, k);
        mao[slot] = j.Montao[k];
        RegraDaBucha(j, quem, j.Montao[k]);
        Voa(j, k, quem, slot);
        t.MostraMacCostas(quem, slot);
        TocaSom(j, "clic5.wav");
        j.s.relogio->Bombeia();
        j.s.relogio->Pausa(50);
    }
    PassaAdiante(j, quem);
}

void ConvidaJogador(Jogo& j) {
    Tabuleiro& t = *j.s.tabuleiro;
    t.MostraEscolha("Escolha as suas peças");
    j.QtdEscolhidas = 0;
    t.HabilitaMontao(true);
}

void EscolhaJog(Jogo& j, int16_t Index, int16_t Button) {
    if (Button != 1) return;
    // A click while a pick is still flying (its pumps dispatch input), on a
    // position no longer on the table, or with a full rack changes nothing.
    if (j.Uninterruptible) return;
    if (Index < 1 || Index > 28 || Escolhida(j.Escolhidas, Index)) return;
    if (j.QtdEscolhidas < 0 || j.QtdEscolhidas >= 7) return;

    Tabuleiro& t = *j.s.tabuleiro;
    {
        Protege guarda(j);
        t.HabilitaPedraMontao(Index, false);
        for (;;) {
            const int16_t q = ++j.QtdEscolhidas;
            j.Jog[q] = j.Montao[Index];
            Anota(j, Index);
            RegraDaBucha(j, JOGADOR, j.Montao[Index]);
            Voa(j, Index, JOGADOR, q);
            TocaSom(j, "clic5.wav");
            if (q < 7) t.MostraEscolha("Escolha a sua " + std::to_string(q + 1) + "ª peça");
            t.ExibeJog(q);
            t.HabilitaPicJog(q, false);
            if (q == 7) break;
            if (j.OrdemEscolha[4] != JOGADOR) return;   // his next pick waits for his next click
            // Last picker: the rest of his seven follow at random.
            t.HabilitaMontao(false);
            j.s.relogio->Bombeia();
            j.s.relogio->Pausa(100);
            j.s.aleatorio->Randomize();
            Index = SorteiaLivre(j);
            if (Index == 0) break;
        }
        t.EscondeEscolha();
        j.QtdEscolhidas = 0;
        t.HabilitaMontao(false);
    }
    PassaAdiante(j, JOGADOR);
}
