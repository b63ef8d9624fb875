#include "platform/clock.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

void RelogioReal::Pausa(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void RelogioReal::Bombeia() { QCoreApplication::processEvents(); }
