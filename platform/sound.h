#pragma once
// Asynchronous WAV playback, one sound at a time: a new sound cuts the old one.
// Bare names are looked up in the program's folder. A file that is missing or
// cannot be played gives the system's beep; having no audio device is not an error.
#include <string>
#include "game/servicos.h"

class SomQt : public Som {
public:
    void Toca(const std::string& arquivo) override;
};
