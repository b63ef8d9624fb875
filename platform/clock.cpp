#include "platform/clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <cerrno>
#include <ctime>
#include <sched.h>
#include <sys/prctl.h>

namespace {

constexpr long long NS_POR_MS = 1000000;
// The last stretch of a pause is waited out awake: a sleeping thread wakes up a
// fraction of a millisecond late (more on a busy or virtual machine), and an
// animation's hundred pauses of 5 ms would add that up.
constexpr long long VIGILIA_NS = 200000;

long long Agora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void DormeAte(long long ns) {
    const timespec ate{static_cast<time_t>(ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ate, nullptr) == EINTR) {
    }
}

}  // namespace

long long FimDaPausa(long long agora, long long fimAnterior, int ms) {
    const long long duracao = static_cast<long long>(ms) * NS_POR_MS;
    const long long desde = agora - fimAnterior;
    if (fimAnterior > 0 && desde >= 0 && desde < duracao) return fimAnterior + duracao;
    return agora + duracao;
}

// Whenever the event loop is about to wait (the program idle, waiting for
// input, or a window's own loop opened inside a pump), the next pause starts a
// new run: time spent waiting never counts toward a pause.
void RelogioReal::Acompanha() {
    if (acompanha_) return;
    if (auto* despachante = QAbstractEventDispatcher::instance())
        acompanha_ = QObject::connect(despachante, &QAbstractEventDispatcher::aboutToBlock,
                                      [this] { fimAnterior_ = 0; });
}

RelogioReal::~RelogioReal() { QObject::disconnect(acompanha_); }

void RelogioReal::Pausa(int ms) {
    if (ms <= 0) return;
    Acompanha();
    // The timer slack (50 us by default) would delay each wake-up further.
    static const bool semFolga = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)semFolga;
    const long long fim = FimDaPausa(Agora(), fimAnterior_, ms);
    // Toward an absolute deadline, so a signal that interrupts the sleep does not lengthen it.
    if (fim - VIGILIA_NS > Agora()) DormeAte(fim - VIGILIA_NS);
    while (Agora() < fim) sched_yield();
    fimAnterior_ = fim;
}

void RelogioReal::Bombeia() { QCoreApplication::processEvents(); }
