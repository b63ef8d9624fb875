#pragma once
// The game's sound, with Qt Multimedia in a module of its own (SomQt, built as
// libquorvane_audio.so beside the program) loaded when first needed: the sound
// server's client and the decoders it brings then stay out of the program's
// start. Without the module every sound is the system's beep.
#include <memory>
#include <string>

#include "game/servicos.h"

class SomAdiado : public Som {
public:
    SomAdiado();
    ~SomAdiado() override;

    // Loads the module now, if not yet tried (the start-up does so while the
    // splash shows); Toca otherwise does it on the first sound.
    void Carrega();
    void Toca(const std::string& arquivo) override;
    bool Carregado() const { return som_ != nullptr; }

private:
    std::unique_ptr<Som> som_;
    bool tentou_ = false;
};

// The module's one entry point: a new SomQt.
extern "C" Som* quorvane_cria_som();
