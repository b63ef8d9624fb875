// replay: plays hands headless with the game's own code and prints what
// happened, one JSON line for each deal read, one per line, from standard input.
//
//   replay                    read deals from standard input, write one line each
//   replay --deals N [SEED]   write N random valid deals (input for a run)
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "replay.h"

namespace {

int Uso(const char* programa) {
    std::fprintf(stderr, "usage: %s < deals.jsonl\n       %s --deals N [SEED]\n", programa, programa);
    return 2;
}

bool Numero(const char* texto, unsigned long long& n) {
    char* fim = nullptr;
    if (!texto || !*texto || *texto == '-') return false;
    n = std::strtoull(texto, &fim, 10);
    return fim && *fim == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc > 1) {
        unsigned long long n = 0, semente = 1;
        if (std::string(argv[1]) != "--deals" || argc > 4 || !Numero(argv[2], n) ||
            (argc == 4 && !Numero(argv[3], semente)))
            return Uso(argv[0]);
        std::mt19937_64 rng(semente);
        for (unsigned long long i = 0; i < n; ++i) std::cout << replay::DealAleatorio(rng) << '\n';
        return std::cout.good() ? 0 : 1;
    }
    // Each line is answered at once, so a driver can feed a hand's "next" into the next deal.
    for (std::string linha; std::getline(std::cin, linha);) std::cout << replay::Joga(linha) << '\n' << std::flush;
    return 0;
}
