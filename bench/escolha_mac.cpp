// How long a computer player takes to choose its play (every tile scored at
// both ends), on hands from the start, the middle and the end of a hand. The
// hands come from whole hands played headless with a fixed seed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>

#include "game/jogada.h"
#include "game/jogo.h"
#include "game/pedras.h"
#include "game/pontuacao.h"
#include "game/tabuleiro.h"
#include "game/textos.h"

namespace {

// Pauses and pumps that cost nothing: only the choice is measured.
class SemTempo : public Relogio {
public:
    void Pausa(int) override {}
    void Bombeia() override {}
};

class Fixo : public Aleatorio {
public:
    void Randomize() override {}
    float Rnd() override { return 0.25f; }
};

// Snapshots of the game when a computer is about to choose, by tiles on the table.
std::map<int, std::pair<Jogo, int16_t>> Momentos() {
    static SemTempo relogio;
    static Fixo aleatorio;
    static Tabuleiro mesa;   // draws nothing
    std::map<int, std::pair<Jogo, int16_t>> momentos;
    for (unsigned semente = 1; momentos.size() < 3 && semente < 1000; ++semente) {
        std::vector<std::string> pedras;
        for (int k = 1; k <= 28; ++k) pedras.push_back(PegaCampo(LISTA_PEDRAS, ",", k));
        std::shuffle(pedras.begin(), pedras.end(), std::mt19937(semente));
        Jogo j;
        j.s.relogio = &relogio;
        j.s.aleatorio = &aleatorio;
        j.s.tabuleiro = &mesa;
        j.SentidoHorario = true;
        j.PontaA = j.PontaB = 6;
        for (int quem = 0; quem < 4; ++quem)
            for (int i = 1; i <= 7; ++i) j.MaoDe(quem)[i] = pedras[static_cast<size_t>(quem * 7 + i - 1)];
        int16_t quem = 0;
        for (int q = 0; q < 4; ++q)
            for (int i = 1; i <= 7; ++i)
                if (j.MaoDe(q)[i] == "66") quem = static_cast<int16_t>(q);
        j.QuemInicia = quem;
        j.PrimeiraRodada = true;
        for (int vez = 0; vez < 200 && j.QtdPasses < 4; ++vez) {
            if (quem != 0 && j.QtdMesa > 0) {
                for (int alvo : {1, 10, 20})
                    if (j.QtdMesa >= alvo && j.QtdMesa < alvo + 3 && !momentos.count(alvo))
                        momentos[alvo] = {j, quem};
            }
            Jogada jogada;
            if (j.QtdMesa == 0) {
                for (int16_t i = 1; i <= 7; ++i)
                    if (j.MaoDe(quem)[i] == "66") jogada = {i, ""};
            } else if (quem == 0) {
                // The human lays his first tile that fits.
                for (int16_t i = 1; i <= 7 && jogada.qual == 0; ++i) {
                    const std::string& p = j.Jog[i];
                    if (Contem(p, j.PontaA)) jogada = {i, "A"};
                    else if (Contem(p, j.PontaB)) jogada = {i, "B"};
                }
            } else {
                jogada = EscolhaJogada(j, quem);
            }
            if (jogada.qual > 0 || j.QtdMesa == 0) {
                Lancar(j, NomeDoAssento(quem), jogada.qual, jogada.lado);
                if (QuantasTem(j, quem) == 0) break;
            } else {
                ++j.QtdPasses;
            }
            quem = ProximoAssento(quem, j.SentidoHorario);
        }
    }
    return momentos;
}

void Escolha(benchmark::State& estado, int naMesa) {
    static const auto momentos = Momentos();
    const auto it = momentos.find(naMesa);
    if (it == momentos.end()) {
        estado.SkipWithError("no such moment in the hands played");
        return;
    }
    const auto& [j, quem] = it->second;
    estado.SetLabel("tiles on the table: " + std::to_string(j.QtdMesa) +
                    ", in hand: " + std::to_string(QuantasTem(j, quem)));
    for (auto _ : estado) benchmark::DoNotOptimize(EscolhaJogada(j, quem));
}

}  // namespace

BENCHMARK_CAPTURE(Escolha, start_of_hand, 1);
BENCHMARK_CAPTURE(Escolha, middle_of_hand, 10);
BENCHMARK_CAPTURE(Escolha, end_of_hand, 20);

BENCHMARK_MAIN();
