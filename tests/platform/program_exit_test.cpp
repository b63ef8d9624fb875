#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "platform/clock.h"
#include "platform/program_exit.h"

namespace {

void Diz(const char* s) {
    std::fputs(s, stderr);
    std::fputs("\n", stderr);
}

// Pumps for a while; a test that gets past this has not ended the process.
void BombeiaPorAte(int ms) {
    QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

TEST(EncerraPrograma, RunsEachActionOnceInOrderAndKeepsTheFirstStatus) {
    EXPECT_EXIT(
        {
            RegistraAoEncerrar([] { Diz("um"); });
            // An action that itself ends the program (as "Sair" inside a pump would).
            RegistraAoEncerrar([] { Diz("dois"); EncerraPrograma(9); });
            RegistraAoEncerrar([] { Diz("tres"); throw 1; });
            RegistraAoEncerrar([] { Diz("quatro"); });
            EncerraPrograma(7);
        },
        testing::ExitedWithCode(7), "(^|\n)um\ndois\ntres\nquatro\n$");
}

TEST(EncerraPrograma, EndsAtOnceFromInsideAModalWindow) {
    EXPECT_EXIT(
        {
            RegistraAoEncerrar([] { Diz("restaurado"); });
            QTimer::singleShot(0, [] { EncerraPrograma(0); });
            QMessageBox caixa;
            caixa.exec();
            std::_Exit(5);
        },
        testing::ExitedWithCode(0), "restaurado");
}

class SinalDeEncerramento : public testing::TestWithParam<int> {};

TEST_P(SinalDeEncerramento, TakesTheSameWayOutWithStatusZero) {
    const int sinal = GetParam();
    EXPECT_EXIT(
        {
            InstalaSinaisDeEncerramento();
            RegistraAoEncerrar([] { Diz("restaurado"); });
            ::kill(::getpid(), sinal);
            // The handler only writes to the pipe: nothing ends during a pause,
            // the next pump does it.
            RelogioReal().Pausa(20);
            Diz("depois da pausa");
            BombeiaPorAte(5000);
            std::_Exit(5);
        },
        testing::ExitedWithCode(0), "depois da pausa\nrestaurado\n$");
}

INSTANTIATE_TEST_SUITE_P(Sinais, SinalDeEncerramento, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::string(i.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });
