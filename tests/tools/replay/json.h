#pragma once
// A small, strict JSON reader and writer for the hand runner's lines: RFC 8259
// with no extensions, UTF-8 text, duplicate names refused, nesting limited.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace json {

struct Campo;

struct Valor {
    enum class Tipo { Nulo, Booleano, Numero, Texto, Lista, Objeto };
    Tipo tipo = Tipo::Nulo;
    bool booleano = false;
    // A number written without fraction or exponent that fits 64 bits.
    std::optional<std::int64_t> inteiro;
    std::string texto;   // a string's text, in UTF-8
    std::vector<Valor> lista;
    // The members in the order written. Not pairs: a std::pair holding Valor,
    // still incomplete here, is refused by clang with libstdc++, while a vector
    // of an incomplete type is allowed.
    std::vector<Campo> objeto;

    // The member of that name, or null when absent (or not an object).
    const Valor* Membro(std::string_view nome) const;
};

// An object's member: its name and its value.
struct Campo {
    std::string nome;
    Valor valor;
};

// One JSON value with optional whitespace around it and nothing else. On
// failure, the empty result and erro says why and where (1-based column).
std::optional<Valor> Le(std::string_view entrada, std::string& erro);

// Builds one JSON text, with ", " between items and ": " after names.
class Escritor {
public:
    Escritor& AbreObjeto();
    Escritor& FechaObjeto();
    Escritor& AbreLista();
    Escritor& FechaLista();
    Escritor& Nome(std::string_view nome);
    Escritor& Texto(std::string_view texto);
    Escritor& Inteiro(long long n);
    // The shortest decimal that reads back as the same single-precision value,
    // with no exponent: 4575, 4792.5.
    Escritor& Numero(float x);
    Escritor& Booleano(bool b);
    Escritor& Nulo();
    const std::string& Resultado() const { return s_; }

private:
    void Item();
    std::string s_;
    std::vector<bool> primeiro_;
    bool aposNome_ = false;
};

// A JSON string literal of the text, quotes included.
std::string Citado(std::string_view texto);

}  // namespace json
