#pragma once
// Asynchronous WAV playback, one sound at a time: a new sound cuts the old one.
// Bare names are looked up in the program's folder. A file that is missing or
// cannot be played gives the system's beep; having no audio device is not an error.
#include <functional>
#include <memory>
#include <string>
#include "game/servicos.h"

class QSoundEffect;

class SomQt : public Som {
public:
    // bipe replaces the system's beep (tests count it).
    explicit SomQt(std::function<void()> bipe = {});
    ~SomQt() override;
    SomQt(const SomQt&) = delete;
    SomQt& operator=(const SomQt&) = delete;

    void Toca(const std::string& arquivo) override;

    // The sound asked for last, while it is loading or playing; null after a beep.
    QSoundEffect* SomAtual() const;

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};
