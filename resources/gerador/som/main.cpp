// Synthesises the game's sounds into <folder>/<name>.wav. Each is seeded, so
// every build writes the same files.
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "sintese.h"

namespace {

// Every sound ends the same way: softened above `baixa` Hz, cleared below `alta`
// Hz, and brought to its peak level.
void Acabamento(Sinal& s, double baixa, double alta, double pico) {
    PassaBaixa(s, baixa);
    PassaAlta(s, alta);
    Normaliza(s, pico);
}

// An ivory tile's ring, scaled in pitch for small differences between strikes.
std::vector<Modo> ModosDaPedra(double escala, double brilho) {
    return {{2350 * escala, 0.011, 1.0},
            {3900 * escala, 0.007, 0.6 * brilho},
            {5700 * escala, 0.0045, 0.35 * brilho},
            {1250 * escala, 0.014, 0.3}};
}

// A tile set down on the table: the clack, the felt's thump and a small rebound.
Sinal PedraNaMesa(double escala, double rebote, double baqueHz, unsigned semente) {
    std::mt19937 acaso(semente);
    Sinal s = Silencio(0.14);
    Batida b{ModosDaPedra(escala, 1.0), 0.45, 0.0015, 0.55, baqueHz};
    Golpeia(s, 0.0, 1.0, b, acaso);
    Batida volta{ModosDaPedra(escala * 1.03, 0.7), 0.2, 0.001, 0.0, 0};
    Golpeia(s, rebote, 0.22, volta, acaso);
    Acabamento(s, 9000, 60, 0.40);
    return s;
}

// A tile picked up, turned or moved in the rack: a light tick of tile on tile.
Sinal ToqueLeve() {
    std::mt19937 acaso(51);
    Sinal s = Silencio(0.07);
    Batida b{{{3100, 0.006, 1.0}, {4700, 0.004, 0.6}, {1900, 0.008, 0.3}}, 0.25, 0.001, 0, 0};
    Golpeia(s, 0.0, 1.0, b, acaso);
    Acabamento(s, 10000, 200, 0.30);
    return s;
}

// The menu and buttons: a soft wooden tock.
Sinal CliqueBotao() {
    std::mt19937 acaso(31);
    Sinal s = Silencio(0.08);
    Batida b{{{1150, 0.010, 1.0}, {2300, 0.006, 0.4}, {3450, 0.004, 0.2}}, 0.15, 0.001, 0.2, 300};
    Golpeia(s, 0.0, 1.0, b, acaso);
    Acabamento(s, 7000, 80, 0.30);
    return s;
}

// A refused move: two dull taps, the second lower.
Sinal Recusa() {
    std::mt19937 acaso(21);
    Sinal s = Silencio(0.2);
    Batida a{{{720, 0.020, 1.0}, {1440, 0.010, 0.3}}, 0.08, 0.001, 0.15, 200};
    Batida b{{{540, 0.025, 1.0}, {1080, 0.012, 0.3}}, 0.08, 0.001, 0.15, 170};
    Golpeia(s, 0.0, 1.0, a, acaso);
    Golpeia(s, 0.085, 0.8, b, acaso);
    Acabamento(s, 3000, 60, 0.32);
    return s;
}

// A pass: two knocks of the knuckles on the table's wood.
Sinal Passou() {
    std::mt19937 acaso(61);
    Sinal s = Silencio(0.36);
    Batida batida{{{420, 0.030, 0.5}, {870, 0.020, 0.35}, {1600, 0.008, 0.15}}, 0.12, 0.001, 1.0, 120};
    Golpeia(s, 0.0, 1.0, batida, acaso);
    Golpeia(s, 0.16, 0.85, batida, acaso);
    Acabamento(s, 4000, 50, 0.45);
    return s;
}

// A row of the pile laid: tiles sliding on felt and clicking against each other,
// about 200 ms, so that each row's start cuts the last cleanly.
Sinal Mistura() {
    std::mt19937 acaso(71);
    std::uniform_real_distribution<double> u(0, 1);
    Sinal s = Silencio(0.23);
    Rocar(s, 0.0, 0.21, 0.18, 3200, 0.7, acaso);
    Rocar(s, 0.01, 0.18, 0.10, 1400, 0.9, acaso);
    for (int i = 0; i < 11; ++i) {
        const double t = 0.004 + u(acaso) * 0.185;
        Batida b{ModosDaPedra(0.85 + u(acaso) * 0.35, 0.6 + u(acaso) * 0.5), 0.3, 0.001, 0.0, 0};
        for (Modo& m : b.modos) m.decaimento *= 0.7;
        Golpeia(s, t, 0.35 + u(acaso) * 0.65, b, acaso);
    }
    s.resize(size_t(0.23 * kTaxa));
    Acabamento(s, 9000, 150, 0.35);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string pasta = argv[1];
    const std::vector<std::pair<const char*, std::function<Sinal()>>> sons = {
        {"clic1", [] { return PedraNaMesa(1.0, 0.018, 170, 11); }},
        {"clic2", Recusa},
        {"clic3", CliqueBotao},
        {"clic4", [] { return PedraNaMesa(1.09, 0.014, 150, 41); }},
        {"clic5", ToqueLeve},
        {"mistura", Mistura},
        {"passou", Passou},
    };
    for (const auto& [nome, faz] : sons) {
        const std::string arquivo = pasta + "/" + nome + ".wav";
        if (!EscreveWav(arquivo, faz())) {
            std::fprintf(stderr, "cannot write %s\n", arquivo.c_str());
            return 1;
        }
    }
    return 0;
}
