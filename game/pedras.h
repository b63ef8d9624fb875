#pragma once
// Counting and testing the tiles in the hands.
#include <cstdint>
#include <string>

struct Jogo;

// The number a character of a tile code shows, and the character of number n.
inline int16_t Digito(char c) { return static_cast<int16_t>(c - '0'); }
inline char Caractere(int16_t n) { return static_cast<char>('0' + n); }

// The code holds the digit of n (0..6): a tile fits an end showing n. Asked for
// every tile at every turn, so a plain scan of the two characters.
inline bool Contem(const std::string& pedra, int16_t n) {
    const char c = Caractere(n);
    for (const char x : pedra)
        if (x == c) return true;
    return false;
}

bool Bucha(const std::string& nn);
int16_t QuantasBuchas(const Jogo& j, const std::string& quem);   // "Jog", "Mac1".."Mac3"
int16_t TotalPintas(const Jogo& j, bool a, bool B, bool c, bool d);
int16_t QuantasTem(const Jogo& j, const std::string& quem);      // "jog", "mac1".."mac3"
int16_t QuantasTem(const Jogo& j, int16_t quem);                 // seat 0..3, as MaoDe reads it

// Plays a WAV by bare name when TocarSom is on.
void TocaSom(const Jogo& j, const std::string& arquivo);
