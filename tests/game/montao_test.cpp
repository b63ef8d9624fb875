/*
 * Tests the pile: where each of the 28 pile tiles sits, how mistura fills Montao with the tile
 * codes, how Sorteia turns one random value into a position, the picking order round the table,
 * and how Distribue lays the pile and hands the turn to the human. Each fakes::Mesa gives a Jogo
 * wired to a scripted random source (roteiro), a call log and a fake board. Tests check either the
 * pile's contents, read from index 1, or the exact order of logged calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/aleatorio.h"
#include "game/distribue.h"
#include "game/escolha.h"
#include "game/fakes.h"
#include "game/montao.h"
#include "game/textos.h"

namespace {

using fakes::Log;
using fakes::Mesa;

// Takes fields 1 to 28 of LISTA_PEDRAS in list order. The permutation tests compare a sorted pile
// against this vector unsorted, so they rely on the list already being in string order.
std::vector<std::string> OsVinteEOito() {
    std::vector<std::string> codigos;
    for (int k = 1; k <= 28; ++k) codigos.push_back(PegaCampo(LISTA_PEDRAS, ",", k));
    return codigos;
}

// Drops the unused slot 0, leaving the 28 codes in pile order.
std::vector<std::string> Pilha(const Jogo& j) { return {j.Montao.begin() + 1, j.Montao.end()}; }

TEST(Montao, PositionsFillFourRowsOfSeven) {
    // Seven to a row, 700 apart across and 1000 down. For example, k = 16 is the second tile of
    // the third row, so left is 3690 + 700 and top is 2535 + 2 x 1000.
    struct Caso { int k; float left, top; };
    const Caso casos[] = {
        {1, 3690, 2535}, {2, 4390, 2535}, {7, 7890, 2535}, {8, 3690, 3535},
        {16, 4390, 4535}, {22, 3690, 5535}, {28, 7890, 5535},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LeftMontao(c.k), c.left) << c.k;
        EXPECT_EQ(TopMontao(c.k), c.top) << c.k;
    }
}

TEST(Mistura, AlwaysAPermutationOfTheSet) {
    const auto todos = OsVinteEOito();
    // These seeds go through the real generator rather than a script, so any skipped or repeated
    // code would show up in the sorted comparison.
    for (std::uint64_t semente = 0; semente < 300; ++semente) {
        AleatorioVB aleatorio(semente);
        Mesa m(&aleatorio);
        mistura(m.j);
        auto pilha = Pilha(m.j);
        std::sort(pilha.begin(), pilha.end());
        ASSERT_EQ(pilha, todos) << "seed " << semente;
    }
}

TEST(Mistura, ReseedsBeforeEachOfTheTwentyEightDraws) {
    Mesa m;
    mistura(m.j);
    // The fake counts both kinds of call. Both at 28 means one reseed per draw, not one per
    // shuffle.
    EXPECT_EQ(m.roteiro.randomizes, 28);
    EXPECT_EQ(m.roteiro.sorteios, 28);
}

TEST(Mistura, DrawsIntOfRTimesNOverTheShrinkingList) {
    struct Caso { std::vector<float> roteiro; std::vector<std::string> primeiros; };
    const Caso casos[] = {
        // Always the first code left: the list order.
        {{0.0f}, {"00", "01", "02", "03"}},
        // Always the last code left: the list backwards.
        {{0.9999f}, {"66", "56", "55", "46"}},
        // n = 28: Int(14) + 1 = 15 is "23"; n = 27: Int(13.5) + 1 = 14 is "22"
        // (23 is gone); then the first; n = 25: Int(24.99...) + 1 = 25, the last.
        {{0.5f, 0.5f, 0.0f, 0.9999f}, {"23", "22", "00", "66"}},
        // A whole product is not rounded down a field: 0.25 x 28 = 7 picks the
        // 8th code, "11"; then 6.75, 6.5 and 6.25 each pick the 7th left.
        {{0.25f}, {"11", "06", "12", "13"}},
    };
    for (const auto& c : casos) {
        Mesa m;
        // A one-value script keeps giving that value, as the fourth case's 6.75, 6.5 and 6.25
        // show. Each draw removes its code, so n shrinks from 28.
        m.roteiro.roteiro = c.roteiro;
        mistura(m.j);
        for (size_t i = 0; i < c.primeiros.size(); ++i)
            EXPECT_EQ(m.j.Montao[i + 1], c.primeiros[i]) << "draw " << i + 1;
        auto pilha = Pilha(m.j);
        std::sort(pilha.begin(), pilha.end());
        EXPECT_EQ(pilha, OsVinteEOito());
    }
}

TEST(Sorteia, IntOfTheExactProduct) {
    // r = m / 2^24 just below a multiple of 1/n: the exact product lies a hair
    // under a whole number, which single precision would round up onto.
    struct Caso { float r; int n; int16_t k; };
    const Caso casos[] = {
        {12427567.0f / 16777216.0f, 27, 20},   // r x 27 = 19.99999934: Int 19
        {10785353.0f / 16777216.0f, 28, 18},   // r x 28 = 17.99999976: Int 17
        {0.0f, 28, 1},
        {0.25f, 28, 8},                        // exactly 7 stays 7
        {16777215.0f / 16777216.0f, 28, 28},
        {16777215.0f / 16777216.0f, 1, 1},
    };
    for (const auto& c : casos) {
        Mesa m;
        m.roteiro.roteiro = {c.r};
        // Sorteia returns a 1-based place, Int(r x n) + 1. The largest r below 1 still gives n,
        // never n + 1, even for n = 1.
        EXPECT_EQ(Sorteia(m.j, c.n), c.k) << c.r << " x " << c.n;
    }
}

TEST(Mistura, ASourceOutsideItsRangeStillGivesThePermutation) {
    Mesa m;
    // Values of 1.0 and above, or below 0, would point past either end of the shrinking list. The
    // test only asks that the pile is still the whole set.
    m.roteiro.roteiro = {1.0f, -0.5f, 7.0f};
    mistura(m.j);
    auto pilha = Pilha(m.j);
    std::sort(pilha.begin(), pilha.end());
    EXPECT_EQ(pilha, OsVinteEOito());
}

TEST(OrdemDeEscolha, OpenerFirstThenInPlayingDirection) {
    struct Caso { int16_t quem; bool horario; std::array<int16_t, 4> ordem; };
    // Seat 5, outside 0..3, starts from seat 0. Anticlockwise counts seats downward and wraps, so
    // from 1 it goes 1, 0, 3, 2.
    const Caso casos[] = {
        {5, true, {0, 1, 2, 3}}, {5, false, {0, 3, 2, 1}},
        {0, true, {0, 1, 2, 3}}, {0, false, {0, 3, 2, 1}},
        {1, true, {1, 2, 3, 0}}, {1, false, {1, 0, 3, 2}},
        {2, true, {2, 3, 0, 1}}, {2, false, {2, 1, 0, 3}},
        {3, true, {3, 0, 1, 2}}, {3, false, {3, 2, 1, 0}},
    };
    for (const auto& c : casos) {
        const auto ordem = OrdemDeEscolha(c.quem, c.horario);
        EXPECT_EQ((std::array<int16_t, 4>{ordem[1], ordem[2], ordem[3], ordem[4]}), c.ordem)
            << c.quem << (c.horario ? " clockwise" : " anticlockwise");
    }
}

class DistribueTest : public ::testing::Test {
protected:
    Mesa m;
    // Leaves stale picks and hand tiles so the clearing test can see them wiped. With QuemInicia
    // at NINGUEM the human picks first, so Distribue returns once the pile is laid.
    void SetUp() override {
        m.j.QuemInicia = NINGUEM;
        m.j.Escolhidas = ",4,9,";
        m.j.Jog[3] = "12";
        m.j.Mac1[7] = "66";
        m.j.Mac3[1] = "00";
    }
    // The log from the first call that names the text.
    size_t Onde(const std::string& chamada) {
        auto it = std::find(m.log.begin(), m.log.end(), chamada);
        EXPECT_NE(it, m.log.end()) << chamada;
        return static_cast<size_t>(it - m.log.begin());
    }
};

TEST_F(DistribueTest, LaysThePileRowByRowWithASoundAtEachRow) {
    Distribue(m.j);
    const Log primeiraDaLinha = {"CriaMontao(8)", "PoeMontao(8,3690,3535)", "Toca(mistura.wav)",
                                 "Pausa(25)", "MostraMontao(8)", "Bombeia()", "Pausa(25)", "Bombeia()"};
    const Log outra = {"CriaMontao(9)", "PoeMontao(9,4390,3535)", "MostraMontao(9)",
                       "Bombeia()", "Pausa(25)", "Bombeia()"};
    const size_t a = Onde("CriaMontao(8)");
    EXPECT_EQ(Log(m.log.begin() + a, m.log.begin() + a + 8), primeiraDaLinha);
    const size_t b = Onde("CriaMontao(9)");
    EXPECT_EQ(Log(m.log.begin() + b, m.log.begin() + b + 6), outra);

    // Four row starts take two pauses each and the other 24 tiles take one, so 8 + 24 = 32. Each
    // tile also pumps twice, 56 in all, as the click test counts.
    EXPECT_EQ(m.Conta("Toca(mistura.wav)"), 4);
    EXPECT_EQ(m.Conta("Pausa(25)"), 32);
    for (int k : {1, 15, 22}) {
        const size_t p = Onde("CriaMontao(" + std::to_string(k) + ")");
        EXPECT_EQ(m.log[p + 2], "Toca(mistura.wav)") << k;
    }
    for (int k = 1; k <= 28; ++k) {
        EXPECT_EQ(m.tabuleiro.montao[k].left, LeftMontao(k));
        EXPECT_EQ(m.tabuleiro.montao[k].top, TopMontao(k));
    }
}

TEST_F(DistribueTest, NewGameLabelIsOffWhileThePileIsLaid) {
    Distribue(m.j);
    EXPECT_EQ(m.log.front(), "HabilitaNovoJogo(false)");
    EXPECT_LT(Onde("MostraMontao(28)"), Onde("HabilitaNovoJogo(true)"));
    EXPECT_TRUE(m.tabuleiro.novoJogoHabilitado);   // the human picks first
}

TEST_F(DistribueTest, NoPileTileTakesAClickWhileThePileIsLaid) {
    // A pile left enabled by a deal that a nested new game laid just before.
    for (int16_t k = 1; k <= 28; ++k) {
        m.tabuleiro.CriaMontao(k);
        m.tabuleiro.MostraMontao(k);
    }
    m.tabuleiro.HabilitaMontao(true);
    int bombeios = 0, clicaveis = 0;
    // Samples all 28 tiles at every pump. A total of 0 means the pile was disabled before the
    // first pump and was enabled again only after the last one.
    m.relogio.aoBombear = [&] {
        ++bombeios;
        for (int k = 1; k <= 28; ++k) clicaveis += m.tabuleiro.Clicavel(k) ? 1 : 0;
    };
    Distribue(m.j);
    EXPECT_EQ(bombeios, 56);
    EXPECT_EQ(clicaveis, 0);
    for (int k = 1; k <= 28; ++k) EXPECT_TRUE(m.tabuleiro.Clicavel(k)) << k;   // his turn now
}

TEST_F(DistribueTest, ClearsHandsAndPicksAndWaitsForTheHumanFirst) {
    // Set non-zero so that the reset to 0 is visible.
    m.j.QtdEscolhidas = 3;
    Distribue(m.j);
    EXPECT_EQ(m.j.Escolhidas, ",");
    for (int quem = 0; quem <= 3; ++quem)
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(m.j.MaoDe(quem)[i], "") << quem << "," << i;
    EXPECT_EQ(m.j.QtdEscolhidas, 0);
    EXPECT_EQ(m.tabuleiro.escolha, "Escolha as suas peças");
    EXPECT_TRUE(m.tabuleiro.escolhaVisivel);
    for (int k = 1; k <= 28; ++k) EXPECT_TRUE(m.tabuleiro.Clicavel(k)) << k;
    EXPECT_EQ(m.log.back(), "HabilitaMontao(true)");
}

TEST_F(DistribueTest, SoundsOffMakeNoSoundCall) {
    m.j.TocarSom = false;
    Distribue(m.j);
    EXPECT_EQ(m.ContaPrefixo("Toca("), 0);
}

TEST_F(DistribueTest, PileHoldsEachCodeOnce) {
    AleatorioVB aleatorio(42);
    m.j.s.aleatorio = &aleatorio;
    Distribue(m.j);
    std::set<std::string> vistos(m.j.Montao.begin() + 1, m.j.Montao.end());
    EXPECT_EQ(vistos.size(), 28u);
}

}  // namespace
