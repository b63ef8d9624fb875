/*
 * Reads and writes settings through a settings store that tests can replace. A read tries the
 * given hive, then the current user's hive, then the program store named by the application title.
 * A write tries the same layers in the same order. Helpers turn stored text into flags and 16-bit
 * numbers.
 */
#include "shell/registro.h"

#include <cmath>

#include "game/textos.h"
#include "platform/app_info.h"
#include "platform/settings_store.h"

namespace {

// Null means the file store; only UsaSettingsStore sets it.
SettingsStore* storeEmUso = nullptr;

SettingsStore& Store() { return storeEmUso ? *storeEmUso : fileSettingsStore(); }

// The program store is addressed by the application's title.
std::string NomeAplicacao() { return TituloAplicacao().toStdString(); }

std::string MinusculasAscii(std::string texto) {
    for (char& c : texto)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return texto;
}

// Trims spaces only, not tabs; text of nothing but spaces gives "".
std::string SemEspacosNasPontas(const std::string& texto) {
    const size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

}  // namespace

void UsaSettingsStore(SettingsStore* store) { storeEmUso = store; }

std::string LeRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                       const std::string& padrao) {
    // A default spelled "true" in any case reads back as "1", the way a stored flag would.
    const std::string padraoLido = MinusculasAscii(padrao) == "true" ? "1" : padrao;
    SettingsStore& store = Store();

    std::uint32_t raizAtual = raiz;
    // The second try always reads HKEY_CURRENT_USER, so that hive is read twice when raiz is
    // already it.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        if (std::optional<std::string> lido = store.readHive(raizAtual, chave, nome)) {
            // The value is taken up to its first zero byte, as a C string would be.
            const std::string texto = lido->substr(0, lido->find('\0'));
            // An empty value in the first hive that can be read still ends the search.
            return texto.empty() ? padraoLido : texto;
        }
        raizAtual = HKEY_CURRENT_USER;
    }
    return store.readProgram(NomeAplicacao(), chave, nome).value_or(padraoLido);
}

bool GravaRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                   const std::string& texto) {
    SettingsStore& store = Store();

    std::uint32_t raizAtual = raiz;
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        // A failed write ends with false when LeRegistro, with its own fallback, already returns
        // the same text from that hive on.
        if (store.writeHive(raizAtual, chave, nome, texto)) return true;
        // A layer further on that already reads back the same text needs no copy.
        if (LeRegistro(raizAtual, chave, nome, "") == texto) return false;
        raizAtual = HKEY_CURRENT_USER;
    }
    const std::string app = NomeAplicacao();
    store.writeProgram(app, chave, nome, texto);
    // Success is judged by reading the value back, so a write that stores other text reports
    // false.
    return store.readProgram(app, chave, nome).value_or("") == texto;
}

bool TextoVerdadeiro(const std::string& valor) {
    // " TRUE " becomes "true" and counts; "yes" does not.
    const std::string texto = MinusculasAscii(SemEspacosNasPontas(valor));
    return texto == "true" || texto == "verdadeiro" || texto == "1";
}

std::string TextoDeFlag(bool valor) { return valor ? "True" : "False"; }

std::optional<int16_t> ConverteNumero(const std::string& texto) {
    // nearbyint in the default rounding mode rounds half to even: 2.5 gives 2, 3.5 gives 4.
    const double arredondado = std::nearbyint(LeadingNumber(texto));
    // Written as a negated test so that a NaN, which fails both comparisons, also gives nullopt.
    if (!(arredondado >= -32768.0 && arredondado <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(arredondado);
}

std::string RegistroReal::LeRegistro(std::uint32_t raiz, const std::string& chave,
                                     const std::string& nome, const std::string& padrao) {
    return ::LeRegistro(raiz, chave, nome, padrao);
}

bool RegistroReal::GravaRegistro(std::uint32_t raiz, const std::string& chave,
                                 const std::string& nome, const std::string& texto) {
    return ::GravaRegistro(raiz, chave, nome, texto);
}
