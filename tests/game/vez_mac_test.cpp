#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/fakes.h"
#include "game/vez_mac.h"

namespace {

using fakes::Log;
using fakes::Mesa;
using fakes::Vezes;

// A hand ready for its opening: the four hands dealt and the computers' racks shown.
void Distribui(Mesa& m, const Mao& jog, const Mao& mac1, const Mao& mac2, const Mao& mac3) {
    m.j.Jog = jog;
    m.j.Mac1 = mac1;
    m.j.Mac2 = mac2;
    m.j.Mac3 = mac3;
    m.MostraRacks();
    m.j.PontaA = m.j.PontaB = 6;
    m.j.QtdMesa = 0;
    m.j.Nomes = {"Ana", "Tavio", "Nerla", "Osmo"};
    m.j.Ocupado = true;
    m.log.clear();
}

// A hand of one or two tiles.
Mao Poucas(const char* a, const char* b = "") { return {"", a, b, "", "", "", "", "", ""}; }

// The line opened with the 6:6 upright in box 0, the hands dealt as given.
void AbertaComSenaDupla(Mesa& m, const Mao& mac1, const Mao& mac2, const Mao& mac3) {
    Distribui(m, Poucas("26"), mac1, mac2, mac3);
    m.j.QuemInicia = NINGUEM;
    m.tabuleiro.FrenteMesa(0, true);
    m.j.QtdMesa = 1;
    m.j.Mesa[1] = "66";
    m.j.DirecaoA = 4;
    m.j.DirecaoB = 2;
    m.j.TopA = m.j.TopB = 4575;
    m.j.LeftA = m.j.LeftB = 5835;
    m.j.FormaA = m.j.FormaB = "H";
    m.log.clear();
}

// The pauses of one computer play from rack slot qual: the wait, the lifted
// tile's wait, the flight's steps and the slides of the later slots.
std::vector<int> PausasDaJogada(int qual, int veloc) {
    std::vector<int> p = {300, 300};
    p.insert(p.end(), veloc - 1, 15);
    p.insert(p.end(), (7 - qual) * veloc, 5);
    return p;
}
std::vector<int> PausasDoPulo(int veloc) {
    std::vector<int> p(veloc - 1, 5);
    p.insert(p.end(), {170, 170, 170, 170});
    p.insert(p.end(), veloc - 1, 5);
    return p;
}

// Computer 1 opens with the 6:6 from slot 3; computer 2 answers with 16;
// computer 3 holds neither 6 nor 1 and passes; the human holds a 6.
void Prepara(Mesa& m, const Mao& mac1 = {"", "01", "02", "66", "11", "12", "13", "14", ""}) {
    Distribui(m, {"", "26", "00", "03", "04", "05", "06", "22", ""}, mac1,
              {"", "16", "15", "25", "35", "23", "33", "55", ""},
              {"", "24", "34", "44", "45", "02", "03", "04", ""});
    m.j.QuemInicia = 1;
    m.j.PrimeiraRodada = true;
}

class Cadeia : public ::testing::Test {
protected:
    Mesa m;
    void SetUp() override { Prepara(m); }
};

TEST_F(Cadeia, FromTheOpeningToTheHumansTurn) {
    MacJoga(m.j, 1);
    // 66 from slot 3, then 16 from slot 1 at end B (the end tried first on equal counts).
    EXPECT_EQ(m.j.Mesa[1], "66");
    EXPECT_EQ(m.j.Mesa[2], "61");
    EXPECT_EQ(m.j.QtdLadoB, 1);
    EXPECT_EQ(m.j.PontaA, 6);
    EXPECT_EQ(m.j.PontaB, 1);
    EXPECT_EQ(Vezes(m.log, m.j), (std::vector<int>{1, 2, 3}));

    // The pauses: play, 200 ms, play, 200 ms, hop; nothing more before the human.
    std::vector<int> esperadas = PausasDaJogada(3, 15);
    esperadas.push_back(200);
    const auto segunda = PausasDaJogada(1, 15);
    esperadas.insert(esperadas.end(), segunda.begin(), segunda.end());
    esperadas.push_back(200);
    const auto pulo = PausasDoPulo(15);
    esperadas.insert(esperadas.end(), pulo.begin(), pulo.end());
    EXPECT_EQ(m.relogio.pausas, esperadas);

    // The pass: the message, the counter and the pass memory of both ends.
    EXPECT_EQ(m.Conta("mensagem(Osmo passou!,900)"), 1);
    EXPECT_EQ(m.j.QtdPasses, 1);
    EXPECT_EQ(m.j.NaoTem[3], "61");
    EXPECT_EQ(m.j.NaoTem[1] + m.j.NaoTem[2], "");

    // Each turn opens with the rack disabled and two pumps; between turns two
    // pumps, 200 ms and a pump.
    EXPECT_EQ(m.Conta("HabilitaJog(false)"), 3);
    EXPECT_EQ(Log(m.log.begin(), m.log.begin() + 4), (Log{"HabilitaJog(false)", "Bombeia()", "Bombeia()", "Pausa(300)"}));
    auto pausa = std::find(m.log.begin(), m.log.end(), "Pausa(200)");
    ASSERT_NE(pausa, m.log.end());
    EXPECT_EQ(Log(pausa - 2, pausa + 5),
              (Log{"Bombeia()", "Bombeia()", "Pausa(200)", "Bombeia()", "HabilitaJog(false)", "Bombeia()", "Bombeia()"}));

    // The turn reaches the human: his rack live, no pass offered since 26 fits.
    EXPECT_EQ(m.log.back(), "HabilitaJog(true)");
    EXPECT_FALSE(m.j.Ocupado);
    EXPECT_TRUE(m.tabuleiro.novoJogoHabilitado);
    EXPECT_EQ(m.ContaPrefixo("MostraPassarVez"), 0);
    // Racks closed their gaps: six tiles each for the two who played.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(m.tabuleiro.mac[1][i].visivel, i <= 6) << i;
        EXPECT_EQ(m.tabuleiro.mac[2][i].visivel, i <= 6) << i;
        EXPECT_TRUE(m.tabuleiro.mac[3][i].visivel) << i;
    }
}

TEST_F(Cadeia, TheHumanWhoCannotPlayIsOfferedThePass) {
    m.j.Jog = {"", "00", "03", "04", "05", "22", "23", "24", ""};
    MacJoga(m.j, 1);
    const Log fim = {"HabilitaJog(true)", "MostraPassarVez(true)", "mensagem(Clique em 'Passar a vez',0)"};
    EXPECT_EQ(Log(m.log.end() - 3, m.log.end()), fim);
}

TEST_F(Cadeia, AnOpeningOfAnyTileWhenTheDoubleSixIsNotRequired) {
    m.j.PrimeiraRodada = false;
    m.j.TipoInicio = 1;
    MacJoga(m.j, 1);
    // 11 keeps 0 to 4 and 6 and is a double: 7, more than any other tile.
    EXPECT_EQ(m.j.Mesa[1], "11");
    // Under the 6:6 rule it is the 6:6 again.
    Mesa outra;
    Prepara(outra);
    outra.j.PrimeiraRodada = false;
    outra.j.TipoInicio = 2;
    MacJoga(outra.j, 1);
    EXPECT_EQ(outra.j.Mesa[1], "66");
}

TEST(CadeiaDirecao, ClockwiseOneTwoThreeAnticlockwiseThreeTwoOne) {
    for (bool horario : {true, false}) {
        Mesa m;
        // Every computer holds a 6 and a 1, so every one plays.
        AbertaComSenaDupla(m, Poucas("16", "11"), Poucas("36", "12"), Poucas("46", "13"));
        m.j.SentidoHorario = horario;
        MacJoga(m.j, horario ? 1 : 3);
        EXPECT_EQ(Vezes(m.log, m.j), horario ? (std::vector<int>{1, 2, 3}) : (std::vector<int>{3, 2, 1})) << horario;
        EXPECT_EQ(m.Conta("HabilitaJog(true)"), 1);
        EXPECT_FALSE(m.j.Ocupado);
    }
}

TEST(CadeiaFim, TheFourthPassInARowEndsTheChain) {
    Mesa m;
    AbertaComSenaDupla(m, Poucas("12"), Poucas("23"), Poucas("34"));
    m.j.QtdPasses = 1;   // the human passed already
    m.j.PontosLimit = 10;   // the hand's end deals again rather than ending the game
    // The pass memory as the hand's end finds it (the next deal empties it).
    std::array<std::string, 4> naoTem;
    m.tabuleiro.aoChamar = [&](const std::string& chamada) {
        if (chamada == "MostraPedrasMac()") naoTem = m.j.NaoTem;
    };
    MacJoga(m.j, 1);
    // Three computer passes make four in a row: the hand ends in the third.
    EXPECT_EQ(Vezes(m.log, m.j), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m.ContaPrefixo("LevantaMac"), 0);
    EXPECT_EQ(naoTem[1], "66");
    EXPECT_EQ(naoTem[3], "66");
    EXPECT_EQ(m.Conta("MostraPedrasMac()"), 1);
    EXPECT_EQ(m.Conta("HabilitaJog(true)"), 0);
    EXPECT_EQ(m.Conta("MostraPassarVez(true)"), 0);
    // Between the passes, the pause between turns.
    EXPECT_EQ(std::count(m.relogio.pausas.begin(), m.relogio.pausas.end(), 200), 2);
}

TEST(CadeiaFim, AComputerWhoGoesOutEndsTheChain) {
    Mesa m;
    AbertaComSenaDupla(m, Poucas("16"), Poucas("36"), Poucas("46"));
    MacJoga(m.j, 1);
    EXPECT_EQ(Vezes(m.log, m.j), (std::vector<int>{1}));
    EXPECT_EQ(m.Conta("Pausa(200)"), 0);
    EXPECT_EQ(m.Conta("HabilitaJog(true)"), 0);
}

TEST(CadeiaFim, OnlyComputerPlayersTakeATurn) {
    for (int16_t quem : {0, 4, 5, -1}) {
        Mesa m;
        MacJoga(m.j, quem);
        EXPECT_TRUE(m.log.empty()) << quem;
    }
}

}  // namespace
