/*
 * Parses JSON text into Valor trees and writes JSON text. Leitor is a recursive-descent parser
 * over a string_view with one cursor. Each routine returns false at the first problem, and only
 * that first message is kept, with its column. Le wraps Leitor and returns the tree or the error.
 * Citado quotes text, and Escritor appends tokens to a buffer, inserting ", " between items on its
 * own. Callers of Escritor must close containers in the order they opened them, and follow each
 * Nome with exactly one value.
 */
#include "json.h"

#include <charconv>
#include <cmath>

namespace json {

namespace {

// The top-level container is depth 1, so 32 nested containers parse and a 33rd fails.
constexpr int PROFUNDIDADE_MAXIMA = 32;

class Leitor {
public:
    explicit Leitor(std::string_view s) : s_(s) {}

    bool Documento(Valor& v) {
        Brancos();
        if (!Um(v, 0)) return false;
        Brancos();
        // Trailing whitespace is allowed, but anything else after the value fails. For example,
        // "01" reads 0 and then stops here at the 1.
        if (i_ != s_.size()) return Falha("unexpected text after the value");
        return true;
    }
    std::string erro;

private:
    bool Falha(const std::string& porque) {
        // Only the first message is kept, since callers unwind through several Falha calls. The
        // column is the byte offset plus one and does not restart at newlines.
        if (erro.empty()) erro = porque + " at column " + std::to_string(i_ + 1);
        return false;
    }
    bool Fim() const { return i_ >= s_.size(); }
    char Atual() const { return s_[i_]; }
    void Brancos() {
        while (!Fim() && (Atual() == ' ' || Atual() == '\t' || Atual() == '\n' || Atual() == '\r')) ++i_;
    }
    bool Literal(std::string_view palavra) {
        // substr clamps at the end of input, so a truncated literal such as "tru" fails here
        // rather than reading past the end.
        if (s_.substr(i_, palavra.size()) != palavra) return Falha("invalid literal");
        i_ += palavra.size();
        return true;
    }

    bool Um(Valor& v, int profundidade) {
        if (Fim()) return Falha("unexpected end of input");
        switch (Atual()) {
            // Only containers add depth. Members and elements are parsed at their container's
            // depth, and a nested container adds one more.
            case '{': return Objeto(v, profundidade + 1);
            case '[': return Lista(v, profundidade + 1);
            case '"': v.tipo = Valor::Tipo::Texto; return Texto(v.texto);
            case 't': v.tipo = Valor::Tipo::Booleano; v.booleano = true; return Literal("true");
            case 'f': v.tipo = Valor::Tipo::Booleano; v.booleano = false; return Literal("false");
            case 'n': v.tipo = Valor::Tipo::Nulo; return Literal("null");
            default:
                if (Atual() == '-' || (Atual() >= '0' && Atual() <= '9')) return Numero(v);
                return Falha("unexpected character");
        }
    }

    bool Objeto(Valor& v, int profundidade) {
        if (profundidade > PROFUNDIDADE_MAXIMA) return Falha("nested too deeply");
        v.tipo = Valor::Tipo::Objeto;
        ++i_;
        Brancos();
        if (!Fim() && Atual() == '}') {
            ++i_;
            return true;
        }
        for (;;) {
            Brancos();
            if (Fim() || Atual() != '"') return Falha("expected a member name");
            std::string nome;
            if (!Texto(nome)) return false;
            // Duplicate names are rejected by a linear scan of the members already read.
            for (const auto& m : v.objeto)
                if (m.nome == nome) return Falha("duplicate member \"" + nome + "\"");
            Brancos();
            if (Fim() || Atual() != ':') return Falha("expected ':'");
            ++i_;
            Brancos();
            // The member is appended before its value is parsed, so the value is written in place.
            v.objeto.push_back({std::move(nome), Valor{}});
            if (!Um(v.objeto.back().valor, profundidade)) return false;
            Brancos();
            if (Fim()) return Falha("unexpected end of input");
            if (Atual() == '}') {
                ++i_;
                return true;
            }
            if (Atual() != ',') return Falha("expected ',' or '}'");
            ++i_;
        }
    }

    bool Lista(Valor& v, int profundidade) {
        if (profundidade > PROFUNDIDADE_MAXIMA) return Falha("nested too deeply");
        v.tipo = Valor::Tipo::Lista;
        ++i_;
        Brancos();
        if (!Fim() && Atual() == ']') {
            ++i_;
            return true;
        }
        for (;;) {
            Brancos();
            v.lista.emplace_back();
            if (!Um(v.lista.back(), profundidade)) return false;
            Brancos();
            if (Fim()) return Falha("unexpected end of input");
            if (Atual() == ']') {
                ++i_;
                return true;
            }
            if (Atual() != ',') return Falha("expected ',' or ']'");
            ++i_;
        }
    }

    bool Digitos() {
        const size_t inicio = i_;
        while (!Fim() && Atual() >= '0' && Atual() <= '9') ++i_;
        return i_ > inicio;
    }

    bool Numero(Valor& v) {
        v.tipo = Valor::Tipo::Numero;
        const size_t inicio = i_;
        // A leading zero ends the integer part, so "012" yields 0 and leaves "12" for the caller
        // to reject. A lone "-", or "-" followed by a non-digit, fails.
        if (Atual() == '-') ++i_;
        if (Fim()) return Falha("invalid number");
        if (Atual() == '0') {
            ++i_;
        } else if (!Digitos()) {
            return Falha("invalid number");
        }
        bool inteiro = true;
        if (!Fim() && Atual() == '.') {
            ++i_;
            inteiro = false;
            if (!Digitos()) return Falha("invalid number");
        }
        if (!Fim() && (Atual() == 'e' || Atual() == 'E')) {
            ++i_;
            inteiro = false;
            if (!Fim() && (Atual() == '+' || Atual() == '-')) ++i_;
            if (!Digitos()) return Falha("invalid number");
        }
        // Only integers that fit in int64_t set inteiro. Fractions, exponents and out-of-range
        // integers are accepted but set no inteiro.
        if (inteiro) {
            std::int64_t n = 0;
            const auto r = std::from_chars(s_.data() + inicio, s_.data() + i_, n);
            if (r.ec == std::errc() && r.ptr == s_.data() + i_) v.inteiro = n;
        }
        return true;
    }

    bool Hex4(std::uint32_t& u) {
        // The size check comes before the loop, so the four reads never run past the end.
        if (s_.size() - i_ < 4) return Falha("invalid \\u escape");
        u = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[i_++];
            u <<= 4;
            if (c >= '0' && c <= '9') u |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') u |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') u |= static_cast<std::uint32_t>(c - 'A' + 10);
            else return Falha("invalid \\u escape");
        }
        return true;
    }

    static void Utf8(std::string& out, std::uint32_t u) {
        // Standard UTF-8 encoding by code-point range. For example, U+00E9 gives 0xC3 0xA9.
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (u >> 18));
            out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }

    bool Escape(std::string& out) {
        if (Fim()) return Falha("unterminated string");
        const char c = s_[i_++];
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': {
                std::uint32_t u = 0;
                if (!Hex4(u)) return false;
                if (u >= 0xDC00 && u <= 0xDFFF) return Falha("lone low surrogate");
                if (u >= 0xD800 && u <= 0xDBFF) {
                    std::uint32_t baixo = 0;
                    if (s_.substr(i_, 2) != "\\u") return Falha("lone high surrogate");
                    i_ += 2;
                    if (!Hex4(baixo)) return false;
                    if (baixo < 0xDC00 || baixo > 0xDFFF) return Falha("lone high surrogate");
                    u = 0x10000 + ((u - 0xD800) << 10) + (baixo - 0xDC00);
                }
                Utf8(out, u);
                return true;
            }
            // Steps back so the reported column points at the bad escape letter.
            default: --i_; return Falha("invalid escape");
        }
    }

    // One UTF-8 sequence of two to four bytes, well formed: no overlong forms,
    // no surrogates, nothing above U+10FFFF.
    bool Sequencia(std::string& out) {
        const auto b = [&](size_t k) { return static_cast<unsigned char>(s_[i_ + k]); };
        const unsigned char c = b(0);
        size_t n = 0;
        unsigned char min2 = 0x80, max2 = 0xBF;
        // E0 and F0 raise the second byte's minimum to reject overlong forms. ED lowers its
        // maximum to exclude surrogates, and F4 lowers it to stay at or below U+10FFFF. C0, C1, F5
        // and above, and stray continuation bytes fail.
        if (c >= 0xC2 && c <= 0xDF) n = 2;
        else if (c == 0xE0) { n = 3; min2 = 0xA0; }
        else if (c == 0xED) { n = 3; max2 = 0x9F; }
        else if (c >= 0xE1 && c <= 0xEF) n = 3;
        else if (c == 0xF0) { n = 4; min2 = 0x90; }
        else if (c == 0xF4) { n = 4; max2 = 0x8F; }
        else if (c >= 0xF1 && c <= 0xF3) n = 4;
        else return Falha("invalid UTF-8");
        // The length check comes after the lead byte sets n and before any continuation byte is
        // read.
        if (s_.size() - i_ < n) return Falha("invalid UTF-8");
        if (b(1) < min2 || b(1) > max2) return Falha("invalid UTF-8");
        for (size_t k = 2; k < n; ++k)
            if (b(k) < 0x80 || b(k) > 0xBF) return Falha("invalid UTF-8");
        out.append(s_.substr(i_, n));
        i_ += n;
        return true;
    }

    bool Texto(std::string& out) {
        ++i_;   // the opening quote
        for (;;) {
            if (Fim()) return Falha("unterminated string");
            const unsigned char c = static_cast<unsigned char>(Atual());
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c == '\\') {
                ++i_;
                if (!Escape(out)) return false;
            } else if (c < 0x20) {
                return Falha("control character in a string");
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++i_;
            } else if (!Sequencia(out)) {
                return false;
            }
        }
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

// Returns the first member with that name, or nullptr when there is none. A non-object has an
// empty member list.
const Valor* Valor::Membro(std::string_view nome) const {
    for (const auto& m : objeto)
        if (m.nome == nome) return &m.valor;
    return nullptr;
}

std::optional<Valor> Le(std::string_view entrada, std::string& erro) {
    Leitor leitor(entrada);
    Valor v;
    if (!leitor.Documento(v)) {
        erro = leitor.erro;
        return std::nullopt;
    }
    // erro is cleared on success, so the caller can reuse one string across calls.
    erro.clear();
    return v;
}

std::string Citado(std::string_view texto) {
    static const char* const HEX = "0123456789abcdef";
    std::string s;
    s.reserve(texto.size() + 2);
    s += '"';
    for (const char ch : texto) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': s += "\\\""; break;
            case '\\': s += "\\\\"; break;
            case '\b': s += "\\b"; break;
            case '\f': s += "\\f"; break;
            case '\n': s += "\\n"; break;
            case '\r': s += "\\r"; break;
            case '\t': s += "\\t"; break;
            default:
                if (c < 0x20) {
                    s += "\\u00";
                    s += HEX[c >> 4];
                    s += HEX[c & 0xF];
                } else {
                    s += ch;
                }
        }
    }
    s += '"';
    return s;
}

void Escritor::Item() {
    // A value right after Nome takes no separator, because the ", " went before the name.
    if (aposNome_) {
        aposNome_ = false;
        return;
    }
    // primeiro_ holds one flag per open container. Every item except the first gets ", ". For
    // example, AbreObjeto, Nome("a"), Inteiro(1), Nome("b"), Inteiro(2), FechaObjeto gives {"a":
    // 1, "b": 2}.
    if (!primeiro_.empty()) {
        if (!primeiro_.back()) s_ += ", ";
        primeiro_.back() = false;
    }
}

Escritor& Escritor::AbreObjeto() {
    Item();
    s_ += '{';
    primeiro_.push_back(true);
    return *this;
}

Escritor& Escritor::FechaObjeto() {
    s_ += '}';
    primeiro_.pop_back();
    return *this;
}

Escritor& Escritor::AbreLista() {
    Item();
    s_ += '[';
    primeiro_.push_back(true);
    return *this;
}

Escritor& Escritor::FechaLista() {
    s_ += ']';
    primeiro_.pop_back();
    return *this;
}

Escritor& Escritor::Nome(std::string_view nome) {
    Item();
    s_ += Citado(nome);
    s_ += ": ";
    aposNome_ = true;
    return *this;
}

Escritor& Escritor::Texto(std::string_view texto) {
    Item();
    s_ += Citado(texto);
    return *this;
}

Escritor& Escritor::Inteiro(long long n) {
    Item();
    s_ += std::to_string(n);
    return *this;
}

Escritor& Escritor::Numero(float x) {
    Item();
    // JSON has no NaN or infinity, so such values are written as null.
    if (!std::isfinite(x)) {
        s_ += "null";
        return *this;
    }
    char buf[64];
    // Fixed notation with no precision gives the shortest text that reads back as the same float.
    // For example, 1.5f gives "1.5".
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    s_.append(buf, r.ptr);
    return *this;
}

Escritor& Escritor::Booleano(bool b) {
    Item();
    s_ += b ? "true" : "false";
    return *this;
}

Escritor& Escritor::Nulo() {
    Item();
    s_ += "null";
    return *this;
}

}  // namespace json
