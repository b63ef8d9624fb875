// Plans the human's moves for a whole hand played with the real mouse: with the
// same seed (QUORVANE_SEED) and the same pile clicks the game deals and plays
// exactly as it does headless, so the moves are worked out here, with the
// game's own code, and the real-window test performs them.
//
//   e2e_plano_mao <seed> [pile positions clicked, comma-separated; 1..7]
//
// Prints one line per action of the human:
//   pick <k>                        click pile position k
//   wrong <slot> <left> <top>       drag slot's tile and let it go with its corner at (left, top) in
//                                   twips, below the play area: refused, it slides back
//   drop <slot> <left> <top> <n>    the same, accepted; n tiles left in his rack when he may act again
//   pass <n>                        "Passar a vez"
//   end                             the hand ended in the last action, its message box open
// The rules are the stored settings' defaults. Exit status 2 when the hand
// does not suit a test (a re-deal, the closing rule's box, no pass, too long).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/pedras.h"
#include "game/pontuacao.h"
#include "support/sem_janela.h"

namespace {

using sem_janela::Espera;

int16_t Pedras(const Jogo& j) { return QuantasTem(j, "jog"); }

struct Alvo {
    int16_t qual = 0;
    float left = 0, top = 0;
};

// A tile that may be laid, and where to let it go so that the end it goes to
// is beyond doubt (a few pixels either way) and the closing rule's box stays shut.
Alvo Escolhe(const Jogo& j) {
    for (int16_t i = 1; i <= 7; ++i) {
        if (!sem_janela::Cabe(j, i)) continue;
        const std::string& pedra = j.Jog[i];
        const bool abre = j.QtdMesa == 0;
        const bool ambas = !abre && Contem(pedra, j.PontaA) && Contem(pedra, j.PontaB);
        if (!ambas) return {i, 3000, 3000};   // one end only: anywhere on the play area
        const bool mesmoLugar = j.LeftA == j.LeftB && j.TopA == j.TopB;
        const bool fechaEmA = Pedras(j) > 1 && j.FecharSoNoNatural && VaiFecharNaoNatural(j, pedra, "A");
        const bool fechaEmB = Pedras(j) > 1 && j.FecharSoNoNatural && VaiFecharNaoNatural(j, pedra, "B");
        if (mesmoLugar) {
            if (!fechaEmA) return {i, static_cast<float>(j.LeftA), static_cast<float>(j.TopA)};
            continue;
        }
        const int distancia = std::max(std::abs(j.LeftA - j.LeftB), std::abs(j.TopA - j.TopB));
        if (distancia < 200) continue;
        if (!fechaEmA) return {i, static_cast<float>(j.LeftA), static_cast<float>(j.TopA)};
        if (!fechaEmB) return {i, static_cast<float>(j.LeftB), static_cast<float>(j.TopB)};
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <seed> [pile positions]\n", argv[0]);
        return 1;
    }
    const std::uint64_t semente = std::strtoull(argv[1], nullptr, 10);
    std::vector<int16_t> cliques;
    std::stringstream lista(argc > 2 ? argv[2] : "1,2,3,4,5,6,7");
    for (std::string campo; std::getline(lista, campo, ',');) cliques.push_back(static_cast<int16_t>(std::stoi(campo)));

    sem_janela::Partida p(semente);
    p.Comeca();
    for (int16_t k : cliques) {
        if (!p.tabuleiro.Clicavel(k)) {
            std::fprintf(stderr, "pile position %d cannot be clicked\n", k);
            return 2;
        }
        std::printf("pick %d\n", k);
        sem_janela::ClicaMontao(p.j, k);
    }
    if (p.avisos.caixas > 0) {
        std::fprintf(stderr, "the deal is dealt again\n");
        return 2;
    }
    bool errou = false, passou = false;
    for (int acoes = 0; acoes < 12; ++acoes) {
        const long caixas = p.avisos.caixas;
        switch (sem_janela::OQueEspera(p)) {
            case Espera::Passe:
                sem_janela::Passa(p.j);
                passou = true;
                std::printf("pass %d\n", Pedras(p.j));
                break;
            case Espera::Jogada: {
                const Alvo alvo = Escolhe(p.j);
                if (alvo.qual == 0) {
                    std::fprintf(stderr, "no tile can be let go without doubt\n");
                    return 2;
                }
                if (!errou && p.j.QtdMesa > 0) {
                    // First a drop below the play area, left of the rack.
                    errou = true;
                    sem_janela::Solta(p, alvo.qual, 1000, 7900);
                    if (p.j.Jog[alvo.qual].empty() || p.avisos.caixas != caixas) return 2;
                    std::printf("wrong %d 1000 7900\n", alvo.qual);
                    --acoes;
                    continue;
                }
                sem_janela::Solta(p, alvo.qual, alvo.left, alvo.top);
                std::printf("drop %d %.0f %.0f %d\n", alvo.qual, alvo.left, alvo.top, Pedras(p.j));
                break;
            }
            default:
                std::fprintf(stderr, "the game waits for nothing\n");
                return 2;
        }
        if (p.avisos.caixas != caixas) {
            // Only the hand's end may open a box, and with it the hand is over.
            const std::string& texto = p.avisos.ultima;
            const bool fim = texto.find("bateu") != std::string::npos ||
                             texto.find("contagem") != std::string::npos || texto.find("empate") != std::string::npos;
            if (p.avisos.caixas != caixas + 1 || !fim) return 2;
            std::printf("end\n");
            std::fprintf(stderr, "box: %s\n", p.avisos.ultima.c_str());
            return passou && errou ? 0 : 2;
        }
    }
    std::fprintf(stderr, "the hand is too long\n");
    return 2;
}
