// The start-up load of the display settings and the computer players' names.
// Each setting is read on its own: one that cannot be converted leaves its
// variable as it was and the others still load.
#include <cmath>
#include <optional>
#include <string>

#include "game/jogo.h"
#include "game/textos.h"
#include "shell/registro.h"

namespace {

// The speed when the setting holds no number.
constexpr int16_t VELOC_PADRAO = 15;

bool EhBranco(char c) { return c == ' ' || c == '\t'; }
bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// The whole text is one number: sign, digits with an optional "." part, optional exponent.
bool EhSoUmNumero(const std::string& t) {
    size_t i = 0;
    const size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digitos = 0;
    for (; i < n && EhDigito(t[i]); ++i) ++digitos;
    if (i < n && t[i] == '.') {
        ++i;
        for (; i < n && EhDigito(t[i]); ++i) ++digitos;
    }
    if (digitos == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == n || !EhDigito(t[i])) return false;
        while (i < n && EhDigito(t[i])) ++i;
    }
    return i == n;
}

// A setting's text as a flag the way a Boolean conversion takes it: "true" or
// "false" in any letter case, or a number (0 false, any other true), with blanks
// around either. Anything else does not convert.
std::optional<bool> ConverteBooleano(const std::string& texto) {
    size_t inicio = 0, fim = texto.size();
    while (inicio < fim && EhBranco(texto[inicio])) ++inicio;
    while (fim > inicio && EhBranco(texto[fim - 1])) --fim;
    std::string t = texto.substr(inicio, fim - inicio);

    std::string minusculas = t;
    for (char& c : minusculas)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (minusculas == "true") return true;
    if (minusculas == "false") return false;

    if (!EhSoUmNumero(t)) return std::nullopt;
    const double valor = LeadingNumber(t);
    if (!std::isfinite(valor)) return std::nullopt;
    return valor != 0.0;
}

}  // namespace

void CarregaConfig(Jogo& j) {
    const std::string base = ChaveBase(j);
    auto le = [&](const char* nome, const char* padrao) {
        return LeRegistro(HKEY_LOCAL_MACHINE, base, nome, padrao);
    };

    if (auto pedrax = ConverteNumero(le("Pedrax", "0"))) j.Pedrax = *pedrax;
    // Only two tile styles exist; any other stored number means the coloured one.
    if (j.Pedrax != 0) j.Pedrax = 1;
    j.BasePintas = j.Pedrax == 0 ? 0 : 7;

    j.Nomes[1] = le("cpu1", "Tavio");
    j.Nomes[2] = le("cpu2", "Nerla");
    j.Nomes[3] = le("cpu3", "Osmo");

    if (auto veloc = ConverteNumero(le("Veloc", "15"))) j.Veloc = *veloc;
    // The flights divide by the speed and the options window maps it onto its bar.
    if (j.Veloc == 0) j.Veloc = VELOC_PADRAO;
    else if (j.Veloc < VELOC_MINIMA) j.Veloc = VELOC_MINIMA;
    else if (j.Veloc > VELOC_MAXIMA) j.Veloc = VELOC_MAXIMA;

    j.FecharSoNoNatural = TextoVerdadeiro(le("FecharSoNoNatural", "True"));
    j.SentidoHorario = TextoVerdadeiro(le("SentidoHorario", "True"));

    if (auto limite = ConverteNumero(le("PontosLimit", "4"))) {
        j.PontosLimit = *limite;
        if (j.PontosLimit < 4) j.PontosLimit = 4;
        if (j.PontosLimit > 10) j.PontosLimit = 10;
    }

    if (auto som = ConverteBooleano(le("TocarSom", "True"))) j.TocarSom = *som;
}
