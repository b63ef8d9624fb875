#pragma once
// The settings store's read and write with the fallback between its three layers,
// the text-to-flag conversion and the start-up load.
#include <cstdint>
#include <optional>
#include <string>

#include "game/servicos.h"

class SettingsStore;
struct Jogo;

// The application title names the program-store layer; it is "Quorvane" once the table sets it.
std::string LeRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                       const std::string& padrao);
bool GravaRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                   const std::string& texto);
bool TextoVerdadeiro(const std::string& valor);
// A flag as every writer stores it: "True" or "False".
std::string TextoDeFlag(bool valor);

// The leading number of a setting's text as a 16-bit integer, rounded half to even;
// nullopt when it does not fit (the step that reads it then fails).
std::optional<int16_t> ConverteNumero(const std::string& texto);

// Loads the display settings and the computer players' names (once, at start-up).
void CarregaConfig(Jogo& j);

// The Registro service over the real store, for the game.
class RegistroReal : public Registro {
public:
    std::string LeRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                           const std::string& padrao) override;
    bool GravaRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                       const std::string& texto) override;
};

// Tests swap the store behind LeRegistro/GravaRegistro; nullptr restores the file store.
void UsaSettingsStore(SettingsStore* store);
