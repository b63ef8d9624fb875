/*
 * Checks that AleatorioVB yields floats in [0, 1) reaching both ends, repeats a sequence for a
 * given seed, and that reseeding leaves a seeded sequence alone and never reads the clock. A
 * stopped clock must not repeat numbers. Also checks that SementeDeTexto accepts only whole
 * decimal numbers within 64 bits.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/aleatorio.h"

namespace {

TEST(AleatorioVB, StaysInsideZeroToOne) {
    AleatorioVB a(1);
    float menor = 1, maior = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = a.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        menor = std::min(menor, r);
        maior = std::max(maior, r);
    }
    // Over 200000 draws, both ends of the range must come within 0.001.
    EXPECT_LT(menor, 0.001f);
    EXPECT_GT(maior, 0.999f);
}

TEST(AleatorioVB, SameSeedSameNumbersAndReseedAddsNoClock) {
    int leituras = 0;
    // Each clock read bumps leituras, so the final check proves no read happened.
    auto relogio = [&] { return static_cast<std::uint64_t>(++leituras); };
    AleatorioVB a(77, relogio), b(77, relogio);
    for (int i = 0; i < 50; ++i) {
        // Only a is reseeded, yet it keeps matching b draw for draw.
        a.Randomize();
        EXPECT_EQ(a.Rnd(), b.Rnd());
    }
    EXPECT_EQ(leituras, 0);
}

TEST(AleatorioVB, ReseedingWithinOneClockTickDoesNotRepeat) {
    // A clock that never moves: replacing the state would give the same number each time.
    AleatorioVB a(std::nullopt, [] { return std::uint64_t{1234}; });
    std::set<float> vistos;
    for (int i = 0; i < 28; ++i) {
        a.Randomize();
        vistos.insert(a.Rnd());
    }
    // All 28 draws after 28 reseeds under a stopped clock must differ.
    EXPECT_EQ(vistos.size(), 28u);
}

TEST(AleatorioVB, DifferentSeedsDiffer) {
    AleatorioVB a(1), b(2);
    int iguais = 0;
    for (int i = 0; i < 20; ++i) iguais += a.Rnd() == b.Rnd() ? 1 : 0;
    EXPECT_LT(iguais, 3);
}

TEST(SementeDeTexto, OnlyAWholeNumberIsASeed) {
    EXPECT_EQ(SementeDeTexto("42"), 42u);
    EXPECT_EQ(SementeDeTexto("+7"), 7u);
    EXPECT_EQ(SementeDeTexto("0"), 0u);
    // "-1" wraps to the largest value, while a number past 64 bits is refused below.
    EXPECT_EQ(SementeDeTexto("-1"), ~std::uint64_t{0});
    EXPECT_EQ(SementeDeTexto("18446744073709551615"), ~std::uint64_t{0});
    for (const char* t : {"", "abc", "12x", " 12", "12 ", "-", "+", "99999999999999999999", "1.5"})
        EXPECT_FALSE(SementeDeTexto(t).has_value()) << '"' << t << '"';
    EXPECT_FALSE(SementeDeTexto(nullptr).has_value());
}

}  // namespace
