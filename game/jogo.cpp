/*
 * Seat lookups for the game state: hands by seat id, the settings key texts, and the mapping
 * between player texts and seat numbers.
 */
#include "game/jogo.h"

Mao& Jogo::MaoDe(int quem) {
    switch (quem) {
        case 1: return Mac1;
        case 2: return Mac2;
        case 3: return Mac3;
        // Any id but 1..3, out-of-range ones included, gives the human's hand.
        default: return Jog;
    }
}

const Mao& Jogo::MaoDe(int quem) const { return const_cast<Jogo*>(this)->MaoDe(quem); }

std::string ChaveBase(const Jogo& j) { return "Software\\Olvenda\\" + j.TituloApp; }
std::string ChaveRegras(const Jogo& j) { return ChaveBase(j) + "\\Opc"; }

int16_t Assento(const std::string& quem) {
    if (quem == "jog") return 0;
    if (quem == "mac1") return 1;
    if (quem == "mac2") return 2;
    if (quem == "mac3") return 3;
    return -1;
}

std::string NomeDoAssento(int16_t quem) {
    static const char* const nomes[4] = {"jog", "mac1", "mac2", "mac3"};
    return quem >= 0 && quem <= 3 ? nomes[quem] : "";
}
