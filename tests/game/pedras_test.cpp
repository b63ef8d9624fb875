/*
 * Checks the tile helpers on hand-built games: Bucha, Contem and the digit conversions on loose
 * codes, then the hand counters and pip totals on a Jogo whose hands are filled through MaoCom.
 * MaoCom lays tiles from slot 1 up, which matches the counters reading only slots 1 to 7. TocaSom
 * is checked through SomGravado, which records each file name instead of playing it, so the tests
 * see whether the TocarSom flag let the call through.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/jogo.h"
#include "game/pedras.h"

namespace {

// Slot k+1 gets the k-th code, so {"66","12"} fills slots 1 and 2; slot 0 and every slot past the
// list keep their default value.
Mao MaoCom(std::vector<std::string> pedras) {
    Mao m{};
    for (size_t k = 0; k < pedras.size(); ++k) m[k + 1] = pedras[k];
    return m;
}

TEST(Bucha, TellsDoublesAndIgnoresBlankText) {
    struct Caso { std::string nn; bool esperado; };
    const Caso casos[] = {
        {"66", true}, {"00", true}, {"56", false}, {"05", false},
        {"", false}, {" ", false}, {"   ", false},
        {"4", true},                 // a single character is its own first and last
        {" 6", false}, {" 6 ", true}, // the blanks count as the first and last characters
    };
    // The quotes in the failure message make the blanks of a failing case visible.
    for (const auto& c : casos) EXPECT_EQ(Bucha(c.nn), c.esperado) << '"' << c.nn << '"';
}

TEST(Contem, ACodeHoldsTheNumberInEitherHalf) {
    struct Caso { const char* pedra; int16_t n; bool esperado; };
    const Caso casos[] = {
        {"35", 3, true}, {"35", 5, true}, {"53", 3, true}, {"35", 4, false},
        {"66", 6, true}, {"00", 0, true}, {"06", 0, true}, {"16", 0, false}, {"", 0, false},
    };
    for (const auto& c : casos) EXPECT_EQ(Contem(c.pedra, c.n), c.esperado) << c.pedra << " " << c.n;
}

TEST(Digito, NumbersAndTheirCharactersBothWays) {
    const std::string digitos = "0123456";
    for (int16_t n = 0; n <= 6; ++n) {
        EXPECT_EQ(Caractere(n), digitos[static_cast<size_t>(n)]);
        EXPECT_EQ(Digito(digitos[static_cast<size_t>(n)]), n);
    }
}

class HandsTest : public ::testing::Test {
protected:
    Jogo j;
    void SetUp() override {
        j.Jog = MaoCom({"66", "12", "33", "00"});
        j.Mac1 = MaoCom({"01", "02"});
        // Mac2 holds four doubles among seven tiles, Mac1 none and Mac3 nothing at all, so each
        // counter meets a full, a partial and an empty hand.
        j.Mac2 = MaoCom({"55", "44", "56", "11", "22", "03", "06"});
        j.Mac3 = MaoCom({});
    }
};

TEST_F(HandsTest, QuantasBuchasNamesHandsWithCapitals) {
    struct Caso { std::string quem; int esperado; };
    const Caso casos[] = {
        {"Jog", 3}, {"Mac1", 0}, {"Mac2", 4}, {"Mac3", 0},
        {"jog", 0}, {"mac2", 0}, {"JOG", 0}, {"Mac4", 0}, {"", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(QuantasBuchas(j, c.quem), c.esperado) << c.quem;
}

TEST_F(HandsTest, QuantasTemNamesHandsInLowerCase) {
    struct Caso { std::string quem; int esperado; };
    const Caso casos[] = {
        {"jog", 4}, {"mac1", 2}, {"mac2", 7}, {"mac3", 0},
        {"Jog", 0}, {"Mac1", 0}, {"mac", 0}, {"", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(QuantasTem(j, c.quem), c.esperado) << c.quem;
}

TEST_F(HandsTest, QuantasTemBySeat) {
    const int16_t esperado[4] = {4, 2, 7, 0};
    // Seats 0 to 3 give the same counts as the names jog and mac1 to mac3 in the test above.
    for (int16_t quem = 0; quem <= 3; ++quem) EXPECT_EQ(QuantasTem(j, quem), esperado[quem]) << quem;
}

// Codes put in slot 0 and slot 8 change no count: the doubles stay 3 (66, 33, 00) and the pips
// stay 21.
TEST_F(HandsTest, CountersReadOnlySlotsOneToSeven) {
    j.Jog[0] = "66";
    j.Jog[8] = "55";
    EXPECT_EQ(QuantasBuchas(j, "Jog"), 3);
    EXPECT_EQ(QuantasTem(j, "jog"), 4);
    EXPECT_EQ(QuantasTem(j, JOGADOR), 4);
    EXPECT_EQ(TotalPintas(j, true, false, false, false), 12 + 3 + 6 + 0);
}

TEST(TotalPintas, AddsTheSelectedHands) {
    Jogo j;
    j.Jog = MaoCom({"12", "33"});
    EXPECT_EQ(TotalPintas(j, true, false, false, false), 9);

    j.Mac1 = MaoCom({"65"});
    j.Mac2 = MaoCom({"01"});
    j.Mac3 = MaoCom({"44", "00"});
    struct Caso { bool a, b, c, d; int esperado; };
    // With Mac1 at 11, Mac2 at 1 and Mac3 at 8 (44 + 00), Mac1 alone gives 11, Mac1 with Mac3
    // gives 19, and adding Jog's 9 and Mac2's 1 gives 29.
    const Caso casos[] = {
        {false, false, false, false, 0},
        {false, true, false, false, 11},
        {false, true, false, true, 19},
        {true, true, true, true, 29},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TotalPintas(j, c.a, c.b, c.c, c.d), c.esperado) << c.a << c.b << c.c << c.d;
}

TEST(TotalPintas, EmptyHandsGiveZeroAndTheWholeSetGives168) {
    Jogo j;
    EXPECT_EQ(TotalPintas(j, true, true, true, true), 0);
    // The 28 tiles dealt seven to each hand.
    const std::string lista = LISTA_PEDRAS;
    // Tile k is the two characters at 1 + 3k of the list and goes to hand k / 7, slot k % 7 + 1;
    // each number 0..6 shows eight times in the set, so 8 × 21 = 168.
    for (int k = 0; k < 28; ++k) j.MaoDe(k / 7)[k % 7 + 1] = lista.substr(1 + 3 * k, 2);
    EXPECT_EQ(TotalPintas(j, true, true, true, true), 168);
}

TEST(TotalPintas, ReadsTheFirstAndLastCharacterOfATurnedTile) {
    Jogo j;
    j.Jog = MaoCom({"53", "35"});
    // 53 and 35 each add 5 + 3 = 8.
    EXPECT_EQ(TotalPintas(j, true, false, false, false), 16);
}

class SomGravado : public Som {
public:
    std::vector<std::string> tocados;
    void Toca(const std::string& arquivo) override { tocados.push_back(arquivo); }
};

TEST(TocaSom, PlaysOnlyWhenSoundsAreOn) {
    SomGravado som;
    Jogo j;
    j.s.som = &som;

    j.TocarSom = false;
    TocaSom(j, "clic5.wav");
    EXPECT_TRUE(som.tocados.empty());

    j.TocarSom = true;
    TocaSom(j, "clic5.wav");
    TocaSom(j, "passou.wav");
    EXPECT_EQ(som.tocados, (std::vector<std::string>{"clic5.wav", "passou.wav"}));
}

TEST(TocaSom, WithoutASoundServiceDoesNothing) {
    // Here j.s.som keeps the Jogo's default, with no recorder attached.
    Jogo j;
    j.TocarSom = true;
    TocaSom(j, "clic1.wav");  // must not crash
    SUCCEED();
}

}  // namespace
