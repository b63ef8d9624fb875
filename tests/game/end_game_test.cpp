#include <gtest/gtest.h>

#include "game/end_game.h"
#include "game/fakes.h"

namespace {

using fakes::Mesa;

class FimDeJogo : public ::testing::Test {
protected:
    Mesa m;
    void SetUp() override {
        const char* nomes[4] = {"Ana", "Tavio", "Nerla", "Osmo"};
        for (int16_t q = 0; q <= 3; ++q) {
            m.j.Nomes[q] = nomes[q];
            m.tabuleiro.MostraJogador(q, nomes[q]);
        }
        m.j.TipoJogo = 1;
        m.j.PontosLimit = 5;
        m.log.clear();
    }
    std::vector<std::string> Linhas() const {
        std::vector<std::string> r;
        for (const auto& l : m.dialogos.linhas) r.push_back(l.nome + " " + l.pontos);
        return r;
    }
};

TEST_F(FimDeJogo, BelowTheLimitNothingIsShown) {
    m.j.Placar = {4, 3, 4, 0};
    EXPECT_FALSE(EndGame(m.j));
    EXPECT_TRUE(m.log.empty());
    EXPECT_EQ(m.dialogos.fimDeJogo, 0);
}

TEST_F(FimDeJogo, WinnerLineAndRanking) {
    struct Caso {
        int16_t tipoJogo, limite;
        std::array<int16_t, 4> placar;
        const char* vencedor;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        // A score equal to the limit ends the game; equal scores stand in seat order.
        {1, 5, {5, 2, 2, 0}, "O vencedor foi Ana com 5 pts",
         {"Ana 5 pts", "Tavio 2 pts", "Nerla 2 pts", "Osmo 0 pts"}},
        {1, 5, {3, 5, 3, 1}, "O vencedor foi Tavio com 5 pts",
         {"Tavio 5 pts", "Ana 3 pts", "Nerla 3 pts", "Osmo 1 pts"}},
        {1, 100, {37, 12, 104, 0}, "O vencedor foi Nerla com 104 pts",
         {"Nerla 104 pts", "Ana 37 pts", "Tavio 12 pts", "Osmo 0 pts"}},
        // Partners stand together, the lower seat first.
        {2, 6, {2, 6, 2, 6}, "Vitória de Tavio e Osmo com 6 pts",
         {"Tavio 6 pts", "Osmo 6 pts", "Ana 2 pts", "Nerla 2 pts"}},
        {2, 4, {5, 3, 5, 3}, "Vitória de Ana e Nerla com 5 pts",
         {"Ana 5 pts", "Nerla 5 pts", "Tavio 3 pts", "Osmo 3 pts"}},
        // A limit lowered during the game: the highest score wins, not the first
        // seat at the limit, and every player is ranked.
        {1, 5, {7, 9, 0, 1}, "O vencedor foi Tavio com 9 pts",
         {"Tavio 9 pts", "Ana 7 pts", "Osmo 1 pts", "Nerla 0 pts"}},
        {1, 3, {4, 6, 2, 6}, "O vencedor foi Tavio com 6 pts",
         {"Tavio 6 pts", "Osmo 6 pts", "Ana 4 pts", "Nerla 2 pts"}},
        {2, 4, {6, 8, 6, 8}, "Vitória de Tavio e Osmo com 8 pts",
         {"Tavio 8 pts", "Osmo 8 pts", "Ana 6 pts", "Nerla 6 pts"}},
        // Both partnerships level above a lowered limit: the lower seat's wins.
        {2, 4, {6, 6, 6, 6}, "Vitória de Ana e Nerla com 6 pts",
         {"Ana 6 pts", "Tavio 6 pts", "Nerla 6 pts", "Osmo 6 pts"}},
    };
    for (const Caso& c : casos) {
        m.j.TipoJogo = c.tipoJogo;
        m.j.PontosLimit = c.limite;
        m.j.Placar = c.placar;
        const int antes = m.dialogos.fimDeJogo;
        EXPECT_TRUE(EndGame(m.j)) << c.vencedor;
        EXPECT_EQ(m.dialogos.fimDeJogo, antes + 1);
        EXPECT_EQ(m.dialogos.vencedor, c.vencedor);
        EXPECT_EQ(Linhas(), c.linhas) << c.vencedor;
        // The scores stay for the new game to clear.
        EXPECT_EQ(m.j.Placar, c.placar);
    }
}

TEST_F(FimDeJogo, TheWinnerLineUsesTheTableNamesAndTheRowsTheGameNames) {
    // The table's labels and the game's names hold the same names in play; the
    // window takes each from where the game reads it.
    m.tabuleiro.MostraJogador(0, "Ana (mesa)");
    m.j.Placar = {5, 0, 0, 0};
    EXPECT_TRUE(EndGame(m.j));
    EXPECT_EQ(m.dialogos.vencedor, "O vencedor foi Ana (mesa) com 5 pts");
    EXPECT_EQ(m.dialogos.linhas[0].nome, "Ana");
}

}  // namespace
