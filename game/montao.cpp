#include "game/montao.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/jogo.h"
#include "game/textos.h"

namespace {

constexpr float LEFT_MONTAO = 3690.0f;   // the template ImgMontao(0)
constexpr float TOP_MONTAO = 2535.0f;
constexpr float PASSO_COLUNA = 700.0f;
constexpr float PASSO_LINHA = 1000.0f;

std::string SemBrancos(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

}  // namespace

float LeftMontao(int k) { return LEFT_MONTAO + PASSO_COLUNA * static_cast<float>((k - 1) % 7); }
float TopMontao(int k) { return TOP_MONTAO + PASSO_LINHA * static_cast<float>((k - 1) / 7); }

int16_t Sorteia(Jogo& j, int n) {
    // The product is taken exactly: in single precision a draw just below a
    // whole number can round up onto it and pick the next field.
    const double r = j.s.aleatorio->Rnd();
    int k = static_cast<int>(std::floor(r * n)) + 1;
    // Only a source outside [0, 1) could leave the range.
    if (k < 1) k = 1;
    if (k > n) k = n;
    return static_cast<int16_t>(k);
}

void mistura(Jogo& j) {
    // Each draw takes the k-th code of the list of codes left and takes it off
    // the list. Every code is in the list once, so taking it off the text list
    // is erasing that entry: the list is kept as the codes' places in the set.
    static const std::array<std::string, 28> conjunto = [] {
        std::array<std::string, 28> c;
        for (int k = 1; k <= 28; ++k) c[k - 1] = SemBrancos(PegaCampo(LISTA_PEDRAS, ",", k));
        return c;
    }();
    std::array<uint8_t, 28> restantes;
    for (uint8_t i = 0; i < 28; ++i) restantes[i] = i;
    for (int n = 28; n > 0; --n) {
        j.s.aleatorio->Randomize();
        const int k = Sorteia(j, n);
        j.Montao[29 - n] = conjunto[restantes[k - 1]];
        std::copy(restantes.begin() + k, restantes.begin() + n, restantes.begin() + k - 1);
    }
}

std::array<int16_t, 5> OrdemDeEscolha(int16_t QuemInicia, bool SentidoHorario) {
    std::array<int16_t, 5> ordem{};
    int16_t p = QuemInicia == NINGUEM ? JOGADOR : QuemInicia;
    for (int i = 1; i <= 4; ++i) {
        ordem[i] = p;
        p = ProximoAssento(p, SentidoHorario);
    }
    return ordem;
}
