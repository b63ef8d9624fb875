// How many whole games a second the game plays headless on one core, with
// instant pauses and a table that draws nothing, and the process's peak
// memory. The human picks at random and lays a random fitting tile; the
// computers play as they do in the game. Each row plays for a fixed amount of
// processor time.
//
//   build/bench_partidas [seconds per row]
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/sem_janela.h"

namespace {

// The process's peak resident memory, in KiB (VmHWM), or -1.
long PicoDeMemoria() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("VmHWM:", 0) == 0) return std::strtol(linha.c_str() + 6, nullptr, 10);
    return -1;
}

struct Linha {
    const char* nome;
    sem_janela::Regras regras;
};

sem_janela::Regras Com(int16_t tipoJogo, int16_t tipoRegra, int16_t limite, int16_t veloc) {
    sem_janela::Regras r;
    r.TipoJogo = tipoJogo;
    r.TipoRegra = tipoRegra;
    r.PontosLimit = limite;
    r.Veloc = veloc;
    return r;
}

// Processor time of this thread, in seconds: a busy machine's other work does not count.
double TempoDeProcessador() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace

int main(int argc, char** argv) {
    const double segundos = argc > 1 ? std::atof(argv[1]) : 2.0;
    const Linha linhas[] = {
        {"Individual, 4 points, speed 5 ", Com(1, 1, 4, 5)},
        {"Individual, 4 points, speed 15", Com(1, 1, 4, 15)},
        {"Individual, 4 points, speed 25", Com(1, 1, 4, 25)},
        {"Duplas, 4 points, speed 15    ", Com(2, 1, 4, 15)},
        {"Individual, 100 pips, speed 15", Com(1, 2, 100, 15)},
    };
    std::printf("peak memory before the first game: %ld KiB\n", PicoDeMemoria());
    for (const Linha& l : linhas) {
        sem_janela::Partida p(1, l.regras);
        sem_janela::JogadorAleatorio humano(2, 0.0);
        p.Comeca();
        long jogos = 0;
        const double inicio = TempoDeProcessador();
        double passados = 0;
        while (passados < segundos) {
            const long fim = p.dialogos.fimDeJogo;
            for (int lote = 0; lote < 100; ++lote) {
                while (p.dialogos.fimDeJogo == fim + lote)
                    if (!humano.Age(p)) {
                        std::fprintf(stderr, "the game waits for nothing\n");
                        return 1;
                    }
            }
            jogos += 100;
            passados = TempoDeProcessador() - inicio;
        }
        const double maos = static_cast<double>(p.tabuleiro.modelosMontao);   // one pile per deal
        std::printf("%s  %8.0f games/s  %8.0f hands/s  %6.1f us a game  %5.1f hands a game  %7.0f pumps a game\n",
                    l.nome, jogos / passados, maos / passados, 1e6 * passados / jogos, maos / jogos,
                    static_cast<double>(p.relogio.bombeios) / jogos);
    }
    std::printf("peak memory: %ld KiB\n", PicoDeMemoria());
    return 0;
}
