#pragma once
// Text and number helpers shared by the shuffle and the update check, and the
// texts the hands' messages build.
#include <cstdint>
#include <string>

struct Jogo;

// Every occurrence of `procura` replaced by `troca`, each search starting again
// from the text's first character. An empty `procura` returns the text unchanged.
std::string SubstituiTexto(std::string texto, const std::string& procura, const std::string& troca);

// The n-th field (from 1) of `texto` split at `sep`; a separator at the start or
// the end opens no empty field. Out of range gives the empty text.
std::string PegaCampo(std::string texto, const std::string& sep, int n);

// The absolute value of the number the text begins with, rounded half to even, 16-bit.
int16_t ValorAbsoluto(const std::string& texto);

// The number a text begins with, read the way the old runtime's Val reads it: blanks
// (space, tab, line feed) are skipped anywhere, an optional sign, digits with "." as the
// decimal point and an optional exponent; reading stops at the first character that
// cannot continue the number. No number gives 0; a number too large for a double gives
// an infinity. Never looks at the locale.
double LeadingNumber(const std::string& texto);

// The partnership holding seat quem as the table names it: the lower seat's
// name, " e ", the higher seat's.
std::string TextoDupla(const Jogo& j, int16_t quem);
