#pragma once
// Pumps pending window events through the game's clock when it has one, so that
// tests can count the pumps; straight to the event loop otherwise.
#include <QCoreApplication>

#include "game/jogo.h"

inline void BombeiaEventos(Jogo& j) {
    if (j.s.relogio)
        j.s.relogio->Bombeia();
    else
        QCoreApplication::processEvents();
}
