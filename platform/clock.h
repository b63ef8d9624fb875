#pragma once
// The real blocking pause and event pump.
#include "game/servicos.h"

class RelogioReal : public Relogio {
public:
    void Pausa(int ms) override;   // blocking sleep, as the game's pauses expect, to within microseconds
    void Bombeia() override;       // QCoreApplication::processEvents()
};
