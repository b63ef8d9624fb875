#pragma once
// The services the game reaches through small interfaces, so that a whole game
// runs headless in a test with fakes that record each call.
#include <cstdint>
#include <string>

// Blocking pauses and event pumps. Every animation step and every pause of the
// game goes through here; tests make pauses instant and count pumps.
class Relogio {
public:
    virtual ~Relogio() = default;
    virtual void Pausa(int ms) = 0;  // blocking sleep
    virtual void Bombeia() = 0;      // dispatch pending window events
};

// Asynchronous WAV playback by bare file name ("clic5.wav").
class Som {
public:
    virtual ~Som() = default;
    virtual void Toca(const std::string& arquivo) = 0;
};

// The game's random source: Rnd() in [0, 1) and Randomize() reseeding from the clock.
class Aleatorio {
public:
    virtual ~Aleatorio() = default;
    virtual void Randomize() = 0;
    virtual float Rnd() = 0;
};

// Modal message boxes titled with the application title, no icon.
class Avisos {
public:
    virtual ~Avisos() = default;
    virtual void MsgBox(const std::string& texto) = 0;         // OK only
    virtual bool MsgBoxSimNao(const std::string& texto) = 0;   // true for Yes
};

// Registry hive handles, as the settings' callers name them.
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;

// The settings store's read and write (three layers with fallback).
class Registro {
public:
    virtual ~Registro() = default;
    virtual std::string LeRegistro(std::uint32_t raiz, const std::string& chave,
                                   const std::string& nome, const std::string& padrao) = 0;
    virtual bool GravaRegistro(std::uint32_t raiz, const std::string& chave,
                               const std::string& nome, const std::string& texto) = 0;
};
