/*
 * Checks that ProximoAssento moves one seat forward or back, wrapping between seats 3 and 0.
 */
#include <gtest/gtest.h>

#include "game/jogo.h"

namespace {

TEST(ProximoAssento, OneSeatOnInEitherDirectionWrappingRound) {
    struct Caso {
        int16_t quem, horario, antiHorario;
    };
    const Caso casos[] = {{0, 1, 3}, {1, 2, 0}, {2, 3, 1}, {3, 0, 2}};
    for (const Caso& c : casos) {
        EXPECT_EQ(ProximoAssento(c.quem, true), c.horario) << c.quem;
        EXPECT_EQ(ProximoAssento(c.quem, false), c.antiHorario) << c.quem;
    }
}

}  // namespace
