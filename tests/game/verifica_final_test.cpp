/*
 * Tests VerificaFinal once QtdPasses shows a blocked hand. The fixture sets four passes and a
 * 250-point limit, and records QuemInicia at the next deal's first EscondePicMover() call, so each
 * case can tell who opens the following hand. Cases cover both scoring rules, alone and in teams,
 * ties, the order of reveal, report, scoreboard and new deal, and a game won on a blocked hand.
 */
#include <gtest/gtest.h>

#include "game/fim_de_mao.h"
#include "game/fim_de_mao_fixture.h"
#include "game/novo_jogo.h"

namespace {

using fakes::Log;

// Table tests call SetUp again for every row. The base SetUp runs first so these settings sit on
// top of it.
class Bloqueio : public FimDeMao {
protected:
    int16_t quemIniciaNaMao = -1;   // QuemInicia as the next deal begins
    void SetUp() override {
        FimDeMao::SetUp();
        // Reset because SetUp is re-run per row: the hook records only while this is negative, so
        // a value left from the previous row would hide the new opener.
        quemIniciaNaMao = -1;
        // Four passes in a row is the blocked state. ThreePassesEndNothing lowers it to 3 to show
        // that nothing happens short of four.
        m.j.QtdPasses = 4;
        m.j.PontosLimit = 250;
        m.tabuleiro.aoChamar = [this](const std::string& c) {
            // Only the first EscondePicMover() is recorded, so later calls during the deal cannot
            // overwrite the opener.
            if (c == "EscondePicMover()" && quemIniciaNaMao < 0) quemIniciaNaMao = m.j.QuemInicia;
        };
    }
};

// Under both game types, three passes make VerificaFinal return false with no logged calls, and
// with the pass count, scores and opener unchanged.
TEST_F(Bloqueio, ThreePassesEndNothing) {
    for (int16_t tipo : {1, 2}) {
        m.j.TipoJogo = tipo;
        m.j.QtdPasses = 3;
        const Jogo antes = m.j;
        EXPECT_FALSE(VerificaFinal(m.j));
        EXPECT_TRUE(m.log.empty());
        EXPECT_EQ(m.j.QtdPasses, 3);
        EXPECT_EQ(m.j.Placar, antes.Placar);
        EXPECT_EQ(m.j.QuemInicia, antes.QuemInicia);
    }
}

// The lowest pip total wins. Rule 1 adds 1 point to the winner's score, and rule 2 adds the sum of
// the others' pips. With pips 9, 12, 9, 1, Osmo's 2 becomes 3 under rule 1, and 2 + 30 = 32 under
// rule 2. In the third row Tavio holds 0 against 3 + 13 + 3 = 19, so his 2 becomes 21.
TEST_F(Bloqueio, AloneTheFewestPipsWin) {
    struct Caso {
        int16_t regra;
        std::array<std::initializer_list<const char*>, 4> maos;
        int16_t vencedor;
        const char* texto;
        std::array<int16_t, 4> placar;
    };
    const Caso casos[] = {
        // Pips 9, 12, 9, 1: Osmo.
        {1, {{{"12", "33"}, {"66"}, {"45"}, {"01"}}}, 3,
         "Osmo ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 1(um) ponto", {1, 2, 1, 3}},
        {2, {{{"12", "33"}, {"66"}, {"45"}, {"01"}}}, 3,
         "Osmo ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 30 pontos", {1, 2, 1, 32}},
        // Only the 0:0 left: nothing to count, and it wins.
        {2, {{{"12"}, {"00"}, {"45", "13"}, {"01", "02"}}}, 1,
         "Tavio ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 19 pontos", {1, 21, 1, 2}},
        // One pip against none keeps the plural under the second rule.
        {2, {{{"00"}, {"01"}, {"01"}, {"01"}}}, 0,
         "Ana ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 3 pontos", {4, 2, 1, 2}},
    };
    for (const Caso& c : casos) {
        // Re-run per row so that scores, passes and the recorded opener start from the fixture's
        // values.
        SetUp();
        m.j.TipoRegra = c.regra;
        Maos(c.maos[0], c.maos[1], c.maos[2], c.maos[3]);
        EXPECT_TRUE(VerificaFinal(m.j));
        ASSERT_EQ(m.avisos.textos.size(), 1u);
        EXPECT_EQ(m.avisos.textos[0], c.texto);
        EXPECT_EQ(m.j.Placar, c.placar) << c.texto;
        // The hand's winner is the one who opens the next deal.
        EXPECT_EQ(quemIniciaNaMao, c.vencedor) << c.texto;
        // The blocked hand's end resets the pass count to zero.
        EXPECT_EQ(m.j.QtdPasses, 0);
    }
}

TEST_F(Bloqueio, RevealReportScoreThenClearAndDealInThatOrder) {
    int limpezasNaCaixa = -1;
    // Captures how many times the table had been cleared at the moment the box appears.
    m.avisos.aoMostrar = [&](const std::string&) { limpezasNaCaixa = m.tabuleiro.limpezas; };
    EXPECT_TRUE(VerificaFinal(m.j));
    const Log esperado = {
        "MostraPedrasMac()",
        "Bombeia()",
        "MsgBox(Osmo ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 1(um) ponto)",
        "ExibePlacar()",
        "LimpaMesa()",
        "EscondePrimeiraPedra()",
        "Bombeia()",
    };
    EXPECT_EQ(AteANovaMao(), esperado);
    // The box opens over the revealed tiles, on a table not yet cleared; the
    // scoreboard shows the new scores only once it is closed.
    EXPECT_EQ(limpezasNaCaixa, 0);
    // Osmo's 2 has become 3 by the end, after the box was closed.
    EXPECT_EQ(m.j.Placar[3], 3);
}

// Equal lowest totals tie under both rules. Scores stay {1, 2, 1, 2}, no scoreboard is shown, and
// NINGUEM is left as the opener.
TEST_F(Bloqueio, EqualLowestTotalsTieAndNobodyScores) {
    struct Caso {
        int16_t tipoJogo;
        std::array<std::initializer_list<const char*>, 4> maos;
    };
    const Caso casos[] = {
        // Alone: Ana and Nerla share 3, whatever the others hold.
        {1, {{{"03"}, {"66", "55"}, {"12"}, {"46"}}}},
        {1, {{{"00"}, {"00"}, {"00"}, {"00"}}}},
        // Teams: 3 + 9 against 5 + 7, though every player's total differs.
        {2, {{{"03"}, {"05"}, {"45"}, {"16"}}}},
    };
    for (const Caso& c : casos)
        for (int16_t regra : {1, 2}) {
            SetUp();
            m.j.TipoJogo = c.tipoJogo;
            m.j.TipoRegra = regra;
            Maos(c.maos[0], c.maos[1], c.maos[2], c.maos[3]);
            EXPECT_TRUE(VerificaFinal(m.j));
            ASSERT_EQ(m.avisos.textos.size(), 1u);
            EXPECT_EQ(m.avisos.textos[0], "Houve empate na contegem de pontos");
            // The tie leaves the fixture's starting scores untouched.
            EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{1, 2, 1, 2}));
            EXPECT_EQ(m.Conta("ExibePlacar()"), 0);
            EXPECT_EQ(quemIniciaNaMao, NINGUEM);
            EXPECT_EQ(m.j.QtdPasses, 0);
        }
}

// Teams are seats 0 with 2 against 1 with 3. The pair with fewer pips wins and both partners
// score, but the next opener is the single player with the fewest pips, even on the losing pair.
// Under rule 2 the winners gain the losers' total: seats 0 and 2 hold 2 + 20 = 22, so each
// winner's 2 becomes 24.
TEST_F(Bloqueio, TeamsTheSideWithFewerPipsWinsAndTheFewestPipsOpen) {
    struct Caso {
        int16_t regra;
        std::array<std::initializer_list<const char*>, 4> maos;
        int16_t abre;
        const char* texto;
        std::array<int16_t, 4> placar;
    };
    const Caso casos[] = {
        // Seats 0..3 hold 2, 5, 20, 6: seats 1 and 3 win 11 against 22, yet seat 0 opens.
        {1, {{{"02"}, {"05"}, {"66", "44"}, {"15"}}}, 0,
         "A dupla 'Tavio e Osmo' ganhou esta mão na contagem de pontos\r\n\r\nA dupla ganhará 1 pontos",
         {1, 3, 1, 3}},
        {2, {{{"02"}, {"05"}, {"66", "44"}, {"15"}}}, 0,
         "A dupla 'Tavio e Osmo' ganhou esta mão na contagem de pontos\r\n\r\nA dupla ganhará 22 pontos",
         {1, 24, 1, 24}},
        // Seats 0 and 3 share the fewest (3): the higher seat opens.
        {1, {{{"03"}, {"46"}, {"13"}, {"12"}}}, 3,
         "A dupla 'Ana e Nerla' ganhou esta mão na contagem de pontos\r\n\r\nA dupla ganhará 1 pontos",
         {2, 2, 2, 2}},
        {2, {{{"03"}, {"46"}, {"13"}, {"12"}}}, 3,
         "A dupla 'Ana e Nerla' ganhou esta mão na contagem de pontos\r\n\r\nA dupla ganhará 13 pontos",
         {14, 2, 14, 2}},
    };
    for (const Caso& c : casos) {
        SetUp();
        m.j.TipoJogo = 2;
        m.j.TipoRegra = c.regra;
        // A fixed starting score, so every row's expected scores read as these plus the points
        // won.
        m.j.Placar = {1, 2, 1, 2};
        Maos(c.maos[0], c.maos[1], c.maos[2], c.maos[3]);
        EXPECT_TRUE(VerificaFinal(m.j));
        ASSERT_EQ(m.avisos.textos.size(), 1u);
        EXPECT_EQ(m.avisos.textos[0], c.texto);
        EXPECT_EQ(m.j.Placar, c.placar) << c.texto;
        EXPECT_EQ(quemIniciaNaMao, c.abre) << c.texto;
        EXPECT_EQ(m.Conta("ExibePlacar()"), 1);
    }
}

// With a 3-point limit, Osmo's third point ends the game. After the clear-and-deal calls come the
// end-of-game screen and the new-game choice with Sair, and the scores return to zero.
TEST_F(Bloqueio, AGameWonOnABlockedHandEndsWithSairThenANewDeal) {
    m.j.PontosLimit = 3;
    m.j.Placar = {1, 2, 1, 2};
    EXPECT_TRUE(VerificaFinal(m.j));   // Osmo wins his third point
    // Locates the start of table clearing. The ASSERT_GE keeps the six-call slice inside the log.
    const auto inicio = std::find(m.log.begin(), m.log.end(), "LimpaMesa()");
    ASSERT_GE(m.log.end() - inicio, 6);
    EXPECT_EQ(Log(inicio, inicio + 6), (Log{"LimpaMesa()", "EscondePrimeiraPedra()", "Bombeia()",
                                            "MostraFimDeJogo(O vencedor foi Osmo com 3 pts)",
                                            "TerceiroBotaoNovoJogo(Sair)", "MostraNovoJogo(Sair)"}));
    // EscondePicMover() is still called exactly once, even though the game ended.
    EXPECT_EQ(m.Conta("EscondePicMover()"), 1);
    EXPECT_EQ(m.j.Placar, (std::array<int16_t, 4>{0, 0, 0, 0}));
}

TEST_F(Bloqueio, NothingInterruptsABlockedHandsEnd) {
    // The whole blocked-hand ending runs inside NadaInterrompe, which must return true.
    EXPECT_TRUE(m.NadaInterrompe([&] { EXPECT_TRUE(VerificaFinal(m.j)); }));
}

}  // namespace
