#include <gtest/gtest.h>

#include <vector>

#include "game/jogo.h"
#include "game/pontuacao.h"

// The cases below leave out the fields of a state they do not need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// A game state for scoring: the computer's hand, the ends, the table, and what
// the next player is known to lack.
struct Estado {
    int16_t quem = 1;
    std::vector<std::string> mao;
    int16_t pontaA = 0, pontaB = 0;
    std::vector<std::string> mesa;
    std::string naoTemProximo;
    bool horario = true;
    bool soNoNatural = false;
};

Jogo Monta(const Estado& e) {
    Jogo j;
    j.SentidoHorario = e.horario;
    j.FecharSoNoNatural = e.soNoNatural;
    j.PontaA = e.pontaA;
    j.PontaB = e.pontaB;
    Mao& mao = j.MaoDe(e.quem);
    for (size_t i = 0; i < e.mao.size(); ++i) mao[i + 1] = e.mao[i];
    j.QtdMesa = static_cast<int16_t>(e.mesa.size());
    for (size_t i = 0; i < e.mesa.size(); ++i) j.Mesa[i + 1] = e.mesa[i];
    j.NaoTem[ProximoAssento(e.quem, j.SentidoHorario)] = e.naoTemProximo;
    return j;
}

// Six tiles holding 5 on the table and four holding 3.
const std::vector<std::string> kSeisCincos = {"05", "15", "25", "45", "55", "56", "03", "13", "23", "33"};
// Five tiles holding 5, none holding 0 but one.
const std::vector<std::string> kCincoCincos = {"05", "15", "35", "45", "56", "13"};

TEST(Retorno, TheLadderOfRules) {
    struct Caso {
        const char* nome;
        Estado e;
        int16_t qual;
        const char* lado;
        int16_t pontos;
    };
    const Caso casos[] = {
        {"fits neither end", {1, {"12", "34"}, 5, 6}, 1, "A", 0},
        {"an end that is neither A nor B", {1, {"56", "34"}, 5, 6}, 1, "", 0},
        {"an empty slot", {1, {"56"}, 5, 6}, 3, "A", 0},
        {"la e lo at A, closing rule off", {1, {"35", "01", "02"}, 3, 5, {}, "5"}, 1, "A", 1},
        {"la e lo at B, closing rule off", {1, {"35", "01", "02"}, 3, 5, {}, "5"}, 1, "B", 1},
        {"la e lo held the other way round", {1, {"53", "01", "02"}, 3, 5}, 1, "A", 1},
        {"la e lo closing needlessly at A", {1, {"35", "01", "02"}, 3, 5, kSeisCincos, "", true, true}, 1, "A", 0},
        {"la e lo at the other end is allowed", {1, {"35", "01", "02"}, 3, 5, kSeisCincos, "", true, true}, 1, "B", 1},
        {"la e lo as the last tile may close", {1, {"35"}, 3, 5, kSeisCincos, "", true, true}, 1, "A", 1},
        {"double on equal ends is no la e lo", {1, {"44", "01"}, 4, 4}, 1, "A", 10},
        {"next lacks both numbers left", {1, {"44", "01"}, 4, 4, {}, "4"}, 1, "B", 15},
        {"next lacks the other end's number", {2, {"26", "01"}, 4, 6, {}, "4646"}, 1, "B", 12},
        {"next lacks both: other end and new end", {2, {"26", "01"}, 4, 6, {}, "4626"}, 1, "B", 15},
        {"nobody else can answer the new end", {1, {"55", "25", "12"}, 2, 0, kCincoCincos}, 2, "A", 14},
        {"a double counts once toward the seven", {1, {"55", "12"}, 5, 0, {"05", "15", "25", "35", "45"}}, 1, "A", 10},
        {"otherwise, the numbers kept plus 2", {1, {"01", "12", "34", "55", "66", "06", "23"}, 1, 3}, 1, "A", 9},
        {"a double otherwise scores 10", {1, {"01", "12", "34", "55", "66", "06", "23"}, 5, 3}, 4, "A", 10},
    };
    for (const Caso& c : casos) {
        const Jogo j = Monta(c.e);
        EXPECT_EQ(Retorno(j, c.e.quem, c.qual, c.lado), c.pontos) << c.nome;
    }
}

// Clockwise the human sits after computer 3, anticlockwise after computer 1:
// his passes guide that computer alone.
TEST(Retorno, TheHumansPassesGuideTheComputerBeforeHim) {
    for (int16_t quem = 1; quem <= 3; ++quem) {
        for (bool horario : {true, false}) {
            Jogo j = Monta({quem, {"26", "01"}, 4, 6, {}, "", horario});
            j.NaoTem[0] = "4";
            const bool antesDoHumano = horario ? quem == 3 : quem == 1;
            // 26 at B leaves 4 showing: 12 when the next lacks it, else 2 + the two numbers kept.
            EXPECT_EQ(Retorno(j, quem, 1, "B"), antesDoHumano ? 12 : 4) << quem << horario;
        }
    }
}

TEST(TereiPintas, CountsTheNumbersTheRestOfTheHandHolds) {
    struct Caso {
        std::vector<std::string> mao;
        int16_t qual;
        int16_t esperado;
    };
    const Caso casos[] = {
        {{"01", "12", "34", "55", "66", "06", "23"}, 4, 7},   // 0..4 and 6, plus the double
        {{"01", "12", "34", "55", "66", "06", "23"}, 1, 7},   // the others still hold all seven
        {{"55"}, 1, 0},                                        // nothing else held: no bonus either
        {{"55", "12"}, 1, 3},
        {{"12", "12"}, 1, 2},
    };
    for (const auto& c : casos) {
        Jogo j = Monta({1, c.mao});
        EXPECT_EQ(TereiPintas(j, 1, c.qual), c.esperado) << c.mao[c.qual - 1];
    }
}

TEST(OProximoNaoTem, CountsWhatTheNextPlayerLacks) {
    Jogo j = Monta({1, {"26"}, 4, 6});
    EXPECT_EQ(OProximoNaoTem(j, 1, "26", "B"), 0);   // he never passed
    j.NaoTem[2] = "46";
    EXPECT_EQ(OProximoNaoTem(j, 1, "26", "B"), 1);   // O = 4 found, N = 2 not
    EXPECT_EQ(OProximoNaoTem(j, 1, "62", "B"), 1);   // held either way, N is still 2
    j.NaoTem[2] = "24";
    EXPECT_EQ(OProximoNaoTem(j, 1, "26", "B"), 2);
    j.NaoTem[2] = "2";
    EXPECT_EQ(OProximoNaoTem(j, 1, "24", "A"), 1);   // at A: O = 6, N = 2
}

TEST(VaiFecharNaoNatural, SixOfTheOtherEndAndFewerOfThisOne) {
    struct Caso {
        std::vector<std::string> mesa;
        const char* lado;
        bool esperado;
    };
    const Caso casos[] = {
        {{}, "A", false},                                   // an empty line
        {kSeisCincos, "A", true},                           // E 3 (four), O 5 (six)
        {kSeisCincos, "B", false},                          // O 3: only four
        {{"05", "15", "25", "45", "55"}, "A", false},       // O 5: only five
        {{"05", "15", "25", "45", "55", "56", "03", "13", "23", "33", "34", "36"}, "A", false},   // six of each
    };
    for (const auto& c : casos) {
        const Jogo j = Monta({1, {"35"}, 3, 5, c.mesa});
        EXPECT_EQ(VaiFecharNaoNatural(j, "35", c.lado), c.esperado) << c.mesa.size() << c.lado;
    }
}

TEST(EscolhaJogada, TiesGoToTheEndTriedFirstThenTheLowerSlot) {
    struct Caso {
        const char* nome;
        Estado e;
        int16_t ladoA, ladoB;   // tiles already laid at each end
        int16_t qual;
        const char* lado;
    };
    const Caso casos[] = {
        // 13 and 14 score 2 + 1 at either end: B is tried first on equal counts.
        {"equal counts: B first", {1, {"13", "14"}, 1, 1}, 0, 0, 1, "B"},
        {"fewer at A: A first", {1, {"13", "14"}, 1, 1}, 0, 1, 1, "A"},
        {"more at A: B first", {1, {"13", "14"}, 1, 1}, 2, 1, 1, "B"},
        {"the strictly better score wins over the order", {1, {"13", "44"}, 4, 1}, 0, 0, 2, "A"},
        {"a lower slot on a tie at the first end", {1, {"13", "26", "25"}, 3, 2}, 0, 0, 2, "B"},
        {"nothing fits: he passes", {1, {"13", "14"}, 5, 6}, 0, 0, 0, ""},
        {"empty slots are skipped", {1, {"", "14"}, 1, 6}, 0, 0, 2, "A"},
        // 35 would close needlessly at A; at B it still scores 1 and is played.
        {"a forbidden la e lo goes to the other end", {1, {"35", "01", "02"}, 3, 5, kSeisCincos, "", true, true}, 0, 1, 1, "B"},
    };
    for (const Caso& c : casos) {
        Jogo j = Monta(c.e);
        j.QtdLadoA = c.ladoA;
        j.QtdLadoB = c.ladoB;
        const Jogada jogada = EscolhaJogada(j, c.e.quem);
        EXPECT_EQ(jogada.qual, c.qual) << c.nome;
        EXPECT_EQ(jogada.lado, c.lado) << c.nome;
    }
}

TEST(EscolhaAbertura, TheDoubleSixWhenRequiredElseTheMostNumbersKept) {
    const std::vector<std::string> mao = {"01", "12", "34", "66", "55", "06", "23"};
    struct Caso {
        bool primeira;
        int16_t tipoInicio;
        std::vector<std::string> mao;
        int16_t qual;
    };
    const Caso casos[] = {
        {true, 1, mao, 4},                                                  // a game's first hand
        {false, 2, mao, 4},                                                 // the 6:6 rule
        {false, 1, mao, 4},                                                 // 66 keeps 0..6 and is a double: 8
        {false, 3, {"01", "02", "03", "04", "05", "06", "12"}, 1},          // all keep every number: the lowest slot
        {false, 1, {"01", "23", "45", "06", "11", "22", "33"}, 5},          // the first double wins the tie of 8
    };
    for (const Caso& c : casos) {
        Jogo j = Monta({2, c.mao});
        j.PrimeiraRodada = c.primeira;
        j.TipoInicio = c.tipoInicio;
        EXPECT_EQ(EscolhaAbertura(j, 2), c.qual) << c.tipoInicio << " " << c.mao[0];
    }
}

}  // namespace
