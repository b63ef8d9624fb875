#include "game/jogo.h"

Mao& Jogo::MaoDe(int quem) {
    switch (quem) {
        case 1: return Mac1;
        case 2: return Mac2;
        case 3: return Mac3;
        default: return Jog;
    }
}

const Mao& Jogo::MaoDe(int quem) const { return const_cast<Jogo*>(this)->MaoDe(quem); }

std::string ChaveBase(const Jogo& j) { return "Software\\Olvenda\\" + j.TituloApp; }
std::string ChaveRegras(const Jogo& j) { return ChaveBase(j) + "\\Opc"; }
