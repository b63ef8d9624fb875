#include "game/fim_de_mao.h"

#include "game/jogo.h"

// Until the scoring of a hand exists, a hand that ends simply stops: nothing is
// reported or scored and no new deal begins.
bool Finaliza(Jogo& j, int16_t quem) {
    const Mao& mao = j.MaoDe(quem);
    for (int i = 1; i <= 7; ++i)
        if (!mao[i].empty()) return false;
    return true;
}

bool VerificaFinal(Jogo& j) { return j.QtdPasses >= 4; }
