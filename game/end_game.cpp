/*
 * Ranks the seats by score and, once the leader reaches PontosLimit, sends the winner's line and
 * four ranking rows to the end-of-game window.
 */
#include "game/end_game.h"

#include <algorithm>
#include <array>

#include "game/jogo.h"
#include "game/tabuleiro.h"
#include "game/textos.h"

std::array<int16_t, 4> Classificacao(const Jogo& j) {
    std::array<int16_t, 4> ordem{0, 1, 2, 3};
    // stable_sort keeps seat order among equal scores, so ordem[0] is the lowest seat among the
    // top scores.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int16_t a, int16_t b) { return j.Placar[a] > j.Placar[b]; });
    return ordem;
}

bool EndGame(Jogo& j) {
    const std::array<int16_t, 4> ordem = Classificacao(j);
    const int16_t vencedor = ordem[0];
    if (j.Placar[vencedor] < j.PontosLimit) return false;

    const std::string pontos = std::to_string(j.Placar[vencedor]);
    // TipoJogo 1 names the winner by his table caption; any other type names his partnership.
    const std::string linha =
        j.TipoJogo == 1 ? "O vencedor foi " + j.s.tabuleiro->LegendaJogador(vencedor) + " com " + pontos + " pts"
                        : "Vitória de " + TextoDupla(j, vencedor) + " com " + pontos + " pts";

    std::array<LinhaFimDeJogo, 4> linhas;
    for (int k = 0; k < 4; ++k)
        linhas[k] = {j.Nomes[ordem[k]], std::to_string(j.Placar[ordem[k]]) + " pts"};
    j.s.dialogos->MostraFimDeJogo(linha, linhas);
    return true;
}
