/*
 * Scans the four hands in a fixed order for one holding more than four doubles; the first found is
 * announced, the table cleared, and the hand dealt again through NovoJogo.
 */
#include "game/junta_pedras.h"

#include <string>

#include "game/jogo.h"
#include "game/novo_jogo.h"
#include "game/pedras.h"
#include "game/protege.h"
#include "game/tabuleiro.h"

bool JuntaPedras(Jogo& j) {
    // The set has seven doubles, so at most one hand can hold more than four.
    static const char* const MAOS[4] = {"Jog", "Mac1", "Mac2", "Mac3"};
    for (int16_t quem = 0; quem <= 3; ++quem) {
        const int16_t buchas = QuantasBuchas(j, MAOS[quem]);
        if (buchas <= 4) continue;

        Protege guarda(j);
        j.s.tabuleiro->MostraPedrasMac();
        j.s.relogio->Bombeia();
        j.s.avisos->MsgBox(j.Nomes[quem] + " pegou " + std::to_string(buchas) +
                           " buchas\r\n\r\nSerá feita uma nova distribuição");
        j.s.tabuleiro->LimpaMesa();
        // Clearing the opener and setting PrimeiraRodada makes the new deal open with the 6:6.
        j.QuemInicia = NINGUEM;
        j.PrimeiraRodada = true;
        NovoJogo(j);
        return true;
    }
    return false;
}
