/*
 * Tests of the deal's picking phase, where each of the four players takes seven tiles by position
 * from a face-down pile of 28: the human by clicking through EscolhaJog, the computers through
 * catamacs, and the rest of a human rack automatically after one click. Each picked position is
 * appended to Escolhidas, a comma list read by Escolhida and PosicoesTomadas. The tests run
 * NovoJogo or Distribue on a fakes::Mesa and check the shared call log, the table model's
 * clickable boxes and prompts, and the hands. FimDaEscolha copies the game at DestroiMontao,
 * because an opening computer's turns run right after and would change the hands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/aleatorio.h"
#include "game/distribue.h"
#include "game/escolha.h"
#include "game/fakes.h"
#include "game/montao.h"
#include "game/novo_jogo.h"
#include "game/textos.h"

namespace {

using fakes::Log;
using fakes::Mesa;

// The r that makes Int(r x 28) + 1 draw position k.
float Para(int k) { return (static_cast<float>(k) - 0.5f) / 28.0f; }

// Takes a copy and sorts it, so two sets of tiles compare equal whatever order they were picked
// in.
std::vector<std::string> Ordenada(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}
// Takes slots 1 to 7 of a hand: begin()+1 skips slot 0 and slot 8 is left out.
std::vector<std::string> Pedras(const Mao& mao) { return {mao.begin() + 1, mao.begin() + 8}; }

// Counts positions 1 to 28 that can still be clicked; before the human's pick q, when he picks
// first, q - 1 are gone, hence 29 - q.
int Clicaveis(const Mesa& m) {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += m.tabuleiro.Clicavel(k) ? 1 : 0;
    return n;
}

// Entries of Escolhidas, which must be a comma list that starts with a comma.
std::vector<int> Posicoes(const std::string& escolhidas) {
    std::vector<int> v;
    // Reads field 1, 2, … and stops at the first empty field, so an empty field inside the list
    // also ends the read.
    for (int n = 1;; ++n) {
        const std::string campo = PegaCampo(escolhidas, ",", n);
        if (campo.empty()) break;
        v.push_back(std::stoi(campo));
    }
    return v;
}

// Checks that each hand holds exactly seven tiles with slot 8 empty, that the 28 tiles together
// match the pile, and that Escolhidas names 28 distinct positions.
void ConfereMaoCheia(const Jogo& j) {
    std::vector<std::string> todas;
    for (int quem = 0; quem <= 3; ++quem) {
        for (int i = 1; i <= 7; ++i) {
            EXPECT_FALSE(j.MaoDe(quem)[i].empty()) << quem << "," << i;
            todas.push_back(j.MaoDe(quem)[i]);
        }
        EXPECT_EQ(j.MaoDe(quem)[8], "");
    }
    std::vector<std::string> pilha(j.Montao.begin() + 1, j.Montao.end());
    EXPECT_EQ(Ordenada(todas), Ordenada(pilha));
    auto pos = Posicoes(j.Escolhidas);
    EXPECT_EQ(pos.size(), 28u);
    EXPECT_EQ(std::set<int>(pos.begin(), pos.end()).size(), 28u);
}

// The game as the picking leaves it, when the pile goes: a computer opener's
// turns follow at once and would change the hands.
struct FimDaEscolha {
    Jogo j;
    bool visto = false;
    explicit FimDaEscolha(Mesa& m) {
        // The hook captures this, so the object must stay in place until the deal ends; visto
        // keeps the first DestroiMontao copy from being overwritten.
        m.tabuleiro.aoChamar = [this, &m](const std::string& chamada) {
            if (chamada == "DestroiMontao()" && !visto) {
                j = m.j;
                visto = true;
            }
        };
    }
};

// The table implies s = Veloc / 2 in integer arithmetic, passos = s - 1 and d = floor((de - para)
// / s); for 15, s = 7 and (3690 - 105) / 7 = 512.14 gives 512. When s is below 2 there are no
// steps and d is the whole distance.
TEST(PassosEscolha, StepCountAndSizeFollowHalfTheSpeed) {
    struct Caso { int16_t veloc; float de, para; int passos; float d; };
    const Caso casos[] = {
        {15, 3690, 105, 6, 512},      // s = 7: 3585 / 7 = 512.14
        {15, 2535, 6135, 6, -515},    // -3600 / 7 = -514.3, toward minus infinity
        {16, 3690, 105, 7, 448},      // s = 8
        {25, 7890, 4305, 11, 298},    // s = 12: 3585 / 12 = 298.75
        {5, 3690, 105, 1, 1792},      // s = 2: a single step
        {4, 3690, 105, 1, 1792},
        {1, 3690, 105, 0, 3585},      // below 2 there is no step: the tile just lands
        {0, 3690, 105, 0, 3585},
    };
    for (const auto& c : casos) {
        const VooEscolha v = PassosEscolha(c.veloc, c.de, 0, c.para, 0);
        EXPECT_EQ(v.passos, c.passos) << c.veloc;
        EXPECT_EQ(v.dx, c.d) << c.veloc;
        // Swapping the x and y arguments checks that dy follows the same rule as dx.
        EXPECT_EQ(PassosEscolha(c.veloc, 0, c.de, 0, c.para).dy, c.d) << c.veloc;
    }
}

TEST(Escolhida, MatchesWholeNumbersOnly) {
    // Only whole entries between commas match: 2 and 1 are not found inside 12 or 27.
    EXPECT_TRUE(Escolhida(",12,3,27,", 12));
    EXPECT_TRUE(Escolhida(",12,3,27,", 3));
    EXPECT_FALSE(Escolhida(",12,3,27,", 2));
    EXPECT_FALSE(Escolhida(",12,3,27,", 1));
    EXPECT_FALSE(Escolhida(",", 7));
}

// The draws read the whole list in one pass; what that pass takes must be
// exactly what Escolhida finds, position by position, whatever the text holds.
TEST(PosicoesTomadas, TakesWhatEscolhidaFinds) {
    const char* const textos[] = {
        "", ",", ",12,3,27,",
        ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,",
        ",07,8,", ",012,", ",0,", ",00,",                 // leading zeros
        ",123,4,", ",1234,", ",100,10,", ",28,29,",       // three digits and more, past 28
        "12,", "12,13,", ",12", "5",                      // a missing opening or closing comma
        ",,5,,", ",5,,6,", "27,,",                        // empty fields
        ",1a,2,", ",a1,", ",-3,", ", 4,", ",4 ,",          // not a position's number
    };
    // The result has 29 slots; only 1 to 28 are compared, each against Escolhida on the same text.
    for (const char* t : textos) {
        const std::array<bool, 29> tomadas = PosicoesTomadas(t);
        for (int16_t k = 1; k <= 28; ++k) EXPECT_EQ(tomadas[k], Escolhida(t, k)) << '"' << t << "\" " << k;
    }
}

class Deal : public ::testing::Test {
protected:
    // A fixed seed makes every deal in these tests repeat the same draws.
    AleatorioVB aleatorio{12345};
    Mesa m{&aleatorio};
};

TEST_F(Deal, ComputerPickFliesItsTileToTheRackThenShowsTheBack) {
    m.j.QuemInicia = 3;
    // Computer 3 picks first, so its first tile goes to Mac3[1].
    m.j.SentidoHorario = false;   // 3, 2, 1, 0
    Distribue(m.j);
    auto it = std::find_if(m.log.begin(), m.log.end(),
                           [](const std::string& c) { return c.rfind("CostasMontao(", 0) == 0; });
    ASSERT_NE(it, m.log.end());
    // substr(13) skips "CostasMontao(" and stoi stops at the closing parenthesis.
    const int k = std::stoi(it->substr(13));
    EXPECT_EQ(m.j.Mac3[1], m.j.Montao[k]);

    // Mesa sets Veloc to 15, so the flight has six steps of a seventh of the distance each.
    const VooEscolha v = PassosEscolha(15, LeftMontao(k), TopMontao(k), 11070, 3255);
    Log esperado;
    float left = LeftMontao(k), top = TopMontao(k);
    // Each step pumps, pauses 10 ms, pumps, moves the tile by the step and pumps again.
    for (int passo = 1; passo <= 6; ++passo) {
        left -= v.dx;
        top -= v.dy;
        esperado.insert(esperado.end(), {"Bombeia()", "Pausa(10)", "Bombeia()",
                                         "PoeMontao(" + std::to_string(k) + "," + fakes::Num(left) +
                                             "," + fakes::Num(top) + ")",
                                         "Bombeia()"});
    }
    // After the flight the pile tile is hidden, rack slot 1 of seat 3 shows a back and the click
    // plays.
    esperado.insert(esperado.end(), {"EscondeMontao(" + std::to_string(k) + ")", "MostraMacCostas(3,1)",
                                     "Toca(clic5.wav)", "Bombeia()", "Pausa(50)"});
    EXPECT_EQ(Log(it + 1, it + 1 + static_cast<long>(esperado.size())), esperado);
    // It stops short of the slot by about one step.
    EXPECT_NEAR(left, 11070.0f, std::abs(v.dx) + 7);
}

TEST_F(Deal, HumanFirstPicksEachTileWithAClick) {
    for (bool horario : {true, false}) {
        // A fresh table each turn, but the shared random source keeps drawing, so the two
        // directions get different deals.
        Mesa m2{&aleatorio};
        FimDaEscolha fim(m2);
        m2.j.QuemInicia = NINGUEM;
        m2.j.SentidoHorario = horario;
        NovoJogo(m2.j);
        // With no opener chosen, the human picks first.
        EXPECT_EQ(m2.j.OrdemEscolha[1], JOGADOR);
        for (int q = 1; q <= 7; ++q) {
            ASSERT_EQ(Clicaveis(m2), 29 - q);
            const int k = m2.tabuleiro.PrimeiraClicavel();
            const size_t antes = m2.log.size();
            EscolhaJog(m2.j, static_cast<int16_t>(k), 1);
            EXPECT_EQ(m2.j.Jog[q], m2.j.Montao[k]);
            // Drawn face up, then locked until play starts.
            const Log cauda(m2.log.begin() + static_cast<long>(antes), m2.log.end());
            auto e = std::find(cauda.begin(), cauda.end(), "ExibeJog(" + std::to_string(q) + ")");
            ASSERT_NE(e, cauda.end());
            // Each picked tile is shown face up and its rack box locked at once.
            EXPECT_EQ(*(e + 1), "HabilitaPicJog(" + std::to_string(q) + ",false)");
            if (q < 7) {
                // "Novo Jogo |" stays live while he picks first.
                EXPECT_TRUE(m2.tabuleiro.novoJogoHabilitado);
                EXPECT_EQ(m2.j.QtdEscolhidas, q);
                // No computer rack shows a back yet, since every computer picks after the human.
                EXPECT_EQ(m2.ContaPrefixo("MostraMacCostas"), 0);
            }
        }
        const std::vector<std::string> prompts = {
            "Escolha as suas peças", "Escolha a sua 2ª peça", "Escolha a sua 3ª peça",
            "Escolha a sua 4ª peça", "Escolha a sua 5ª peça", "Escolha a sua 6ª peça",
            "Escolha a sua 7ª peça"};
        EXPECT_EQ(m2.tabuleiro.prompts, prompts);
        EXPECT_FALSE(m2.tabuleiro.escolhaVisivel);
        // Once the deal is over, the pick counter is back at 0, every pile tile is hidden and 28
        // clicks sounded, one per tile.
        EXPECT_EQ(m2.j.QtdEscolhidas, 0);
        ASSERT_TRUE(fim.visto);
        ConfereMaoCheia(fim.j);
        for (int k = 1; k <= 28; ++k) EXPECT_FALSE(m2.tabuleiro.montao[k].visivel) << k;
        EXPECT_EQ(m2.Conta("Toca(clic5.wav)"), 28);
    }
}

TEST_F(Deal, HumanLastFillsHisRackWithOneClick) {
    FimDaEscolha fim(m);
    // Mesa's default is clockwise, so the human picks last.
    m.j.QuemInicia = 1;   // 1, 2, 3, 0
    NovoJogo(m.j);
    // The three computer players picked inside the deal.
    for (int quem = 1; quem <= 3; ++quem) EXPECT_FALSE(m.j.MaoDe(quem)[7].empty()) << quem;
    EXPECT_TRUE(m.j.Jog[1].empty());
    EXPECT_FALSE(m.tabuleiro.novoJogoHabilitado);
    EXPECT_EQ(m.tabuleiro.escolha, "Escolha as suas peças");
    // 21 positions went to the computers, leaving seven.
    ASSERT_EQ(Clicaveis(m), 7);

    std::vector<std::string> restantes;
    for (int k = 1; k <= 28; ++k)
        if (m.tabuleiro.Clicavel(k)) restantes.push_back(m.j.Montao[k]);
    const int clicada = m.tabuleiro.PrimeiraClicavel();
    const std::string primeira = m.j.Montao[clicada];
    // Counts earlier 100 ms pauses so that only the six automatic fills after the click are
    // measured.
    const int pausasAntes = static_cast<int>(std::count(m.relogio.pausas.begin(), m.relogio.pausas.end(), 100));
    EscolhaJog(m.j, static_cast<int16_t>(clicada), 1);

    EXPECT_EQ(m.j.Jog[1], primeira);
    EXPECT_EQ(Ordenada(Pedras(m.j.Jog)), Ordenada(restantes));
    EXPECT_EQ(std::count(m.relogio.pausas.begin(), m.relogio.pausas.end(), 100) - pausasAntes, 6);
    EXPECT_EQ(m.tabuleiro.prompts.back(), "Escolha a sua 7ª peça");
    EXPECT_FALSE(m.tabuleiro.escolhaVisivel);
    ASSERT_TRUE(fim.visto);
    ConfereMaoCheia(fim.j);
    // The deal is over: the pile goes and the menu comes alive; computer 1 opens,
    // and when the turn reaches the human his rack and the menu are live.
    auto destroi = std::find(m.log.begin(), m.log.end(), "DestroiMontao()");
    ASSERT_NE(destroi, m.log.end());
    // DestroiMontao is followed first by the menu turning on, then by the rack locked for the
    // computer's opening move.
    EXPECT_EQ(*(destroi + 1), "HabilitaNovoJogo(true)");
    EXPECT_EQ(*(destroi + 2), "HabilitaJog(false)");
    EXPECT_GE(m.j.QtdMesa, 1);
    EXPECT_EQ(m.log.back(), "HabilitaJog(true)");
    EXPECT_TRUE(m.tabuleiro.novoJogoHabilitado);
    EXPECT_FALSE(m.j.Ocupado);
}

TEST(DealReseeds, OncePerComputerAndBeforeEachAutomaticPick) {
    AleatorioVB real(7);
    // Counts Randomize calls but passes Rnd through, so the draws stay those of seed 7.
    struct Contador : Aleatorio {
        Aleatorio* base;
        int randomizes = 0;
        explicit Contador(Aleatorio* b) : base(b) {}
        void Randomize() override { ++randomizes; }
        float Rnd() override { return base->Rnd(); }
    } contador(&real);
    Mesa m(&contador);
    int noFim = -1;
    m.tabuleiro.aoChamar = [&](const std::string& c) {
        if (c == "DestroiMontao()") noFim = contador.randomizes;
    };
    m.j.QuemInicia = 1;
    NovoJogo(m.j);
    // Reseeds counted by the end of NovoJogo, before the human clicks.
    EXPECT_EQ(contador.randomizes, 28 + 3);
    EscolhaJog(m.j, m.tabuleiro.PrimeiraClicavel(), 1);
    // Six more reseeds, one for each automatic fill, are counted by DestroiMontao.
    EXPECT_EQ(noFim, 28 + 3 + 6);
}

TEST_F(Deal, HumanInTheMiddlePicksBetweenTheComputers) {
    FimDaEscolha fim(m);
    m.j.QuemInicia = 2;
    // Counterclockwise from 2: computers 2 and 1 pick, then the human, then computer 3.
    m.j.SentidoHorario = false;   // 2, 1, 0, 3
    NovoJogo(m.j);
    EXPECT_FALSE(m.j.Mac2[7].empty());
    EXPECT_FALSE(m.j.Mac1[7].empty());
    EXPECT_TRUE(m.j.Mac3[1].empty());
    for (int q = 1; q <= 7; ++q) {
        // Computers 2 and 1 took 14 positions before the human's first pick.
        ASSERT_EQ(Clicaveis(m), 15 - q);
        EscolhaJog(m.j, m.tabuleiro.PrimeiraClicavel(), 1);
        // Locked while he picks after a computer, until the deal is over.
        EXPECT_EQ(m.tabuleiro.novoJogoHabilitado, q == 7);
        // Computer 3 picks only after the human's seventh tile.
        EXPECT_EQ(m.j.Mac3[1].empty(), q < 7);
    }
    ASSERT_TRUE(fim.visto);
    ConfereMaoCheia(fim.j);
}

TEST(RegraDaBucha, PickerOfTheDoubleSixBecomesOpenerByTheRuleInForce) {
    struct Caso { int16_t quemIniciaAntes; int16_t tipoInicio; int16_t picker; int16_t esperado; };
    const Caso casos[] = {
        {5, 1, 0, 0}, {5, 2, 0, 0}, {5, 3, 0, 0},     // undecided: whatever the rule
        {5, 1, 2, 2}, {5, 3, 3, 3},
        {1, 1, 0, 1}, {1, 3, 0, 1},                   // a decided opener keeps it...
        {1, 2, 0, 0}, {3, 2, 2, 2},                   // ...except under rule 2
        {2, 1, 3, 2}, {0, 3, 1, 0},
    };
    for (const auto& c : casos) {
        Mesa m;
        FimDaEscolha fim(m);
        m.roteiro.roteiro = {0.0f};
        // With "66" at position 28, whoever takes the last seven positions holds the double six.
        for (int k = 1; k <= 28; ++k) m.j.Montao[k] = PegaCampo(LISTA_PEDRAS, ",", k);   // "66" at 28
        // Only the last seven positions are still on the table; the picker is the last.
        m.j.Escolhidas = ",";
        for (int k = 1; k <= 21; ++k) m.j.Escolhidas += std::to_string(k) + ",";
        m.j.QuemInicia = c.quemIniciaAntes;
        m.j.TipoInicio = c.tipoInicio;
        // The picker is last in the picking order.
        m.j.OrdemEscolha = {0, 9, 9, 9, c.picker};
        // Only positions 22 to 28 exist on the table, matching what Escolhidas leaves free.
        for (int k = 22; k <= 28; ++k) m.tabuleiro.CriaMontao(static_cast<int16_t>(k));
        if (c.picker == JOGADOR)
            EscolhaJog(m.j, 22, 1);
        else
            catamacs(m.j, c.picker);
        ASSERT_TRUE(fim.visto);
        EXPECT_EQ(fim.j.MaoDe(c.picker)[7].empty(), false);
        EXPECT_EQ(fim.j.QuemInicia, c.esperado)
            << "before " << c.quemIniciaAntes << " rule " << c.tipoInicio << " picker " << c.picker;
    }
}

TEST(Catamacs, NeverPicksATakenPosition) {
    Mesa m;
    for (int k = 1; k <= 28; ++k) m.j.Montao[k] = PegaCampo(LISTA_PEDRAS, ",", k);
    m.j.Escolhidas = ",";
    for (int k = 1; k <= 21; ++k) m.j.Escolhidas += std::to_string(k) + ",";
    m.j.OrdemEscolha = {0, 0, 1, 2, 3};
    // Para(k) gives (k - 0.5) / 28, e.g. 21.5 / 28 for 22, so Int(r x 28) + 1 = 22; the draws for
    // 1, 5, 21 and the repeated 22 hit taken positions, leaving 22 to 28 in order.
    m.roteiro.roteiro = {Para(1), Para(22), Para(5), Para(23), Para(24), Para(22), Para(25),
                         Para(26), Para(21), Para(27), Para(28)};
    catamacs(m.j, 3);
    EXPECT_EQ(Pedras(m.j.Mac3), (std::vector<std::string>{"36", "44", "45", "46", "55", "56", "66"}));
    // The last seven entries show the positions were taken in drawing order.
    EXPECT_EQ(m.j.Escolhidas.substr(m.j.Escolhidas.size() - 21), "22,23,24,25,26,27,28,");
}

class HumanPick : public ::testing::Test {
protected:
    AleatorioVB aleatorio{99};
    Mesa m{&aleatorio};
    void SetUp() override {
        m.j.QuemInicia = NINGUEM;
        NovoJogo(m.j);
        // The log is cleared so each test sees only what its own clicks produce.
        m.log.clear();
    }
};

TEST_F(HumanPick, OnlyTheLeftButtonPicks) {
    // Buttons other than 1 leave no trace in the log or the pick state.
    for (int16_t botao : {2, 4, 0, 3}) {
        EscolhaJog(m.j, 5, botao);
        EXPECT_TRUE(m.log.empty()) << botao;
        EXPECT_EQ(m.j.QtdEscolhidas, 0);
        EXPECT_EQ(m.j.Escolhidas, ",");
    }
    EscolhaJog(m.j, 5, 1);
    EXPECT_EQ(m.j.QtdEscolhidas, 1);
}

TEST_F(HumanPick, ASecondClickDuringTheFlightDoesNothing) {
    bool guardaDuranteVoo = false;
    int cliques = 0;
    m.relogio.aoBombear = [&] {
        guardaDuranteVoo = guardaDuranteVoo || m.j.Uninterruptible;
        // Fires on the third pump, in the middle of the first tile's flight.
        if (cliques++ == 2) EscolhaJog(m.j, 9, 1);
    };
    EscolhaJog(m.j, 5, 1);
    m.relogio.aoBombear = nullptr;
    EXPECT_TRUE(guardaDuranteVoo);
    EXPECT_FALSE(m.j.Uninterruptible);
    EXPECT_EQ(m.j.QtdEscolhidas, 1);
    EXPECT_EQ(m.j.Jog[1], m.j.Montao[5]);
    EXPECT_EQ(m.j.Jog[2], "");
    EXPECT_EQ(m.j.Escolhidas, ",5,");
    // The rejected click is dropped, not queued: position 9 is still free.
    EXPECT_TRUE(m.tabuleiro.Clicavel(9));
    // The click that waited for nothing can be made again afterwards.
    EscolhaJog(m.j, 9, 1);
    EXPECT_EQ(m.j.Jog[2], m.j.Montao[9]);
}

TEST_F(HumanPick, NewGameDuringTheFlightDoesNothing) {
    int cliques = 0;
    m.relogio.aoBombear = [&] {
        // The menu click on the third pump must be ignored while the flight is guarded.
        if (cliques++ == 2) NovoJogoPeloMenu(m.j);
    };
    EscolhaJog(m.j, 5, 1);
    m.relogio.aoBombear = nullptr;
    EXPECT_EQ(m.ContaPrefixo("MostraNovoJogo"), 0);
    EXPECT_EQ(m.ContaPrefixo("CriaMontao"), 0);
    EXPECT_EQ(m.j.Jog[1], m.j.Montao[5]);
    EXPECT_EQ(m.j.QtdEscolhidas, 1);
    // Between picks it is live again.
    NovoJogoPeloMenu(m.j);
    EXPECT_EQ(m.ContaPrefixo("MostraNovoJogo"), 1);
    EXPECT_EQ(m.j.Jog[1], "");
}

TEST_F(HumanPick, APositionNoLongerOnTheTableIsIgnored) {
    EscolhaJog(m.j, 5, 1);
    m.log.clear();
    // 5 is already taken; 0, 29 and -1 fall outside 1 to 28.
    for (int16_t k : {5, 0, 29, -1}) EscolhaJog(m.j, k, 1);
    EXPECT_TRUE(m.log.empty());
    EXPECT_EQ(m.j.QtdEscolhidas, 1);
}

TEST_F(HumanPick, PickAppendsItsPositionAndClicks) {
    EscolhaJog(m.j, 12, 1);
    EscolhaJog(m.j, 3, 1);
    EXPECT_EQ(m.j.Escolhidas, ",12,3,");
    EXPECT_EQ(m.Conta("Toca(clic5.wav)"), 2);
    // A pick first locks the pile box, then turns the tile face down.
    EXPECT_EQ(m.log.front(), "HabilitaPedraMontao(12,false)");
    EXPECT_EQ(m.log[1], "CostasMontao(12)");
}

}  // namespace
