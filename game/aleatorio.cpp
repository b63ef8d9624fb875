/*
 * Draws numbers by adding a fixed step to a 64-bit state and scrambling the sum; the seed, or a
 * clock reading, is scrambled once into the starting state, and Rnd scales a draw's top 24 bits
 * into a float.
 */
#include "game/aleatorio.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint64_t PASSO = 0x9E3779B97F4A7C15ull;

// splitmix64's finaliser: spreads every bit of its input over the whole word.
std::uint64_t Embaralha(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t Espalha(std::uint64_t x) { return Embaralha(x + PASSO); }

std::uint64_t RelogioDoSistema() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

AleatorioVB::AleatorioVB(std::optional<std::uint64_t> semente)
    : AleatorioVB(semente, RelogioDoSistema) {}

AleatorioVB::AleatorioVB(std::optional<std::uint64_t> semente, FonteRelogio relogio)
    : estado_(0), fixo_(semente.has_value()), relogio_(std::move(relogio)) {
    // Set in the body because relogio_ is declared after estado_ and so is not yet built in the
    // initialiser list.
    estado_ = Espalha(fixo_ ? *semente : relogio_());
}

void AleatorioVB::Randomize() {
    if (fixo_) return;
    // Mixed, not replaced: two reseeds within one clock tick still move on.
    estado_ = Espalha(estado_ ^ Espalha(relogio_()));
}

std::uint64_t AleatorioVB::Proximo() {
    estado_ += PASSO;
    return Embaralha(estado_);
}

// The largest top part, 16777215, times 2^-24 gives about 0.99999994.
float AleatorioVB::Rnd() {
    // 24 bits fill a float's mantissa exactly, so the result is never 1.
    return static_cast<float>(Proximo() >> 40) * (1.0f / 16777216.0f);
}

std::optional<std::uint64_t> SementeDeTexto(const char* texto) {
    if (!texto || !*texto) return std::nullopt;
    const char* fim = texto + std::strlen(texto);
    const char* inicio = texto;
    bool negativo = false;
    if (*inicio == '-' || *inicio == '+') {
        negativo = *inicio == '-';
        ++inicio;
    }
    std::uint64_t valor = 0;
    auto [p, erro] = std::from_chars(inicio, fim, valor);
    if (erro != std::errc() || p != fim || p == inicio) return std::nullopt;
    // A leading minus wraps: "-1" gives 2^64 - 1; a lone sign, a value past 2^64 - 1 or any
    // trailing character fails from_chars' checks and gives no seed.
    return negativo ? ~valor + 1 : valor;
}

std::optional<std::uint64_t> SementeDoAmbiente() { return SementeDeTexto(std::getenv("QUORVANE_SEED")); }
