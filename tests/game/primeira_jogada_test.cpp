#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/aleatorio.h"
#include "game/escolha.h"
#include "game/fakes.h"
#include "game/novo_jogo.h"
#include "game/pedras.h"
#include "game/primeira_jogada.h"
#include "game/textos.h"
#include "support/sem_janela.h"

namespace {

using fakes::Log;
using sem_janela::Espera;
using sem_janela::OQueEspera;
using sem_janela::Partida;

int16_t Dono66(const Jogo& j) {
    for (int16_t quem = 0; quem <= 3; ++quem)
        for (int i = 1; i <= 7; ++i)
            if (j.MaoDe(quem)[i] == "66") return quem;
    return -1;
}

// How a hand was opened.
struct Abertura {
    int16_t abridor = -1;        // who laid the opening tile
    int16_t dono66 = -1;         // who held the 6:6 then
    bool primeiraRodada = false;
    bool exigida = false;        // the 6:6 was required of him
    std::string pedra;           // the opening tile
    int16_t proximoInicio = -1;  // ProximoInicio afterwards
    bool redistribuida = false;  // the deal was dealt again instead
};

// Watches a game for each hand's opening: a computer's is seen when his first
// turn of the hand begins, the human's when the game waits for his drop with
// an empty table. His opening tries a tile that is not the 6:6 first, to learn
// whether the 6:6 was required.
class Aberturas {
public:
    explicit Aberturas(Partida& p) : p_(p) {
        p_.tabuleiro.aoTravarRack = [this] {
            if (p_.j.QtdMesa == 0 && !aberta_) Anota(p_.j.QuemInicia);
        };
    }
    // The human's picks until the deal is done (a computer opener has opened by
    // then), then his opening if it is his.
    void Escolhe() {
        aberta_ = false;
        while (OQueEspera(p_) == Espera::Escolha) sem_janela::ClicaMontao(p_.j, p_.tabuleiro.PrimeiraClicavel());
        if (OQueEspera(p_) == Espera::Jogada && p_.j.QtdMesa == 0) AbreOJogador();
        if (!aberta_) return;
        lista.back().pedra = p_.j.Mesa[1];
        lista.back().proximoInicio = p_.j.ProximoInicio;
    }
    std::vector<Abertura> lista;

private:
    void Anota(int16_t abridor) {
        aberta_ = true;
        lista.push_back({abridor, Dono66(p_.j), p_.j.PrimeiraRodada, false, "", -1, false});
    }
    void AbreOJogador() {
        Anota(JOGADOR);
        int16_t outra = 0, sena = 0;
        for (int16_t i = 1; i <= 7; ++i) {
            if (p_.j.Jog[i] == "66") sena = i;
            else if (outra == 0) outra = i;
        }
        sem_janela::Solta(p_, outra, 5000, 4000);
        if (p_.j.QtdMesa == 0) {
            lista.back().exigida = true;
            sem_janela::Solta(p_, sena, 5000, 4000);
        }
    }
    Partida& p_;
    bool aberta_ = false;
};

// One deal from the situation before it, the human picking the first tiles
// still on the table.
Abertura UmaMao(std::uint64_t semente, int16_t tipoInicio, bool horario, int16_t quemInicia, bool primeira,
                int16_t proximo) {
    sem_janela::Regras regras;
    regras.TipoInicio = tipoInicio;
    regras.SentidoHorario = horario;
    regras.Veloc = 5;
    Partida p(semente, regras);
    p.j.QuemInicia = quemInicia;
    p.j.PrimeiraRodada = primeira;
    p.j.ProximoInicio = proximo;
    Aberturas aberturas(p);
    NovoJogo(p.j);
    aberturas.Escolhe();
    if (p.avisos.caixas > 0 && p.avisos.ultima.find("buchas") != std::string::npos) {
        Abertura a;
        a.redistribuida = true;
        return a;
    }
    return aberturas.lista.empty() ? Abertura{} : aberturas.lista.front();
}

TEST(PrimeiraJogada, ThePileGoesTheMenuLivesAndTheOpenerMoves) {
    for (int16_t abridor = 0; abridor <= 3; ++abridor) {
        fakes::Mesa m;
        m.j.QuemInicia = abridor;
        m.j.Ocupado = true;
        m.j.TipoInicio = 1;
        PrimeiraJogada(m.j);
        EXPECT_EQ(Log(m.log.begin(), m.log.begin() + 2), (Log{"DestroiMontao()", "HabilitaNovoJogo(true)"}));
        if (abridor == JOGADOR) {
            EXPECT_EQ(m.log.size(), 3u);
            EXPECT_EQ(m.log[2], "HabilitaJog(true)");
            EXPECT_FALSE(m.j.Ocupado);
        } else {
            // His turn locks the rack and the menu before any event is pumped.
            EXPECT_EQ(m.log[2], "HabilitaJog(false)") << abridor;
        }
    }
}

TEST(PrimeiraJogada, TheRotationRuleMovesTheOpenerAfterAGamesFirstHand) {
    struct Caso {
        int16_t tipoInicio;
        bool primeira;
        bool horario;
        int16_t quemInicia, proximo;
        int16_t abridor, proximoDepois;
    };
    const Caso casos[] = {
        {3, false, true, 2, 3, 3, 0},    // the rotation's seat opens, whoever won
        {3, false, false, 2, 0, 0, 3},
        {3, true, true, 1, 3, 1, 2},     // a first hand: the 6:6's holder, the rotation after him
        {3, true, false, 1, 3, 1, 0},
        {1, false, true, 2, 3, 2, 3},    // other rules leave both alone
        {2, false, false, 1, 0, 1, 0},
    };
    for (const Caso& c : casos) {
        fakes::Mesa m;
        m.j.TipoInicio = c.tipoInicio;
        m.j.PrimeiraRodada = c.primeira;
        m.j.SentidoHorario = c.horario;
        m.j.QuemInicia = c.quemInicia;
        m.j.ProximoInicio = c.proximo;
        m.j.Ocupado = true;
        // Read when the opener is handed the move.
        int16_t abridor = -1;
        m.tabuleiro.aoChamar = [&](const std::string& chamada) {
            if (chamada.rfind("HabilitaJog(", 0) == 0 && abridor < 0) abridor = m.j.QuemInicia;
        };
        PrimeiraJogada(m.j);
        EXPECT_EQ(abridor, c.abridor) << c.tipoInicio << c.primeira << c.horario;
        EXPECT_EQ(m.j.ProximoInicio, c.proximoDepois) << c.tipoInicio << c.primeira << c.horario;
    }
}

// Who opens the deal that follows each situation, under each rule, and whether
// he must lay the 6:6.
TEST(Abridor, TheOpenerTable) {
    enum Quem { DONO, ANTES, PROXIMO };   // the 6:6's holder, QuemInicia before the deal, ProximoInicio
    struct Caso {
        const char* situacao;
        int16_t quemInicia;
        bool primeira;
        int16_t tipoInicio;
        Quem abre;
        bool exigida;
    };
    const Caso casos[] = {
        {"a new game or a re-deal", NINGUEM, true, 1, DONO, true},
        {"a new game or a re-deal", NINGUEM, true, 2, DONO, true},
        {"a new game or a re-deal", NINGUEM, true, 3, DONO, true},
        {"after seat 0 went out", 0, false, 1, ANTES, false},
        {"after seat 1 went out", 1, false, 1, ANTES, false},
        {"after seat 2 won a blocked hand", 2, false, 1, ANTES, false},
        {"after seat 3 went out", 3, false, 1, ANTES, false},
        {"after seat 1 went out", 1, false, 2, DONO, true},
        {"after seat 3 went out", 3, false, 2, DONO, true},
        {"after seat 1 went out", 1, false, 3, PROXIMO, false},
        {"after seat 0 went out", 0, false, 3, PROXIMO, false},
        {"after a tied blocked hand", NINGUEM, false, 1, DONO, false},
        {"after a tied blocked hand", NINGUEM, false, 2, DONO, true},
        {"after a tied blocked hand", NINGUEM, false, 3, PROXIMO, false},
    };
    int qualquerPedraComA66 = 0;   // openings not required to be the 6:6 by its holder, with another tile
    for (const Caso& c : casos)
        for (bool horario : {true, false})
            for (int16_t proximo : {1, 2}) {
                int jogadas = 0;
                for (std::uint64_t semente = 1; jogadas < 8; ++semente) {
                    const Abertura a = UmaMao(semente, c.tipoInicio, horario, c.quemInicia, c.primeira, proximo);
                    if (a.redistribuida) continue;
                    ++jogadas;
                    const std::string onde = std::string(c.situacao) + ", rule " + std::to_string(c.tipoInicio) +
                                             (horario ? ", clockwise" : ", anticlockwise") + ", seed " +
                                             std::to_string(semente);
                    ASSERT_GE(a.abridor, 0) << onde;
                    const int16_t esperado = c.abre == DONO ? a.dono66 : c.abre == ANTES ? c.quemInicia : proximo;
                    EXPECT_EQ(a.abridor, esperado) << onde;
                    if (c.exigida) {
                        EXPECT_EQ(a.pedra, "66") << onde;
                    } else if (a.abridor == JOGADOR) {
                        EXPECT_FALSE(a.exigida) << onde;
                    }
                    if (!c.exigida && a.abridor == a.dono66 && a.pedra != "66") ++qualquerPedraComA66;
                    if (c.tipoInicio == 3) {
                        EXPECT_EQ(a.proximoInicio, ProximoAssento(a.abridor, horario)) << onde;
                    }
                }
            }
    EXPECT_GT(qualquerPedraComA66, 0);
}

// Whole hands played by a scripted human: the openers in order, each with the
// 6:6's holder and whether the hand was a first one.
std::vector<Abertura> Maos(std::uint64_t semente, int16_t tipoInicio, bool horario, int maos,
                           const std::function<void(Partida&, int)>& entreAsMaos = {},
                           int16_t proximoInicio = 0) {
    sem_janela::Regras regras;
    regras.TipoInicio = tipoInicio;
    regras.SentidoHorario = horario;
    regras.PontosLimit = 10;
    regras.Veloc = 5;
    Partida p(semente, regras);
    p.j.ProximoInicio = proximoInicio;
    Aberturas aberturas(p);
    sem_janela::JogadorAleatorio humano(semente, 0);
    p.Comeca();
    for (int acoes = 0; static_cast<int>(aberturas.lista.size()) < maos && acoes < 10000; ++acoes) {
        if (OQueEspera(p) == Espera::Escolha) {
            if (entreAsMaos) entreAsMaos(p, static_cast<int>(aberturas.lista.size()));
            aberturas.Escolhe();
        } else if (!humano.Age(p)) {
            break;
        }
    }
    return aberturas.lista;
}

TEST(Rodizio, EachHandOpensOneSeatOnInTheDirection) {
    for (bool horario : {true, false})
        for (std::uint64_t semente : {3u, 4u, 5u}) {
            const std::vector<Abertura> lista = Maos(semente, 3, horario, 8);
            ASSERT_EQ(lista.size(), 8u);
            for (size_t i = 0; i < lista.size(); ++i) {
                const Abertura& a = lista[i];
                // A game's first hand, or a re-dealt one: the 6:6's holder.
                const int16_t esperado = a.primeiraRodada ? a.dono66 : ProximoAssento(lista[i - 1].abridor, horario);
                EXPECT_EQ(a.abridor, esperado) << "hand " << i << (horario ? " clockwise" : " anticlockwise");
                if (i == 0) {
                    EXPECT_TRUE(a.primeiraRodada);
                }
            }
        }
}

TEST(Rodizio, SwitchedOnDuringAGame) {
    // Rule 1 for two hands, then the rules window sets rule 3: the next hand is
    // opened by ProximoInicio as the last rule-3 hand left it, or seat 0 when
    // rule 3 was never used.
    for (int16_t deixado : {0, 2}) {
        const std::vector<Abertura> lista = Maos(
            9, 1, true, 4,
            [](Partida& p, int maos) {
                if (maos == 2) p.j.TipoInicio = 3;
            },
            deixado);
        ASSERT_EQ(lista.size(), 4u);
        if (lista[2].primeiraRodada) continue;   // dealt again: the 6:6's holder starts over
        EXPECT_EQ(lista[2].abridor, deixado);
        EXPECT_EQ(lista[3].abridor, ProximoAssento(deixado, true));
    }
}

// A deal that gives some player more than four doubles, found among the seeds.
std::uint64_t SementeComRedistribuicao() {
    for (std::uint64_t semente = 1; semente < 20000; ++semente) {
        Partida p(semente);
        p.Comeca();
        while (OQueEspera(p) == Espera::Escolha && p.avisos.caixas == 0)
            sem_janela::ClicaMontao(p.j, p.tabuleiro.PrimeiraClicavel());
        if (p.avisos.caixas > 0) return semente;
    }
    return 0;
}

TEST(Redistribuicao, MoreThanFourDoublesDealAgainAsAFirstHand) {
    const std::uint64_t semente = SementeComRedistribuicao();
    ASSERT_NE(semente, 0u);
    AleatorioVB aleatorio(semente);
    fakes::Mesa m(&aleatorio);
    m.j.TipoInicio = 3;
    m.j.ProximoInicio = 2;
    InitGame(m.j, true);
    m.j.Nomes = {"Ana", "Tavio", "Nerla", "Osmo"};
    NovoJogo(m.j);
    // The deal as it stood when the box opened, and the new deal's start.
    std::array<Mao, 4> maos;
    int16_t quemIniciaNaNova = -1;
    bool primeiraNaNova = false;
    m.avisos.aoMostrar = [&](const std::string&) {
        for (int q = 0; q <= 3; ++q) maos[q] = m.j.MaoDe(q);
    };
    m.tabuleiro.aoChamar = [&](const std::string& c) {
        if (c == "EscondePicMover()" && quemIniciaNaNova < 0 && !m.avisos.textos.empty()) {
            quemIniciaNaNova = m.j.QuemInicia;
            primeiraNaNova = m.j.PrimeiraRodada;
        }
    };
    m.log.clear();
    while (m.avisos.textos.empty() && m.tabuleiro.PrimeiraClicavel())
        EscolhaJog(m.j, m.tabuleiro.PrimeiraClicavel(), 1);
    ASSERT_EQ(m.avisos.textos.size(), 1u);

    int16_t dono = -1, buchas = 0;
    for (int16_t q = 0; q <= 3; ++q) {
        const int16_t n = static_cast<int16_t>(std::count_if(maos[q].begin() + 1, maos[q].begin() + 8,
                                                             [](const std::string& p) { return Bucha(p); }));
        if (n > 4) {
            dono = q;
            buchas = n;
        }
    }
    ASSERT_GE(dono, 0);
    const std::string texto = m.j.Nomes[dono] + " pegou " + std::to_string(buchas) +
                              " buchas\r\n\r\nSerá feita uma nova distribuição";
    EXPECT_EQ(m.avisos.textos[0], texto);
    // The deal revealed and painted before the box; no play of the old deal.
    const auto caixa = std::find(m.log.begin(), m.log.end(), "MsgBox(" + texto + ")");
    ASSERT_NE(caixa, m.log.end());
    EXPECT_EQ(*(caixa - 2), "MostraPedrasMac()");
    EXPECT_EQ(*(caixa - 1), "Bombeia()");
    EXPECT_EQ(*(caixa + 1), "LimpaMesa()");
    EXPECT_EQ(std::count(m.log.begin(), m.log.end(), "DestroiMontao()"), 0);
    // The new deal is played as a game's first hand: no opener decided, the
    // human picks first, and whoever picks the 6:6 opens with it.
    EXPECT_EQ(quemIniciaNaNova, NINGUEM);
    EXPECT_TRUE(primeiraNaNova);
    EXPECT_EQ(m.j.OrdemEscolha[1], JOGADOR);
    EXPECT_TRUE(m.tabuleiro.escolhaVisivel);
    int16_t abridor = -1;
    m.tabuleiro.aoChamar = [&](const std::string& c) {
        if (c == "DestroiMontao()") abridor = Dono66(m.j);
    };
    while (m.tabuleiro.PrimeiraClicavel()) EscolhaJog(m.j, m.tabuleiro.PrimeiraClicavel(), 1);
    ASSERT_GE(abridor, 0);
    if (abridor == JOGADOR) {
        EXPECT_EQ(sem_janela::AberturaExigida(m.j), "66");
    } else {
        EXPECT_EQ(m.j.Mesa[1], "66");
    }
    // The rotation starts again after him.
    EXPECT_EQ(m.j.ProximoInicio, ProximoAssento(abridor, true));
}

}  // namespace
