#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/clock.h"

namespace {

constexpr long long MS = 1000000;

// Where a pause ends, given when it was asked for and when the last pause of
// the same operation ended.
TEST(FimDaPausa, KeepsThePaceOfARunOfPausesAndTakesALatePauseWhole) {
    struct Caso {
        long long agora, fimAnterior;
        int ms;
        long long fim;
        const char* porque;
    };
    const Caso casos[] = {
        {100 * MS, 0, 5, 105 * MS, "the first pause of an operation"},
        {100 * MS + MS / 5, 100 * MS, 5, 105 * MS, "a repaint of 0.2 ms counts toward the step"},
        {104 * MS, 100 * MS, 5, 105 * MS, "4 ms of work leave 1 ms to sleep"},
        {105 * MS, 100 * MS, 5, 110 * MS, "work as long as the pause: taken whole"},
        {900 * MS, 100 * MS, 300, 1200 * MS, "work longer than the pause: taken whole"},
        {100 * MS, 100 * MS, 300, 400 * MS, "straight after the last pause"},
        {99 * MS, 100 * MS, 5, 104 * MS, "a last end in the future is not trusted"},
    };
    for (const Caso& c : casos) EXPECT_EQ(FimDaPausa(c.agora, c.fimAnterior, c.ms), c.fim) << c.porque;
}

// Waiting for input is never taken for work of the operation: a pause after the
// event loop has waited is taken whole, however soon after the last one.
TEST(RelogioReal, APauseAfterTheProgramWaitedForInputIsTakenWhole) {
    RelogioReal relogio;
    relogio.Pausa(1);
    QEventLoop espera;
    QTimer::singleShot(30, &espera, &QEventLoop::quit);
    espera.exec();
    QElapsedTimer t;
    t.start();
    relogio.Pausa(40);
    EXPECT_GE(t.nsecsElapsed(), 40 * MS);
}

}  // namespace
