#pragma once
// The real blocking pause and event pump.
#include <QMetaObject>

#include "game/servicos.h"

class RelogioReal : public Relogio {
public:
    RelogioReal() = default;
    ~RelogioReal() override;
    RelogioReal(const RelogioReal&) = delete;
    RelogioReal& operator=(const RelogioReal&) = delete;

    void Pausa(int ms) override;   // blocking sleep, as the game's pauses expect, to within microseconds
    void Bombeia() override;       // QCoreApplication::processEvents()

private:
    void Acompanha();

    long long fimAnterior_ = 0;   // when the last pause of the running operation ended; 0: none
    QMetaObject::Connection acompanha_;
};

// When a pause of `ms` asked for at `agora` ends, given that the last pause of
// the same game operation ended at `fimAnterior` (monotonic nanoseconds; 0 when
// there was none since the program last waited for input). An animation step
// is a pause between pumps that repaint and moves that relayout: that work
// counts toward the pause, so a run of steps keeps the pace of its pauses
// instead of adding the work to every step. Work that took as long as the pause
// or longer is not made up for: the pause is then taken whole.
long long FimDaPausa(long long agora, long long fimAnterior, int ms);
