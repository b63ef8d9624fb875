#include "game/novo_jogo.h"

#include "game/distribue.h"
#include "game/jogo.h"
#include "game/pedras.h"
#include "game/tabuleiro.h"

namespace {

constexpr const char* NOMES_CPU[4][2] = {
    {"", ""}, {"cpu1", "Tavio"}, {"cpu2", "Nerla"}, {"cpu3", "Osmo"}};

}  // namespace

void InitGame(Jogo& j, bool tela) {
    Tabuleiro& t = *j.s.tabuleiro;
    if (tela) {
        j.s.dialogos->MostraNovoJogo();
        // A cancelled window leaves the running game exactly as it was.
        if (j.Cancelado) return;
        for (auto& pontos : j.Placar) pontos = 0;
        for (int quem = 1; quem <= 3; ++quem)
            j.Nomes[quem] = j.s.registro->LeRegistro(HKEY_LOCAL_MACHINE, ChaveBase(j),
                                                     NOMES_CPU[quem][0], NOMES_CPU[quem][1]);
    }
    j.QuemInicia = NINGUEM;
    j.PrimeiraRodada = true;
    t.MostraPassarVez(false);
    t.LimpaMesa();
    t.EscondePrimeiraPedra();
    for (int16_t quem = 0; quem <= 3; ++quem) t.MostraJogador(quem, j.Nomes[quem]);
    t.ExibePlacar();
}

void NovoJogo(Jogo& j) {
    Tabuleiro& t = *j.s.tabuleiro;
    t.EscondePicMover();
    // The pile is created from the template at each deal, so a style changed
    // between hands shows in the next pile.
    t.ModeloMontao();
    t.ApagaMensagem();
    for (int16_t i = 1; i <= 7; ++i) {
        t.EscondeMac(1, i);
        t.EscondeMac(2, i);
        t.EscondeMac(3, i);
        t.EscondeJog(i, j.TopJog);
    }
    for (auto& nao : j.NaoTem) nao.clear();
    j.PontaA = 6;
    j.PontaB = 6;
    j.QtdLadoA = 0;
    j.QtdLadoB = 0;
    j.QtdMesa = 0;
    j.DirecaoA = 4;
    j.s.relogio->Bombeia();
    Distribue(j);
    j.s.relogio->Bombeia();
}

void NovoJogoPeloMenu(Jogo& j) {
    // Starting over inside the human's pick would destroy the pile under it.
    if (j.Uninterruptible) return;
    TocaSom(j, "clic3.wav");
    j.s.dialogos->TerceiroBotaoNovoJogo("&Cancelar");
    InitGame(j, true);
    if (!j.Cancelado) NovoJogo(j);
    j.Cancelado = false;
}
