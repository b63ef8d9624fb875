// Many whole games headless, the human scripted (random picks, random fitting
// tiles dropped anywhere on the play area or at an end, now and then a wrong
// drop, a pass when he must), under every combination of the rules. After
// every move the 28 tiles are all accounted for, partners' scores are equal,
// no score falls, and when the game waits for the human nothing is left
// guarded or locked. Every game must end.
//
// QUORVANE_SOAK_JOGOS=<n> plays n games instead of the default few thousand.
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cstdlib>
#include <string>

#include "game/escolha.h"
#include "game/jogada.h"
#include "support/sem_janela.h"

namespace {

using sem_janela::Espera;
using sem_janela::Partida;
using sem_janela::Regras;

long JogosPedidos(long padrao) {
    const char* texto = std::getenv("QUORVANE_SOAK_JOGOS");
    if (!texto || !*texto) return padrao;
    char* fim = nullptr;
    const long n = std::strtol(texto, &fim, 10);
    return fim && *fim == '\0' && n > 0 ? n : padrao;
}

// The place of a tile code in the set (smaller digit first), or -1.
int Indice(const std::string& pedra) {
    if (pedra.size() != 2) return -1;
    int a = pedra[0] - '0', b = pedra[1] - '0';
    if (a < 0 || a > 6 || b < 0 || b > 6) return -1;
    if (a > b) std::swap(a, b);
    return a * 7 - a * (a - 1) / 2 + (b - a);   // 0..27
}

// Looks at the whole game between two moves.
class Vigia {
public:
    explicit Vigia(Partida& p) : p_(p) {
        p_.tabuleiro.aoTravarRack = [this] { Confere("a computer's turn"); };
        p_.avisos.aoMostrar = [this](const std::string& texto) { Confere(("the box: " + texto).c_str()); };
    }

    // At a move's end: the tiles, the counters and the scores.
    void Confere(const char* onde) {
        ++verificacoes;
        const Jogo& j = p_.j;
        std::bitset<28> vistas;
        int pedras = 0;
        auto conta = [&](const std::string& pedra, const char* lugar) {
            const int i = Indice(pedra);
            ASSERT_GE(i, 0) << "'" << pedra << "' in " << lugar << " at " << onde;
            ASSERT_FALSE(vistas[static_cast<size_t>(i)]) << pedra << " twice, in " << lugar << " at " << onde;
            vistas.set(static_cast<size_t>(i));
            ++pedras;
        };
        for (int quem = 0; quem <= 3; ++quem) {
            const Mao& mao = j.MaoDe(quem);
            ASSERT_TRUE(mao.at(0).empty() && mao.at(8).empty()) << onde;
            bool vazio = false;
            for (int i = 1; i <= 7; ++i) {
                if (mao.at(static_cast<size_t>(i)).empty()) {
                    vazio = true;
                    continue;
                }
                ASSERT_FALSE(vazio) << "a gap in hand " << quem << " at " << onde;
                conta(mao.at(static_cast<size_t>(i)), "a hand");
            }
        }
        ASSERT_GE(j.QtdMesa, 0) << onde;
        ASSERT_LE(j.QtdMesa, 28) << onde;
        for (int i = 1; i <= j.QtdMesa; ++i) conta(j.Mesa.at(static_cast<size_t>(i)), "the line");
        // During a deal, the tiles still on the pile.
        const std::array<bool, 29> tomadas = PosicoesTomadas(j.Escolhidas);
        for (int k = 1; k <= 28; ++k)
            if (!tomadas.at(static_cast<size_t>(k))) conta(j.Montao.at(static_cast<size_t>(k)), "the pile");
        ASSERT_EQ(pedras, 28) << onde;

        if (j.QtdMesa > 0) {
            ASSERT_EQ(j.QtdLadoA + j.QtdLadoB, j.QtdMesa - 1) << onde;
        }
        ASSERT_TRUE(j.PontaA >= 0 && j.PontaA <= 6 && j.PontaB >= 0 && j.PontaB <= 6) << onde;
        ASSERT_TRUE(j.QtdPasses >= 0 && j.QtdPasses <= 3) << j.QtdPasses << " at " << onde;

        if (p_.dialogos.novosJogos != novosJogos_) {
            // A new game: every score starts again from 0.
            novosJogos_ = p_.dialogos.novosJogos;
            placar_ = {};
        }
        for (int q = 0; q <= 3; ++q) {
            ASSERT_GE(j.Placar.at(static_cast<size_t>(q)), placar_.at(static_cast<size_t>(q)))
                << "seat " << q << "'s score fell at " << onde;
        }
        placar_ = j.Placar;
        if (j.TipoJogo == 2) {
            ASSERT_EQ(j.Placar[0], j.Placar[2]) << onde;
            ASSERT_EQ(j.Placar[1], j.Placar[3]) << onde;
        }
    }

    // When the game waits for the human: nothing guarded, and what is offered
    // is what he can do.
    void ConfereAVez(Espera espera) {
        Confere("the human's turn");
        const Jogo& j = p_.j;
        ASSERT_FALSE(j.Uninterruptible);
        if (espera == Espera::Jogada) {
            ASSERT_FALSE(j.Ocupado);
            ASSERT_TRUE(p_.tabuleiro.novoJogoHabilitado);
            const bool abre = j.QuemInicia == JOGADOR && j.QtdMesa == 0;
            ASSERT_TRUE(abre || !JogPassa(j)) << "he cannot play and is not offered the pass";
        }
        if (espera == Espera::Passe) {
            ASSERT_TRUE(JogPassa(j)) << "the pass offered to a human who can play";
        }
    }

    long verificacoes = 0;

private:
    Partida& p_;
    long novosJogos_ = -1;
    std::array<int16_t, 4> placar_{};
};

struct Totais {
    long jogos = 0, maos = 0, acoes = 0, erradas = 0, passes = 0, verificacoes = 0;
};

// Plays `jogos` whole games under one combination of the rules.
void Joga(const Regras& regras, std::uint64_t semente, long jogos, bool mudaRegras, Totais& totais) {
    Partida p(semente, regras);
    Vigia vigia(p);
    sem_janela::JogadorAleatorio humano(semente * 7919 + 1, 0.12);
    std::mt19937_64 acaso(semente);
    p.Comeca();
    for (long jogo = 0; jogo < jogos; ++jogo) {
        const long fim = p.dialogos.fimDeJogo;
        long acoes = 0;
        while (p.dialogos.fimDeJogo == fim) {
            const Espera espera = sem_janela::OQueEspera(p);
            ASSERT_NE(espera, Espera::Nada) << "the game waits for nothing, game " << jogo;
            vigia.ConfereAVez(espera);
            if (::testing::Test::HasFatalFailure()) return;
            // The rules window, through a cancelled new-game window, changes
            // the direction, the closing rule and the opener rule mid-game.
            if (mudaRegras && acaso() % 40 == 0) {
                switch (acaso() % 3) {
                    case 0: p.j.SentidoHorario = !p.j.SentidoHorario; break;
                    case 1: p.j.FecharSoNoNatural = !p.j.FecharSoNoNatural; break;
                    default: p.j.TipoInicio = static_cast<int16_t>(1 + acaso() % 3);
                }
            }
            ASSERT_TRUE(humano.Age(p));
            ASSERT_LT(++acoes, 100000) << "game " << jogo << " does not end";
        }
        if (mudaRegras) sem_janela::Aplica(p.j, regras);
    }
    totais.jogos += jogos;
    totais.maos += p.avisos.caixas;
    totais.acoes += humano.escolhas + humano.jogadas + humano.erradas + humano.passes;
    totais.erradas += humano.erradas;
    totais.passes += humano.passes;
    totais.verificacoes += vigia.verificacoes;
}

TEST(Maratona, WholeGamesUnderEveryCombinationOfTheRules) {
    const long pedidos = JogosPedidos(2400);
    constexpr int COMBINACOES = 2 * 2 * 3 * 2 * 2;
    const long porCombinacao = std::max(1L, pedidos / COMBINACOES);
    const int16_t velocidades[] = {5, 5, 15, 25};
    Totais totais;
    int n = 0;
    for (int16_t tipoJogo : {1, 2})
        for (int16_t tipoRegra : {1, 2})
            for (int16_t tipoInicio : {1, 2, 3})
                for (bool horario : {true, false})
                    for (bool fechar : {true, false}) {
                        Regras regras;
                        regras.TipoJogo = tipoJogo;
                        regras.TipoRegra = tipoRegra;
                        regras.TipoInicio = tipoInicio;
                        regras.SentidoHorario = horario;
                        regras.FecharSoNoNatural = fechar;
                        // Limits across each rule's range.
                        regras.PontosLimit = static_cast<int16_t>(tipoRegra == 1 ? 4 + n % 7 : 50 + (n * 37) % 201);
                        regras.Veloc = velocidades[n % 4];
                        SCOPED_TRACE("type " + std::to_string(tipoJogo) + ", scoring " + std::to_string(tipoRegra) +
                                     ", opener " + std::to_string(tipoInicio) + (horario ? ", clockwise" : "") +
                                     (fechar ? ", natural closing only" : "") + ", limit " +
                                     std::to_string(regras.PontosLimit));
                        Joga(regras, static_cast<std::uint64_t>(1000 + n), porCombinacao, n % 4 == 3, totais);
                        if (HasFatalFailure()) return;
                        ++n;
                    }
    RecordProperty("games", std::to_string(totais.jogos));
    RecordProperty("hands", std::to_string(totais.maos));
    std::printf("%ld games, %ld message boxes, %ld human actions (%ld wrong drops, %ld passes), %ld checks\n",
                totais.jogos, totais.maos, totais.acoes, totais.erradas, totais.passes, totais.verificacoes);
    EXPECT_GT(totais.erradas, 0);
    EXPECT_GT(totais.passes, 0);
}

}  // namespace
