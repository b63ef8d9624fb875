#include <gtest/gtest.h>

#include <algorithm>

#include "game/aleatorio.h"
#include "game/escolha.h"
#include "game/fakes.h"
#include "game/fim_de_mao_fixture.h"
#include "game/fim_de_mao.h"
#include "game/novo_jogo.h"

namespace {

using fakes::FimDoPrograma;
using fakes::Log;

TEST(CalculaPontos, PricesTheKindOfGoingOut) {
    struct Caso {
        const char* ultima;
        int16_t pontos;
    };
    const Caso casos[] = {
        {"6666", 4}, {"0000", 4}, {"5555", 4},   // a double on two equal ends
        {"3466", 2}, {"0533", 2},                 // a double on two different ends
        {"3434", 2}, {"3443", 2}, {"0660", 2},   // both different ends on one tile
        {"3435", 1}, {"3456", 1}, {"3445", 1},   // only one end's number, or none
        {"5535", 1}, {"5556", 1},                 // equal ends, not a double
        {"", 1}, {"66", 1},                       // a record too short prices as the least
    };
    for (const Caso& c : casos) EXPECT_EQ(CalculaPontos(c.ultima), c.pontos) << c.ultima;
}

TEST_F(FimDeMao, AHandStillHoldingATileEndsNothing) {
    for (int16_t regra : {1, 2}) {
        m.j.TipoRegra = regra;
        const Jogo antes = m.j;
        for (int16_t quem = 0; quem <= 3; ++quem) EXPECT_FALSE(Finaliza(m.j, quem));
        EXPECT_TRUE(m.log.empty());
        EXPECT_EQ(m.j.Placar, antes.Placar);
        EXPECT_EQ(m.j.QuemInicia, antes.QuemInicia);
    }
    // Only slots 1 to 7 count: a tile in slot 7 alone still holds the player in.
    m.j.Mac1 = {};
    m.j.Mac1[7] = "23";
    EXPECT_FALSE(Finaliza(m.j, 1));
}

TEST_F(FimDeMao, MessagesAndPointsUnderTheFirstRule) {
    struct Caso {
        int16_t tipoJogo, quem;
        const char* ultima;
        const char* texto;
        std::array<int16_t, 4> placar;
    };
    const Caso casos[] = {
        {1, 1, "5535", "Tavio bateu.\r\rVai ganhar 1 pts", {1, 3, 1, 2}},
        {1, 0, "6666", "Ana bateu.\r\rBatida Cruzada   |   vai ganhar 4 pts", {5, 2, 1, 2}},
        {1, 2, "3466", "Nerla bateu.\r\rBatida Carroção   |   vai ganhar 2 pts", {1, 2, 3, 2}},
        {1, 3, "3443", "Osmo bateu.\r\rBatida Lá e Lô   |   vai ganhar 2 pts", {1, 2, 1, 4}},
        {2, 3, "3435", "Osmo bateu.\r\rA dupla 'Tavio e Osmo'  vai ganhar 1 pts", {1, 3, 1, 3}},
        {2, 2, "1111", "Nerla bateu.  (Batida Cruzada)\r\rA dupla 'Ana e Nerla'  vai ganhar 4 pts", {5, 2, 5, 2}},
        {2, 1, "0533", "Tavio bateu.  (Batida Carroção)\r\rA dupla 'Tavio e Osmo'  vai ganhar 2 pts", {1, 4, 1, 4}},
        {2, 0, "0660", "Ana bateu.  (Batida Lá e Lô)\r\rA dupla 'Ana e Nerla'  vai ganhar 2 pts", {3, 2, 3, 2}},
    };
    for (const Caso& c : casos) {
        SetUp();
        m.j.TipoJogo = c.tipoJogo;
        m.j.UltimaJogada = c.ultima;
        Esvazia(c.quem);
        EXPECT_TRUE(Finaliza(m.j, c.quem)) << c.ultima;
        ASSERT_EQ(m.avisos.textos.size(), 1u);
        EXPECT_EQ(m.avisos.textos[0], c.texto);
        EXPECT_EQ(m.j.Placar, c.placar) << c.texto;
    }
}

TEST_F(FimDeMao, MessagesAndPointsUnderTheSecondRule) {
    struct Caso {
        int16_t tipoJogo, quem;
        const char* texto;
        std::array<int16_t, 4> placar;
    };
    // Pips left: Ana 9, Tavio 12, Nerla 9, Osmo 1.
    const Caso casos[] = {
        {1, 2, "Nerla bateu.\r\rVai ganhar 22 pts", {1, 2, 23, 2}},
        {1, 0, "Ana bateu.\r\rVai ganhar 22 pts", {23, 2, 1, 2}},
        {2, 1, "Tavio bateu.\r\rA dupla 'Tavio e Osmo'  vai ganhar 18 pts", {1, 20, 1, 20}},
        {2, 2, "Nerla bateu.\r\rA dupla 'Ana e Nerla'  vai ganhar 13 pts", {14, 2, 14, 2}},
    };
    for (const Caso& c : casos) {
        SetUp();
        m.j.TipoRegra = 2;
        m.j.PontosLimit = 100;
        m.j.TipoJogo = c.tipoJogo;
        m.j.UltimaJogada = "6666";   // the kind plays no part under this rule
        Esvazia(c.quem);
        EXPECT_TRUE(Finaliza(m.j, c.quem));
        ASSERT_EQ(m.avisos.textos.size(), 1u);
        EXPECT_EQ(m.avisos.textos[0], c.texto);
        EXPECT_EQ(m.j.Placar, c.placar) << c.texto;
    }
    // One pip left keeps the plural.
    SetUp();
    m.j.TipoRegra = 2;
    Maos({}, {}, {}, {"01"});
    EXPECT_TRUE(Finaliza_Regra2(m.j, 0));
    EXPECT_EQ(m.avisos.textos.at(0), "Ana bateu.\r\rVai ganhar 1 pts");
    EXPECT_EQ(m.j.Placar[0], 2);
}

TEST_F(FimDeMao, PartnersGainAlikeAndStayEqual) {
    m.j.TipoJogo = 2;
    m.j.PontosLimit = 250;
    m.j.Placar = {3, 1, 3, 1};
    for (int16_t regra : {1, 2})
        for (int16_t quem = 0; quem <= 3; ++quem) {
            m.j.TipoRegra = regra;
            m.j.UltimaJogada = "3466";
            Maos({"12"}, {"66"}, {"45"}, {"01"});
            Esvazia(quem);
            const auto antes = m.j.Placar;
            ASSERT_TRUE(Finaliza(m.j, quem));
            EXPECT_EQ(m.j.Placar[0], m.j.Placar[2]);
            EXPECT_EQ(m.j.Placar[1], m.j.Placar[3]);
            const int ganho = m.j.Placar[quem] - antes[quem];
            EXPECT_GT(ganho, 0);
            EXPECT_EQ(m.j.Placar[(quem + 1) % 4], antes[(quem + 1) % 4]);
        }
}

TEST_F(FimDeMao, RevealReportScoreThenClearAndDealInThatOrder) {
    m.j.UltimaJogada = "6666";
    Esvazia(3);
    // While the box is open the tiles lie revealed, the scores are the old ones
    // and the table is not cleared yet.
    std::array<int16_t, 4> placarNaCaixa{};
    int limpezasNaCaixa = -1;
    m.avisos.aoMostrar = [&](const std::string&) {
        placarNaCaixa = m.j.Placar;
        limpezasNaCaixa = m.tabuleiro.limpezas;
    };
    int16_t quemIniciaNaMao = -1;
    m.tabuleiro.aoChamar = [&](const std::string& c) {
        if (c == "EscondePicMover()" && quemIniciaNaMao < 0) quemIniciaNaMao = m.j.QuemInicia;
    };
    EXPECT_TRUE(Finaliza(m.j, 3));

    const Log esperado = {
        "MostraPedrasMac()",
        "Bombeia()",
        "MsgBox(Osmo bateu.\r\rBatida Cruzada   |   vai ganhar 4 pts)",
        "ExibePlacar()",
        "LimpaMesa()",
        "EscondePrimeiraPedra()",
        "Bombeia()",
    };
    EXPECT_EQ(AteANovaMao(), esperado);
    EXPECT_EQ(placarNaCaixa, (std::array<int16_t, 4>{1, 2, 1, 2}));
    EXPECT_EQ(limpezasNaCaixa, 0);
    EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{1, 2, 1, 6}));
    // The next deal began with the player who went out picking first.
    EXPECT_EQ(quemIniciaNaMao, 3);
    EXPECT_EQ(m.j.OrdemEscolha[1], 3);
    EXPECT_EQ(m.dialogos.fimDeJogo, 0);
    EXPECT_EQ(m.Conta("MostraNovoJogo(Sair)"), 0);
}

TEST_F(FimDeMao, AFinishedGameShowsItsEndThenTheNewGameWindowWithSairThenDeals) {
    m.j.PontosLimit = 5;
    m.j.UltimaJogada = "6666";
    Esvazia(0);
    // Opened from the menu, the third button read "&Cancelar"; a finished game
    // always offers "Sair".
    m.dialogos.TerceiroBotaoNovoJogo("&Cancelar");
    m.log.clear();
    EXPECT_TRUE(Finaliza(m.j, 0));

    const auto inicio = std::find(m.log.begin(), m.log.end(), "LimpaMesa()");
    const Log esperado = {
        "LimpaMesa()",
        "EscondePrimeiraPedra()",
        "Bombeia()",
        "MostraFimDeJogo(O vencedor foi Ana com 5 pts)",
        "TerceiroBotaoNovoJogo(Sair)",
        "MostraNovoJogo(Sair)",
    };
    ASSERT_GE(m.log.end() - inicio, 6);
    EXPECT_EQ(Log(inicio, inicio + 6), esperado);
    // "Jogar": a new game, then its first deal.
    EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{0, 0, 0, 0}));
    const auto novaMao = std::find(inicio, m.log.end(), "EscondePicMover()");
    const auto placar = std::find(inicio, m.log.end(), "ExibePlacar()");
    EXPECT_LT(placar, novaMao);
    EXPECT_NE(novaMao, m.log.end());
}

TEST_F(FimDeMao, SairAtTheEndOfAGameEndsTheProgramBeforeAnyDeal) {
    m.j.PontosLimit = 3;
    m.j.UltimaJogada = "3466";
    Esvazia(1);
    m.dialogos.resposta = fakes::Dialogos::Resposta::TerceiroBotao;
    EXPECT_THROW(Finaliza(m.j, 1), FimDoPrograma);
    EXPECT_EQ(m.log.back(), "MostraNovoJogo(Sair)");
    EXPECT_EQ(m.Conta("EscondePicMover()"), 0);
    // He who went out was the next opener when the game ended.
    EXPECT_EQ(m.j.QuemInicia, 1);
}

TEST_F(FimDeMao, NothingInterruptsTheEndOfAHandButTheNextDealTakesItsPicks) {
    m.j.UltimaJogada = "6666";
    Esvazia(0);
    int bombeios = 0;
    EXPECT_TRUE(m.NadaInterrompe([&] { EXPECT_TRUE(Finaliza(m.j, 0)); }, &bombeios));
    EXPECT_GT(bombeios, 10);

    // The human went out, so he picks first in the new deal, and his click counts.
    EXPECT_EQ(m.j.OrdemEscolha[1], JOGADOR);
    const int16_t k = m.tabuleiro.PrimeiraClicavel();
    ASSERT_NE(k, 0);
    EscolhaJog(m.j, k, 1);
    EXPECT_EQ(m.j.QtdEscolhidas, 1);
}

}  // namespace
