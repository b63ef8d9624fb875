// How long a computer player takes to choose its play (every tile scored at
// both ends), on hands from the start, the middle and the end of a hand. The
// moments are taken from whole games played headless with the game's own code
// (a seeded game, a human who picks and lays at random), as a computer's turn
// begins.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

#include "game/jogo.h"
#include "game/pedras.h"
#include "game/pontuacao.h"
#include "support/sem_janela.h"

namespace {

struct Momento {
    Jogo j;
    int16_t quem = 0;
};

// Tiles on the table at the start, the middle and the end of a hand; the first
// moment with that many tiles, or up to two more, stands for each.
constexpr int MESAS[] = {1, 10, 20};

// Keeps the game as each turn begins with the rack locked, and learns whose
// turn it was from what changed before the next one (or the hand's message
// box): the one computer whose hand or passes differ. The human may have
// played after him by then, but he is not a computer; the lock for the human's
// own pass is followed by the computer's turn with nothing changed between.
class Colheita {
public:
    explicit Colheita(sem_janela::Partida& p) : p_(p) {
        p_.tabuleiro.aoTravarRack = [this] {
            Resolve();
            pendente_ = p_.j;
        };
        p_.avisos.aoMostrar = [this](const std::string&) { Resolve(); };
        p_.tabuleiro.aoNovaMao = [this] {
            Resolve();
            pendente_.reset();
        };
    }
    Colheita(const Colheita&) = delete;
    Colheita& operator=(const Colheita&) = delete;

    std::map<int, Momento> momentos;   // by the entry of MESAS reached

private:
    void Resolve() {
        if (!pendente_) return;
        int16_t quem = 0;
        int mudaram = 0;
        for (int16_t q = 1; q <= 3; ++q)
            if (pendente_->MaoDe(q) != p_.j.MaoDe(q) || pendente_->NaoTem[q] != p_.j.NaoTem[q]) {
                quem = q;
                ++mudaram;
            }
        if (mudaram != 1) return;
        const int naMesa = pendente_->QtdMesa;
        for (int alvo : MESAS)
            if (naMesa >= alvo && naMesa < alvo + 3 && !momentos.count(alvo)) {
                Momento m{*pendente_, quem};
                m.j.s = {};   // the services end with the game; the choice uses none
                momentos.emplace(alvo, std::move(m));
            }
        pendente_.reset();
    }

    sem_janela::Partida& p_;
    std::optional<Jogo> pendente_;
};

std::map<int, Momento> Momentos() {
    std::map<int, Momento> momentos;
    for (unsigned semente = 1; momentos.size() < std::size(MESAS) && semente < 100; ++semente) {
        sem_janela::Partida p(semente);
        sem_janela::JogadorAleatorio humano(semente, 0.0);
        Colheita colheita(p);
        p.Comeca();
        for (int acao = 0; acao < 5000 && colheita.momentos.size() < std::size(MESAS); ++acao)
            if (!humano.Age(p)) break;
        momentos.merge(colheita.momentos);
    }
    return momentos;
}

void Escolha(benchmark::State& estado, int naMesa) {
    static const auto momentos = Momentos();
    const auto it = momentos.find(naMesa);
    if (it == momentos.end()) {
        estado.SkipWithError("no such moment in the games played");
        return;
    }
    const Momento& m = it->second;
    estado.SetLabel("tiles on the table: " + std::to_string(m.j.QtdMesa) +
                    ", in hand: " + std::to_string(QuantasTem(m.j, m.quem)));
    for (auto _ : estado) benchmark::DoNotOptimize(EscolhaJogada(m.j, m.quem));
}

}  // namespace

BENCHMARK_CAPTURE(Escolha, start_of_hand, 1);
BENCHMARK_CAPTURE(Escolha, middle_of_hand, 10);
BENCHMARK_CAPTURE(Escolha, end_of_hand, 20);

BENCHMARK_MAIN();
