/*
 * Implements the synthesis kit. Golpeia adds a strike's decaying sine modes, contact noise and
 * thump into a signal, and Rocar adds band-passed noise under a swelling envelope. Both grow the
 * signal through Garante, so a strike may run past its current end. PassaBaixa, PassaAlta and
 * Normaliza each run over the whole signal, so they belong after every strike has been added.
 * EscreveWav then writes the samples as mono 16-bit PCM at kTaxa.
 */
#include "sintese.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A resonant band-pass (RBJ biquad), run in place over a stretch of samples.
struct Biquad {
    // The coefficients are fixed once built, and x1, x2, y1, y2 keep the last two inputs and
    // outputs, so one Biquad must be fed consecutive samples in order.
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(double centro, double q) {
        // b2 = -b0 and b1 = 0 make a band-pass whose gain at `centro` is one; for example, 3200 Hz
        // gives w = 2π·3200/44100 ≈ 0.456 rad.
        const double w = 2 * kPi * centro / kTaxa, alfa = std::sin(w) / (2 * q);
        const double a0 = 1 + alfa;
        b0 = alfa / a0;
        b1 = 0;
        b2 = -alfa / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alfa) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// It only ever grows the signal, padding with zeros, so the later += writes stay in range and
// nothing already mixed is lost.
void Garante(Sinal& s, size_t n) {
    if (s.size() < n) s.resize(n, 0.0f);
}

}  // namespace

Sinal Silencio(double segundos) { return Sinal(size_t(segundos * kTaxa), 0.0f); }

void Golpeia(Sinal& s, double inicio, double volume, const Batida& b, std::mt19937& acaso) {
    std::normal_distribution<double> ruido(0, 1);
    std::uniform_real_distribution<double> fase(0, 2 * kPi);
    const size_t i0 = size_t(inicio * kTaxa);
    // Modes: a decaying sine each, with a 0.3 ms attack so the onset is soft.
    for (const Modo& m : b.modos) {
        // Seven decay times, by which the mode has fallen to exp(-7) ≈ 0.0009; decaimento 0.011
        // gives 0.077 s, or 3395 samples.
        const size_t n = size_t(m.decaimento * 7 * kTaxa);
        Garante(s, i0 + n);
        // A small random start phase, between 0 and 0.2π, so that modes rung together do not all
        // start in step.
        const double f0 = fase(acaso) * 0.1;
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kTaxa;
            // The attack ramps from 0 to 1 over the first 0.3 ms, about 13 samples.
            const double ataque = std::min(1.0, t / 0.0003);
            s[i0 + i] += float(volume * m.amplitude * ataque * std::exp(-t / m.decaimento) *
                               std::sin(2 * kPi * m.frequencia * t + f0));
        }
    }
    // The contact: bright noise, high-passed by differencing, very short.
    if (b.estalo > 0) {
        // Four time constants of the burst; the default 0.002 s gives 352 samples.
        const size_t n = size_t(b.estaloDuracao * 4 * kTaxa);
        Garante(s, i0 + n);
        double anterior = 0;
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kTaxa;
            const double x = ruido(acaso);
            // Subtracting the previous Gaussian sample is a first-order difference, which removes
            // the lows; the 0.5 halves the level.
            s[i0 + i] += float(volume * b.estalo * std::exp(-t / b.estaloDuracao) * (x - anterior) * 0.5);
            anterior = x;
        }
    }
    // The thump of the table under the tile: a low sine that drops a little in pitch.
    if (b.baque > 0) {
        // Fixed at 0.09 s (3969 samples) whatever baqueFrequencia is.
        const size_t n = size_t(0.09 * kTaxa);
        Garante(s, i0 + n);
        double ang = 0;
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kTaxa;
            // The phase is accumulated because the frequency varies. It starts 1.4 times
            // baqueFrequencia and settles towards it with a 10 ms time constant, so 170 Hz begins
            // near 238 Hz.
            ang += 2 * kPi * b.baqueFrequencia * (1 + 0.4 * std::exp(-t / 0.01)) / kTaxa;
            const double env = std::min(1.0, t / 0.001) * std::exp(-t / 0.018);
            s[i0 + i] += float(volume * b.baque * env * std::sin(ang));
        }
    }
}

void Rocar(Sinal& s, double inicio, double duracao, double volume, double centro, double q,
           std::mt19937& acaso) {
    std::normal_distribution<double> ruido(0, 1);
    const size_t i0 = size_t(inicio * kTaxa), n = size_t(duracao * kTaxa);
    Garante(s, i0 + n);
    Biquad filtro(centro, q);
    for (size_t i = 0; i < n; ++i) {
        const double u = double(i) / n;
        // sin² rises from 0 and falls back to 0 across the span; the extra factor ripples it
        // between 0.4 and 1.0 of that.
        const double env = std::sin(kPi * u) * std::sin(kPi * u) * (0.7 + 0.3 * std::sin(u * 37));
        s[i0 + i] += float(volume * env * filtro(ruido(acaso)));
    }
}

void PassaBaixa(Sinal& s, double corte) {
    // The one-pole smoothing factor: corte 9000 gives a = exp(-1.282) ≈ 0.28.
    const double a = std::exp(-2 * kPi * corte / kTaxa);
    double y = 0;
    for (float& x : s) {
        y = (1 - a) * x + a * y;
        x = float(y);
    }
}

void PassaAlta(Sinal& s, double corte) {
    const double a = std::exp(-2 * kPi * corte / kTaxa);
    // The filter starts from rest, so a first sample that is not zero passes through at a times
    // its value.
    double y = 0, xAnterior = 0;
    for (float& x : s) {
        y = a * (y + x - xAnterior);
        xAnterior = x;
        x = float(y);
    }
}

void Normaliza(Sinal& s, double pico) {
    float maior = 0;
    for (float x : s) maior = std::max(maior, std::abs(x));
    // A silent or empty signal is left as it is, which also keeps the division below from being by
    // zero.
    if (maior <= 0) return;
    const float ganho = float(pico / maior);
    for (float& x : s) x *= ganho;
    // The fade covers the last 4 ms, 176 samples. i counts back from the end, so the last sample
    // becomes 0 and the 176th from the end keeps 175/176.
    const size_t fim = std::min(s.size(), size_t(0.004 * kTaxa));
    for (size_t i = 0; i < fim; ++i) s[s.size() - 1 - i] *= float(i) / fim;
}

bool EscreveWav(const std::string& arquivo, const Sinal& s) {
    std::ofstream f(arquivo, std::ios::binary);
    if (!f) return false;
    // Bytes are put least significant first, as WAV requires, whatever the host's byte order.
    auto u32 = [&](uint32_t v) { f.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
    auto u16 = [&](uint16_t v) { f.put(char(v)).put(char(v >> 8)); };
    // Two bytes per sample. The RIFF size is these data plus the 36 header bytes that follow the
    // size field.
    const uint32_t dados = uint32_t(s.size() * 2);
    f.write("RIFF", 4);
    u32(36 + dados);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);              // PCM
    u16(1);              // mono
    u32(kTaxa);
    u32(kTaxa * 2);      // bytes per second
    u16(2);              // block align
    u16(16);             // bits per sample
    f.write("data", 4);
    u32(dados);
    for (float x : s) {
        // The value is clamped to ±1 before scaling, so an overshoot saturates at ±32767 instead
        // of wrapping.
        const int v = int(std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
        u16(uint16_t(int16_t(v)));
    }
    // This is false if any write on the stream failed.
    return bool(f);
}
