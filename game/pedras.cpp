/*
 * Reads the four hands, each indexed 1 to 7 with an empty code for an empty slot, to count
 * doubles, pips and tiles, and plays sounds. Hands are reached by exact name through MaoPorNome,
 * by name through Assento, or by seat through MaoDe.
 */
#include "game/pedras.h"

#include "game/jogo.h"

namespace {

// The hand a counting helper names, or nullptr when the text names none.
// The two families of names differ only in letter case, and are matched exactly.
const Mao* MaoPorNome(const Jogo& j, const std::string& quem, const char* const (&nomes)[4]) {
    const Mao* maos[4] = {&j.Jog, &j.Mac1, &j.Mac2, &j.Mac3};
    for (int k = 0; k < 4; ++k)
        if (quem == nomes[k]) return maos[k];
    return nullptr;
}

constexpr const char* NOMES_BUCHAS[4] = {"Jog", "Mac1", "Mac2", "Mac3"};

int ValorDoDigito(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

bool Bucha(const std::string& nn) {
    // A blank or empty code is never a double; otherwise only the first and last characters are
    // compared, so "66" counts.
    if (nn.find_first_not_of(' ') == std::string::npos) return false;
    return nn.front() == nn.back();
}

int16_t QuantasBuchas(const Jogo& j, const std::string& quem) {
    const Mao* mao = MaoPorNome(j, quem, NOMES_BUCHAS);
    if (!mao) return 0;
    int16_t total = 0;
    for (int k = 1; k <= 7; ++k)
        if (Bucha((*mao)[k])) ++total;
    return total;
}

int16_t TotalPintas(const Jogo& j, bool a, bool B, bool c, bool d) {
    const bool escolhidas[4] = {a, B, c, d};
    int16_t total = 0;
    for (int quem = 0; quem < 4; ++quem) {
        if (!escolhidas[quem]) continue;
        for (int k = 1; k <= 7; ++k) {
            const std::string& pedra = j.MaoDe(quem)[k];
            if (pedra.empty()) continue;
            // Non-digit characters add nothing; a double's number is counted twice, so "66" adds
            // 12.
            total += ValorDoDigito(pedra.front()) + ValorDoDigito(pedra.back());
        }
    }
    return total;
}

int16_t QuantasTem(const Jogo& j, const std::string& quem) {
    const int16_t assento = Assento(quem);
    // A name Assento does not recognise gives a negative seat and counts 0.
    return assento < 0 ? 0 : QuantasTem(j, assento);
}

int16_t QuantasTem(const Jogo& j, int16_t quem) {
    const Mao& mao = j.MaoDe(quem);
    int16_t total = 0;
    for (int k = 1; k <= 7; ++k)
        if (!mao[k].empty()) ++total;
    return total;
}

void TocaSom(const Jogo& j, const std::string& arquivo) {
    if (!j.TocarSom || !j.s.som) return;
    j.s.som->Toca(arquivo);
}
