/*
 * Table-driven checks of four text helpers: ValorAbsoluto turns the number a string starts with
 * into its rounded magnitude, capped at 32767; LeadingNumber returns that number as a double;
 * SubstituiTexto replaces a search text; PegaCampo returns the nth field between separators. Each
 * loop streams the failing input into the message, so a broken row names itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/jogo.h"
#include "game/textos.h"

namespace {

// Halves round to even (2.5 gives 2, 3.5 gives 4, .51 gives 1). Spaces and a sign before or
// between digits are skipped ("1 2 3" gives 123, "- 4" gives 4). An exponent counts only with
// digits after it ("1e" gives 1, "25e-1" is 2.5 and gives 2). Reading stops at any other character
// ("1,5" gives 1).
TEST(ValorAbsoluto, ReadsTheLeadingNumber) {
    struct Caso { std::string texto; int esperado; };
    const Caso casos[] = {
        {"-350", 350}, {"350", 350}, {"", 0}, {"2.5", 2}, {"3.5", 4}, {"-2.5", 2},
        {"0.5", 0}, {"1.5", 2}, {"2.4999", 2}, {".5", 0}, {".51", 1}, {"7.", 7},
        {"  -12", 12}, {"\t\n 8", 8}, {"1 2 3", 123}, {"- 4", 4}, {"+9", 9},
        {"12abc", 12}, {"abc", 0}, {"-", 0}, {".", 0}, {"1.2.3", 1}, {"5-3", 5},
        {"1e3", 1000}, {"1E+2", 100}, {"25e-1", 2}, {"1e", 1}, {"2e+", 2}, {"3ex", 3},
        {"12000", 12000}, {"-12000", 12000}, {"1,5", 1},
    };
    for (const auto& c : casos) EXPECT_EQ(ValorAbsoluto(c.texto), c.esperado) << '"' << c.texto << '"';
}

// The cap is the int16 maximum, so -32768, whose magnitude is one past it, also reads as 32767.
TEST(ValorAbsoluto, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(ValorAbsoluto("32767"), 32767);
    EXPECT_EQ(ValorAbsoluto("-32768"), 32767);
    EXPECT_EQ(ValorAbsoluto("99999999999999999999999"), 32767);
    EXPECT_EQ(ValorAbsoluto("1e999"), 32767);
}

// Overflow gives infinity of the matching sign and underflow gives 0. The words inf and nan and a
// &H prefix are not read as numbers, so each gives 0.
TEST(LeadingNumber, HandlesExtremesWithoutTheLocale) {
    EXPECT_DOUBLE_EQ(LeadingNumber("-0.25x"), -0.25);
    EXPECT_TRUE(std::isinf(LeadingNumber("1e400")));
    EXPECT_LT(LeadingNumber("-1e400"), 0);
    EXPECT_EQ(LeadingNumber("1e-400"), 0.0);
    EXPECT_EQ(LeadingNumber("0.0000e99999"), 0.0);
    EXPECT_TRUE(std::isinf(LeadingNumber(std::string(400, '9'))));
    EXPECT_EQ(LeadingNumber("inf"), 0.0);
    EXPECT_EQ(LeadingNumber("nan"), 0.0);
    EXPECT_EQ(LeadingNumber("&H10"), 0.0);
}

// A replacement can create a fresh match that is then replaced too: "aab" becomes "ab" and then
// "b".
TEST(SubstituiTexto, ReplacesEveryOccurrence) {
    struct Caso { std::string texto, procura, troca, esperado; };
    const Caso casos[] = {
        {"a,b,c", ",", ";", "a;b;c"},
        {"abc", "x", "y", "abc"},
        {"", "a", "b", ""},
        {"aaa", "aa", "a", "a"},       // the search starts over and meets what it made
        {"a,,,,b", ",,", ",", "a,b"},
        {"xabcx", "abc", "", "xx"},
        {"aXbXc", "X", "--", "a--b--c"},
        {"abab", "ab", "b", "bb"},
        {"aab", "ab", "b", "b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SubstituiTexto(c.texto, c.procura, c.troca), c.esperado)
            << c.texto << " / " << c.procura << " / " << c.troca;
}

// Removing ",01," and putting one comma back keeps the list wrapped in commas. Removing the last
// code only drops its three trailing characters.
TEST(SubstituiTexto, TakesOneCodeOutOfTheList) {
    const std::string sem01 =
        ",00,02,03,04,05,06,11,12,13,14,15,16,22,23,24,25,26,33,34,35,36,44,45,46,55,56,66,";
    EXPECT_EQ(SubstituiTexto(LISTA_PEDRAS, ",01,", ","), sem01);
    EXPECT_EQ(SubstituiTexto(LISTA_PEDRAS, ",66,", ","),
              std::string(LISTA_PEDRAS).substr(0, std::string(LISTA_PEDRAS).size() - 3));
}

TEST(SubstituiTexto, NeverLoopsForever) {
    // An empty search text is left alone.
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
    // A replacement holding the search text replaces each original occurrence once.
    EXPECT_EQ(SubstituiTexto("a.b.c", ".", ".."), "a..b..c");
    EXPECT_EQ(SubstituiTexto("xx", "x", "x"), "xx");
    EXPECT_EQ(SubstituiTexto("ab", "b", "abba"), "aabba");
}

// Fields count from 1, and the list's leading comma does not make an empty first field: 1 is "00"
// and 28 is "66". Field 0, negative fields and numbers past the last code give an empty string.
TEST(PegaCampo, SplitsTheCodeList) {
    struct Caso { int n; std::string esperado; };
    const Caso casos[] = {{1, "00"}, {2, "01"}, {8, "11"}, {28, "66"}, {29, ""}, {30, ""},
                          {57, ""}, {0, ""}, {-1, ""}};
    for (const auto& c : casos) EXPECT_EQ(PegaCampo(LISTA_PEDRAS, ",", c.n), c.esperado) << c.n;
}

// One leading separator is skipped, but two in a row still hold an empty field between them. An
// empty separator gives an empty result. Multi-character separators follow the same rules.
TEST(PegaCampo, FieldsWithAndWithoutOuterSeparators) {
    struct Caso { std::string texto, sep; int n; std::string esperado; };
    const Caso casos[] = {
        {",00,01,", ",", 1, "00"}, {",00,01,", ",", 2, "01"}, {",00,01,", ",", 3, ""},
        {"00,01", ",", 1, "00"}, {"00,01", ",", 2, "01"}, {"00,01", ",", 3, ""},
        {"a,,b", ",", 2, ""}, {"a,,b", ",", 3, "b"},
        {"", ",", 1, ""}, {"", ",", 2, ""}, {",", ",", 1, ""},
        {"abc", ",", 1, "abc"}, {"abc", "", 1, ""},
        {"x!*!3.3.2!*!http://a/b.exe!*!", "!*!", 1, "x"},
        {"!*!x!*!3.3.2!*!http://a/b.exe!*!", "!*!", 1, "x"},
        {"!*!x!*!3.3.2!*!http://a/b.exe!*!", "!*!", 2, "3.3.2"},
        {"!*!x!*!3.3.2!*!http://a/b.exe!*!", "!*!", 3, "http://a/b.exe"},
        {"!*!x!*!3.3.2!*!http://a/b.exe!*!", "!*!", 4, ""},
        {"!*!x!*!3.3.2!*!http://a/b.exe", "!*!", 3, "http://a/b.exe"},
        {"!*!x!*!3.3.2", "!*!", 5, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PegaCampo(c.texto, c.sep, c.n), c.esperado) << c.texto << " [" << c.sep << "] " << c.n;
}

}  // namespace
