#include "game/textos.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/jogo.h"
#include "game/tabuleiro.h"

namespace {

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(const std::string& texto) {
    const size_t n = texto.size();
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < n && IsValBlank(texto[i])) ++i;
    };

    // The number is gathered without its blanks, then handed to from_chars,
    // which reads "." as the decimal point whatever the locale says.
    std::string number;
    bool negative = false;
    skipBlanks();
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        negative = texto[i] == '-';
        ++i;
    }

    int intDigits = 0;          // significant digits before the point
    int zerosAfterPoint = 0;    // zeros after the point before the first significant digit
    bool anyDigit = false;
    bool significant = false;
    for (skipBlanks(); i < n && IsDigit(texto[i]); ++i, skipBlanks()) {
        anyDigit = true;
        if (texto[i] != '0') significant = true;
        if (significant) ++intDigits;
        number += texto[i];
    }
    if (i < n && texto[i] == '.') {
        number += '.';
        ++i;
        for (skipBlanks(); i < n && IsDigit(texto[i]); ++i, skipBlanks()) {
            anyDigit = true;
            if (texto[i] != '0') significant = true;
            else if (!significant) ++zerosAfterPoint;
            number += texto[i];
        }
    }
    if (!anyDigit) return 0.0;
    if (!significant) return 0.0;

    long exponent = 0;
    if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
        size_t j = i + 1;
        while (j < n && IsValBlank(texto[j])) ++j;
        bool expNegative = false;
        if (j < n && (texto[j] == '+' || texto[j] == '-')) {
            expNegative = texto[j] == '-';
            ++j;
        }
        while (j < n && IsValBlank(texto[j])) ++j;
        if (j < n && IsDigit(texto[j])) {
            for (; j < n && (IsDigit(texto[j]) || IsValBlank(texto[j])); ++j) {
                // Capped: anything this far out is an infinity or a zero anyway.
                if (IsDigit(texto[j]) && exponent < 100000) exponent = exponent * 10 + (texto[j] - '0');
            }
            if (expNegative) exponent = -exponent;
            number += 'e';
            number += std::to_string(exponent);
        }
    }

    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Tell an overflow from an underflow by the decimal magnitude of the first digit.
        long magnitude = (intDigits > 0 ? intDigits - 1 : -(zerosAfterPoint + 1)) + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

int16_t ValorAbsoluto(const std::string& texto) {
    const double rounded = std::nearbyint(std::fabs(LeadingNumber(texto)));
    // Its caller's positions stay far below this; anything larger saturates
    // rather than overflowing the 16-bit result.
    if (!(rounded <= 32767.0)) return 32767;
    return static_cast<int16_t>(rounded);
}

std::string SubstituiTexto(std::string texto, const std::string& procura, const std::string& troca) {
    if (procura.empty()) return texto;

    if (troca.find(procura) != std::string::npos) {
        // Searching again from the start would find the replacement itself
        // forever; replace each occurrence of the original text once instead.
        std::string r;
        size_t from = 0;
        for (size_t p; (p = texto.find(procura, from)) != std::string::npos; from = p + procura.size()) {
            r.append(texto, from, p - from);
            r += troca;
        }
        r.append(texto, from, std::string::npos);
        return r;
    }

    // Each search starts again from the first character, so a replacement can
    // join with the text before it into a new occurrence. Nothing that lies wholly
    // before the last occurrence can match, so the search may resume just short of it.
    const size_t limit = texto.size() + (size_t{1} << 24);
    size_t from = 0;
    for (size_t p; (p = texto.find(procura, from)) != std::string::npos;) {
        texto.replace(p, procura.size(), troca);
        from = p >= procura.size() - 1 ? p - (procura.size() - 1) : 0;
        // A replacement longer than what it replaces could in principle keep
        // feeding new occurrences; stop long before memory runs out.
        if (texto.size() > limit) break;
    }
    return texto;
}

std::string PegaCampo(std::string texto, const std::string& sep, int n) {
    if (n <= 0 || sep.empty()) return {};
    const size_t len = sep.size();

    std::string& t = texto;
    if (t.compare(0, len, sep) != 0) t.insert(0, sep);
    if (t.size() < len || t.compare(t.size() - len, len, sep) != 0) t += sep;

    size_t start = 0;
    for (int i = 1; i <= n; ++i) {
        const size_t p = t.find(sep, start);
        // Past the last separator there are no more fields.
        if (p == std::string::npos) return {};
        start = p + len;
        if (i == n) {
            const size_t end = t.find(sep, start);
            if (end == std::string::npos) return {};
            return t.substr(start, end - start);
        }
    }
    return {};
}

std::string TextoDupla(const Jogo& j, int16_t quem) {
    const Tabuleiro& t = *j.s.tabuleiro;
    const bool primeira = quem == 0 || quem == 2;
    return t.LegendaJogador(primeira ? 0 : 1) + " e " + t.LegendaJogador(primeira ? 2 : 3);
}
