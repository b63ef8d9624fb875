/*
 * Tests for the strict JSON reader and writer. They cover reading every kind of value into Valor
 * and finding members by name, and refusing input that is not strict JSON with a reason and a
 * column. They also check that numbers are whole only when written whole within 64 bits, and that
 * a line the writer builds reads back unchanged. Each test stands alone and prints the reader's
 * error on failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "json.h"

namespace {

TEST(Json, ReadsValuesOfEveryKind) {
    std::string erro;
    const auto v = json::Le(R"( {"a": [1, -20, 3.5, 1e3], "b": {"c": true, "d": false, "e": null},
                              "f": "x\"\\\/\n\u00e9\ud83d\ude00", "g": "Jo\u00e3o Sérgio"} )",
                            erro);
    ASSERT_TRUE(v) << erro;
    const json::Valor* a = v->Membro("a");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->lista.size(), 4u);
    EXPECT_EQ(a->lista[0].inteiro, 1);
    EXPECT_EQ(a->lista[1].inteiro, -20);
    // Only whole numbers written as such count as whole.
    EXPECT_FALSE(a->lista[2].inteiro);
    // 1e3 has an exponent, so inteiro stays empty even though its value is whole.
    EXPECT_FALSE(a->lista[3].inteiro);
    EXPECT_EQ(v->Membro("b")->Membro("c")->booleano, true);
    EXPECT_EQ(v->Membro("b")->Membro("e")->tipo, json::Valor::Tipo::Nulo);
    EXPECT_EQ(v->Membro("f")->texto, "x\"\\/\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(v->Membro("g")->texto, "João Sérgio");
    // An absent name gives a null pointer, not a Nulo value.
    EXPECT_EQ(v->Membro("h"), nullptr);
}

TEST(Json, RefusesWhatIsNotStrictJson) {
    // Forty opening brackets exceed the reader's nesting limit.
    const std::string fundo(40, '[');
    const struct {
        std::string entrada;
        std::string porque;
    } casos[] = {
        {"", "unexpected end of input"},
        {"   ", "unexpected end of input"},
        {"{", "expected a member name"},
        {"{\"a\": 1,}", "expected a member name"},
        {"[1, 2,]", "unexpected character"},
        {"[1 2]", "expected ',' or ']'"},
        {"{\"a\" 1}", "expected ':'"},
        {"{\"a\": 1, \"a\": 2}", "duplicate member"},
        {"{'a': 1}", "expected a member name"},
        {"tru", "invalid literal"},
        {"nul", "invalid literal"},
        {"01", "unexpected text after the value"},
        {"-", "invalid number"},
        {"1.", "invalid number"},
        {"1e", "invalid number"},
        {".5", "unexpected character"},
        {"+1", "unexpected character"},
        {"NaN", "unexpected character"},
        {"\"abc", "unterminated string"},
        {"\"a\tb\"", "control character in a string"},
        {"\"\\x\"", "invalid escape"},
        {"\"\\u12\"", "invalid \\u escape"},
        {"\"\\ud800\"", "lone high surrogate"},
        {"\"\\udc00\"", "lone low surrogate"},
        {"\"\xC3\"", "invalid UTF-8"},           // cut short
        {"\"\xC0\xAF\"", "invalid UTF-8"},       // overlong
        {"\"\xED\xA0\x80\"", "invalid UTF-8"},   // a surrogate
        {"\"\xF4\x90\x80\x80\"", "invalid UTF-8"},   // above U+10FFFF
        {"\"\xFF\"", "invalid UTF-8"},
        {"{} {}", "unexpected text after the value"},
        {fundo, "nested too deeply"},
    };
    for (const auto& c : casos) {
        std::string erro;
        EXPECT_FALSE(json::Le(c.entrada, erro)) << c.entrada;
        // Each refusal must name the expected reason and also carry a column.
        EXPECT_NE(erro.find(c.porque), std::string::npos) << c.entrada << " -> " << erro;
        EXPECT_NE(erro.find(" at column "), std::string::npos) << erro;
    }
}

TEST(Json, WholeNumbersBeyondSixtyFourBitsAreNotWhole) {
    std::string erro;
    // INT64_MAX stays whole, one more loses inteiro, and -0 reads as whole zero.
    const auto v = json::Le("[9223372036854775807, 9223372036854775808, -0]", erro);
    ASSERT_TRUE(v) << erro;
    EXPECT_EQ(v->lista[0].inteiro, INT64_MAX);
    EXPECT_FALSE(v->lista[1].inteiro);
    EXPECT_EQ(v->lista[2].inteiro, 0);
}

TEST(Json, WritesCompactLinesThatReadBack) {
    json::Escritor w;
    // 4575.0f is written with no fraction, the shortest form that reads back as the same float.
    w.AbreObjeto().Nome("a").AbreLista().Inteiro(1).Numero(4792.5f).Numero(4575.0f).Numero(-217.5f).FechaLista();
    w.Nome("b").Texto("Será\r\n\"x\"\t\x01").Nome("c").Nulo().Nome("d").Booleano(false);
    w.Nome("e").AbreObjeto().FechaObjeto().Nome("f").AbreLista().FechaLista().FechaObjeto();
    EXPECT_EQ(w.Resultado(),
              R"({"a": [1, 4792.5, 4575, -217.5], "b": "Será\r\n\"x\"\t\u0001", "c": null, "d": false, "e": {}, "f": []})");
    std::string erro;
    const auto v = json::Le(w.Resultado(), erro);
    ASSERT_TRUE(v) << erro;
    EXPECT_EQ(v->Membro("b")->texto, "Será\r\n\"x\"\t\x01");
}

}  // namespace
