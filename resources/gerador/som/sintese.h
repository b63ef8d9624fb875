#pragma once
// Small synthesis kit for the game's sounds: struck modes for the tiles and the
// table, filtered noise for the slide of tiles on felt, and a 16-bit WAV writer.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

inline constexpr int kTaxa = 44100;

using Sinal = std::vector<float>;

// One ringing mode of a struck body.
struct Modo {
    double frequencia;   // Hz
    double decaimento;   // seconds for the mode to fall by 1/e
    double amplitude;
};

// A strike at `inicio` seconds: the body's modes rung together, the click of
// the contact as a burst of bright noise, and an optional low thump.
struct Batida {
    std::vector<Modo> modos;
    double estalo = 0.3;          // level of the contact noise
    double estaloDuracao = 0.002; // seconds
    double baque = 0.0;           // level of the low thump
    double baqueFrequencia = 160;
};

Sinal Silencio(double segundos);
void Golpeia(Sinal& s, double inicio, double volume, const Batida& b, std::mt19937& acaso);

// Noise shaped by a band-pass and an envelope that rises and falls over the span.
void Rocar(Sinal& s, double inicio, double duracao, double volume, double centro, double q,
           std::mt19937& acaso);

// A gentle low-pass (removes harshness) and a high-pass (removes rumble and DC).
void PassaBaixa(Sinal& s, double corte);
void PassaAlta(Sinal& s, double corte);

// Scales to the peak given (0..1) and fades the last milliseconds to silence.
void Normaliza(Sinal& s, double pico);

// Mono, 44.1 kHz, 16-bit PCM.
bool EscreveWav(const std::string& arquivo, const Sinal& s);
