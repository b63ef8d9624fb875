/*
 * Tests JuntaPedras, which returns true and redeals when a hand holds more than four doubles. A
 * redeal shows the computers' tiles, announces the redeal by naming the holder, clears the table
 * and starts a fresh first hand with no opener and a new pile of 28. The fixture seeds AleatorioVB
 * with 3, so every deal is repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/aleatorio.h"
#include "game/fakes.h"
#include "game/junta_pedras.h"
#include "game/novo_jogo.h"

namespace {

using fakes::Log;
using fakes::Mesa;

class Redistribui : public ::testing::Test {
protected:
    AleatorioVB aleatorio{3};
    Mesa m{&aleatorio};
    void SetUp() override {
        m.j.Nomes = {"Ana", "Tavio", "Nerla", "Osmo"};
        m.j.QuemInicia = 2;
        m.j.PrimeiraRodada = false;
        m.log.clear();
    }
    // A hand of seven with `buchas` doubles, the rest ordinary tiles.
    static Mao ComBuchas(int buchas) {
        const char* duplas[7] = {"00", "11", "22", "33", "44", "55", "66"};
        const char* outras[7] = {"01", "02", "03", "04", "05", "06", "12"};
        Mao mao{};
        // For example, ComBuchas(2) fills slots 1 and 2 with "00" and "11" and slots 3 to 7 with
        // "01" to "05".
        for (int i = 1; i <= 7; ++i) mao[i] = i <= buchas ? duplas[i - 1] : outras[i - 1 - buchas];
        return mao;
    }
};

TEST_F(Redistribui, MoreThanFourDoublesDealAgain) {
    for (int16_t quem = 0; quem <= 3; ++quem)
        for (int buchas = 0; buchas <= 7; ++buchas) {
            // SetUp runs again on each pass so that the log and the opener start fresh for every
            // combination.
            SetUp();
            for (int q = 0; q <= 3; ++q) m.j.MaoDe(q) = ComBuchas(0);
            m.j.MaoDe(quem) = ComBuchas(buchas);
            // Four doubles keep the deal and five force a new one.
            const bool de_novo = buchas > 4;
            EXPECT_EQ(JuntaPedras(m.j), de_novo) << quem << " " << buchas;
            if (!de_novo) {
                // When no redeal happens, nothing is logged and the opener is left as set.
                EXPECT_TRUE(m.log.empty());
                EXPECT_EQ(m.j.QuemInicia, 2);
                continue;
            }
            const std::string esperado = "MsgBox(" + m.j.Nomes[quem] + " pegou " + std::to_string(buchas) +
                                         " buchas\r\n\r\nSerá feita uma nova distribuição)";
            EXPECT_EQ(m.Conta(esperado), 1) << esperado;
        }
}

TEST_F(Redistribui, ShowsTheDealAnnouncesItClearsAndDealsAsAFirstHand) {
    m.j.Jog = ComBuchas(5);
    m.j.Mac1 = ComBuchas(1);
    int16_t quemIniciaNaMao = -1;
    bool primeiraNaMao = false;
    // Records the opener and the first-round flag at the new deal's first call, before the deal
    // can change them.
    m.tabuleiro.aoChamar = [&](const std::string& c) {
        if (c == "EscondePicMover()" && quemIniciaNaMao < 0) {
            quemIniciaNaMao = m.j.QuemInicia;
            primeiraNaMao = m.j.PrimeiraRodada;
        }
    };
    EXPECT_TRUE(JuntaPedras(m.j));
    const auto novaMao = std::find(m.log.begin(), m.log.end(), "EscondePicMover()");
    EXPECT_EQ(Log(m.log.begin(), novaMao),
              (Log{"MostraPedrasMac()", "Bombeia()",
                   "MsgBox(Ana pegou 5 buchas\r\n\r\nSerá feita uma nova distribuição)", "LimpaMesa()"}));
    EXPECT_EQ(quemIniciaNaMao, NINGUEM);
    EXPECT_TRUE(primeiraNaMao);
    // The new deal is under way: a new pile, and the human, who picks first with
    // no opener decided, is asked for his first tile.
    EXPECT_EQ(m.Conta("CriaMontao(28)"), 1);
    EXPECT_EQ(m.j.OrdemEscolha[1], JOGADOR);
    EXPECT_TRUE(m.tabuleiro.escolhaVisivel);
}

TEST_F(Redistribui, NothingInterruptsTheRedealButTheNewPickTakesClicks) {
    m.j.Mac3 = ComBuchas(6);
    EXPECT_TRUE(m.NadaInterrompe([&] { EXPECT_TRUE(JuntaPedras(m.j)); }));
}

}  // namespace
