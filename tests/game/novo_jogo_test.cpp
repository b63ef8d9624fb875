/*
 * Tests how a game and a hand start. InitGame is run with the new-game window and without it,
 * NovoJogo resets the hand and then deals, and NovoJogoPeloMenu runs both from the menu. The fake
 * Dialogos answers the window with a scripted button, the fake registry holds stored names, and
 * every board call is logged. A third button under the "Sair" caption ends the program, which the
 * fake reports by throwing FimDoPrograma. MeioDeMao fills in a mid-hand state, so each reset, or
 * the lack of one, can be seen.
 */
#include <gtest/gtest.h>

#include "game/fakes.h"
#include "game/novo_jogo.h"

namespace {

using fakes::Dialogos;
using fakes::FimDoPrograma;
using fakes::Log;
using fakes::Mesa;

// A game in the middle of a hand, so that every reset shows.
void MeioDeMao(Jogo& j) {
    // Each value here differs from what the resets set. PontaA and PontaB are 2 and 4 against 6
    // and 6, and DirecaoA is 2 against 4.
    j.Placar = {3, 5, 3, 5};
    j.Nomes = {"Ana", "Velho1", "Velho2", "Velho3"};
    j.QuemInicia = 2;
    j.PrimeiraRodada = false;
    j.Jog[1] = "12";
    j.Mac2[3] = "45";
    j.NaoTem = {"36", "", "1", ""};
    j.PontaA = 2;
    j.PontaB = 4;
    j.QtdLadoA = 3;
    j.QtdLadoB = 5;
    j.QtdMesa = 9;
    j.DirecaoA = 2;
    j.QtdPasses = 0;
}

const std::string CHAVE = "Software\\Olvenda\\Quorvane";
// Turned into text so it matches how the fake logs each LeRegistro call.
const std::string HKLM = std::to_string(HKEY_LOCAL_MACHINE);

TEST(InitGame, AcceptedWindowResetsTheGameInOrder) {
    Mesa m;
    MeioDeMao(m.j);
    m.dialogos.nome = "Bia";
    // Only cpu2 has a stored value, so seat 2 reads Zeca while seats 1 and 3 fall back to the
    // default named in their call.
    m.registro.valores[CHAVE + "|cpu2"] = "Zeca";
    InitGame(m.j, true);

    // The window comes first, then the three stored names, then the table is cleared, the names
    // are shown and the scores redrawn. The name typed in the window goes to seat 0.
    const Log esperado = {
        "MostraNovoJogo(Sair)",
        "LeRegistro(" + HKLM + "," + CHAVE + ",cpu1,Tavio)",
        "LeRegistro(" + HKLM + "," + CHAVE + ",cpu2,Nerla)",
        "LeRegistro(" + HKLM + "," + CHAVE + ",cpu3,Osmo)",
        "MostraPassarVez(false)",
        "LimpaMesa()",
        "EscondePrimeiraPedra()",
        "MostraJogador(0,Bia)",
        "MostraJogador(1,Tavio)",
        "MostraJogador(2,Zeca)",
        "MostraJogador(3,Osmo)",
        "ExibePlacar()",
    };
    EXPECT_EQ(m.log, esperado);
    EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(m.j.Nomes, (std::array<std::string, 4>{"Bia", "Tavio", "Zeca", "Osmo"}));
    EXPECT_EQ(m.j.QuemInicia, NINGUEM);
    EXPECT_TRUE(m.j.PrimeiraRodada);
    EXPECT_FALSE(m.j.Cancelado);
    // The hand itself is left to the next deal.
    EXPECT_EQ(m.j.Jog[1], "12");
    EXPECT_EQ(m.j.QtdMesa, 9);
}

TEST(InitGame, CancelledWindowChangesNothing) {
    Mesa m;
    MeioDeMao(m.j);
    const Jogo antes = m.j;
    m.dialogos.resposta = Dialogos::Resposta::TerceiroBotao;
    // Setting the caption is itself logged, so it leads the expected log.
    m.dialogos.TerceiroBotaoNovoJogo("&Cancelar");
    InitGame(m.j, true);

    EXPECT_EQ(m.log, (Log{"TerceiroBotaoNovoJogo(&Cancelar)", "MostraNovoJogo(&Cancelar)"}));
    EXPECT_TRUE(m.j.Cancelado);
    EXPECT_EQ(m.j.Placar, antes.Placar);
    EXPECT_EQ(m.j.Nomes, antes.Nomes);
    EXPECT_EQ(m.j.QuemInicia, antes.QuemInicia);
    EXPECT_EQ(m.j.PrimeiraRodada, antes.PrimeiraRodada);
    EXPECT_EQ(m.j.Jog, antes.Jog);
    EXPECT_EQ(m.j.Mac2, antes.Mac2);
}

TEST(InitGame, ThirdButtonCaptionDecidesBetweenCancelAndEnd) {
    // The caption is set by the caller before the window shows; a window that
    // closed comes back with "Sair".
    struct Caso { bool cancelarAntes; bool esperaFim; };
    for (const Caso c : {Caso{true, false}, Caso{false, true}}) {
        Mesa m;
        MeioDeMao(m.j);
        m.dialogos.resposta = Dialogos::Resposta::TerceiroBotao;
        if (c.cancelarAntes) m.dialogos.TerceiroBotaoNovoJogo("&Cancelar");
        bool terminou = false;
        try {
            InitGame(m.j, true);
        } catch (const FimDoPrograma&) {
            terminou = true;
        }
        EXPECT_EQ(terminou, c.esperaFim);
        EXPECT_EQ(m.j.Cancelado, !c.esperaFim);
        // Neither way reaches the table.
        EXPECT_EQ(m.ContaPrefixo("LimpaMesa"), 0);
        EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{3, 5, 3, 5}));
        // The caption reads "Sair" afterwards either way, so a caller that wants Cancel must set
        // it again before every showing.
        EXPECT_EQ(m.dialogos.legenda, "Sair");
    }
}

TEST(InitGame, WithoutWindowKeepsScoresAndNames) {
    Mesa m;
    MeioDeMao(m.j);
    // Without the window, the opener and first-round flags still reset, but the registry is not
    // read and the scores are not cleared.
    InitGame(m.j);
    EXPECT_EQ(m.log.front(), "MostraPassarVez(false)");
    EXPECT_EQ(m.ContaPrefixo("LeRegistro"), 0);
    EXPECT_EQ(m.ContaPrefixo("MostraNovoJogo"), 0);
    EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{3, 5, 3, 5}));
    EXPECT_EQ(m.j.Nomes[1], "Velho1");
    EXPECT_EQ(m.j.QuemInicia, NINGUEM);
    EXPECT_TRUE(m.j.PrimeiraRodada);
    EXPECT_EQ(m.log.back(), "ExibePlacar()");
}

TEST(NovoJogo, ResetsTheHandThenDealsBetweenTwoPumps) {
    Mesa m;
    MeioDeMao(m.j);
    m.j.QuemInicia = NINGUEM;   // the human picks first, so the deal returns at once
    m.j.QtdPasses = 0;
    NovoJogo(m.j);

    Log inicio = {"EscondePicMover()", "ModeloMontao()", "ApagaMensagem()"};
    // Seven rounds, each hiding slot i of the three machine hands and then the human's slot i on
    // its home row. 8010 is the fake table's TopJog, as the next test shows by changing it.
    for (int i = 1; i <= 7; ++i) {
        inicio.push_back("EscondeMac(1," + std::to_string(i) + ")");
        inicio.push_back("EscondeMac(2," + std::to_string(i) + ")");
        inicio.push_back("EscondeMac(3," + std::to_string(i) + ")");
        inicio.push_back("EscondeJog(" + std::to_string(i) + ",8010)");
    }
    inicio.push_back("Bombeia()");
    inicio.push_back("HabilitaNovoJogo(false)");   // the deal starts
    ASSERT_GE(m.log.size(), inicio.size());
    EXPECT_EQ(Log(m.log.begin(), m.log.begin() + static_cast<long>(inicio.size())), inicio);

    // The deal ends on the pick prompt and an enabled pile, followed by one more pump.
    const Log fim = {"MostraEscolha(Escolha as suas peças)", "HabilitaMontao(true)", "Bombeia()"};
    EXPECT_EQ(Log(m.log.end() - 3, m.log.end()), fim);

    EXPECT_EQ(m.j.NaoTem, (std::array<std::string, 4>{}));
    EXPECT_EQ(m.j.PontaA, 6);
    EXPECT_EQ(m.j.PontaB, 6);
    EXPECT_EQ(m.j.QtdLadoA, 0);
    EXPECT_EQ(m.j.QtdLadoB, 0);
    EXPECT_EQ(m.j.QtdMesa, 0);
    EXPECT_EQ(m.j.DirecaoA, 4);
    // Left to the hand's end, the new game or the re-deal.
    EXPECT_EQ(m.j.QuemInicia, NINGUEM);
    EXPECT_FALSE(m.j.PrimeiraRodada);
    EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{3, 5, 3, 5}));
}

TEST(NovoJogo, RackSlotsGoBackToTheCurrentHomeRow) {
    Mesa m;
    m.j.QuemInicia = NINGUEM;
    m.j.TopJog = 7995;
    NovoJogo(m.j);
    EXPECT_EQ(m.Conta("EscondeJog(4,7995)"), 1);
}

TEST(NovoJogoPeloMenu, CancelKeepsTheRunningHand) {
    Mesa m;
    MeioDeMao(m.j);
    m.dialogos.resposta = Dialogos::Resposta::TerceiroBotao;
    NovoJogoPeloMenu(m.j);
    // The click sound, then the caption, then the window. Unlike InitGame on its own, a cancel
    // here leaves Cancelado false and the hand goes on untouched.
    EXPECT_EQ(m.log, (Log{"Toca(clic3.wav)", "TerceiroBotaoNovoJogo(&Cancelar)", "MostraNovoJogo(&Cancelar)"}));
    EXPECT_FALSE(m.j.Cancelado);
    EXPECT_EQ(m.j.Jog[1], "12");
    EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{3, 5, 3, 5}));
}

TEST(NovoJogoPeloMenu, PlayStartsANewGameAndDeals) {
    Mesa m;
    MeioDeMao(m.j);
    NovoJogoPeloMenu(m.j);
    // Index 2 follows the click sound and the caption call.
    EXPECT_EQ(m.log[2], "MostraNovoJogo(&Cancelar)");
    EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(m.j.QuemInicia, NINGUEM);
    EXPECT_EQ(m.j.Jog[1], "");            // the new deal cleared the hands
    EXPECT_EQ(m.j.Escolhidas, ",");
    EXPECT_EQ(m.tabuleiro.escolha, "Escolha as suas peças");
    EXPECT_FALSE(m.j.Cancelado);
    // The window closed, so it comes back reading "Sair" at the end of the game.
    EXPECT_EQ(m.dialogos.legenda, "Sair");
}

TEST(NovoJogoPeloMenu, DoesNothingDuringTheHumansPick) {
    Mesa m;
    MeioDeMao(m.j);
    m.j.Uninterruptible = true;
    NovoJogoPeloMenu(m.j);
    // Not even the click sound is played while the pick is guarded.
    EXPECT_TRUE(m.log.empty());
    EXPECT_EQ(m.j.Jog[1], "12");
}

}  // namespace
