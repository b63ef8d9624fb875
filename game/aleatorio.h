#pragma once
// The game's random source: Rnd() in [0, 1) in single precision, and Randomize()
// reseeding from the clock.
//
// Reseeding mixes the clock into the state instead of replacing it: the deal
// reseeds before each of its 28 draws, often within the same clock tick, and a
// replaced state would repeat the same number. With a fixed seed the clock is
// never mixed in, so the same seed and the same clicks give the same game.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/servicos.h"

class AleatorioVB : public Aleatorio {
public:
    using FonteRelogio = std::function<std::uint64_t()>;

    // No seed: seeded from the clock now, and each Randomize() mixes in the clock.
    // A seed: deterministic, Randomize() changes nothing.
    explicit AleatorioVB(std::optional<std::uint64_t> semente = std::nullopt);
    // For tests: the clock read by Randomize() (nanoseconds or any ticking count).
    AleatorioVB(std::optional<std::uint64_t> semente, FonteRelogio relogio);

    void Randomize() override;
    float Rnd() override;

private:
    std::uint64_t Proximo();

    std::uint64_t estado_;
    bool fixo_;
    FonteRelogio relogio_;
};

// The seed named by QUORVANE_SEED: a decimal number, optionally signed, with
// nothing else around it. Anything else (unset, empty, "abc", "12x") is no seed.
std::optional<std::uint64_t> SementeDeTexto(const char* texto);
std::optional<std::uint64_t> SementeDoAmbiente();
