/*
 * Tests how a play is carried out and who must pass. Lancar takes a tile from a seat's hand, lays
 * it at an end or in box 0, moves the end numbers, records the last play, resets the pass count
 * and first-round flag, packs the hand and drives the board fake in a fixed order. JogPassa
 * decides whether the human has no tile to play, and Assento and NomeDoAssento map seats to hand
 * names. Each test builds its own fakes::Mesa and reads that fake's call log and clock pauses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/fakes.h"
#include "game/jogada.h"
#include "game/linha.h"

namespace {

using fakes::Mesa;

// Returns the index of the first log entry equal to chamada, or -1 when it is absent, so an absent
// call compares as the earliest.
long Posicao(const Mesa& m, const std::string& chamada) {
    const auto it = std::find(m.log.begin(), m.log.end(), chamada);
    return it == m.log.end() ? -1 : it - m.log.begin();
}

// A hand opened with "12" lying in box 0, ends 1 and 2, and a hand to play from.
void Aberta(Mesa& m, int16_t pontaA, int16_t pontaB) {
    // Lays "12" in box 0 the way an opening does, then overrides the ends, so a case can set any
    // pair of end numbers.
    FrentePrimeira(m.j, "12");
    DesenhaPrimeira(m.j, "12");
    m.j.PontaA = pontaA;
    m.j.PontaB = pontaB;
    // Clearing the log and pauses here means positions and waits count from Lancar's first call.
    m.log.clear();
    m.relogio.pausas.clear();
}

TEST(Assento, SeatsAndTheirPlayerTextsBothWays) {
    const char* const nomes[4] = {"jog", "mac1", "mac2", "mac3"};
    for (int16_t quem = 0; quem <= 3; ++quem) {
        EXPECT_EQ(NomeDoAssento(quem), nomes[quem]);
        EXPECT_EQ(Assento(nomes[quem]), quem);
    }
    // Out-of-range seats give an empty name, and only the exact lowercase names map back; anything
    // else gives -1.
    for (const int16_t quem : {-1, 4, 5}) EXPECT_EQ(NomeDoAssento(quem), "") << quem;
    for (const char* nome : {"Jog", "mac", "mac4", "mac0", ""}) EXPECT_EQ(Assento(nome), -1) << nome;
}

TEST(Lancar, AtAnEndMovesItsNumberAndRecordsTheLastPlay) {
    struct Caso {
        const char* nome;
        const char* pedra;
        const char* lado;
        int16_t pontaA, pontaB;
        int16_t novaA, novaB;
        const char* ultima;
        const char* desenhada;
    };
    // Worked case one: end A shows 3, so the 5 becomes the new end A; UltimaJogada is the old ends
    // "36" followed by the tile "35"; the tile is drawn as "53", its 3 on the right toward the
    // line as end A grows left.
    const Caso casos[] = {
        {"35 at A showing 3", "35", "A", 3, 6, 5, 6, "3635", "53"},
        {"a double leaves its end", "33", "B", 5, 3, 5, 3, "5333", "33"},
        {"53 at B showing 3", "53", "B", 4, 3, 4, 5, "4353", "35"},
        {"held matching half first at A", "35", "A", 5, 0, 3, 0, "5035", "35"},
    };
    for (const Caso& c : casos) {
        Mesa m;
        Aberta(m, c.pontaA, c.pontaB);
        // Both are set to values a play must reset, so the checks below show that Lancar cleared
        // them.
        m.j.QtdPasses = 2;
        m.j.PrimeiraRodada = true;
        // Slot 0 is left unused, and the played tile sits in slot 2, the index passed to Lancar.
        m.j.Mac2 = {"", "01", c.pedra, "44", "", "", "", "", ""};
        Lancar(m.j, "mac2", 2, c.lado);
        EXPECT_EQ(m.j.PontaA, c.novaA) << c.nome;
        EXPECT_EQ(m.j.PontaB, c.novaB) << c.nome;
        EXPECT_EQ(m.j.UltimaJogada, c.ultima) << c.nome;
        // The opening fills Mesa[1], so the first tile laid at an end goes into index 2.
        EXPECT_EQ(m.j.Mesa[2], c.desenhada) << c.nome;
        EXPECT_EQ(m.j.QtdLadoA, std::string(c.lado) == "A" ? 1 : 0) << c.nome;
        EXPECT_EQ(m.j.QtdLadoB, std::string(c.lado) == "B" ? 1 : 0) << c.nome;
        EXPECT_EQ(m.j.QtdPasses, 0) << c.nome;
        EXPECT_FALSE(m.j.PrimeiraRodada) << c.nome;
        // The hand is packed again from slot 1.
        EXPECT_EQ(m.j.Mac2[1], "01");
        EXPECT_EQ(m.j.Mac2[2], "44");
        EXPECT_EQ(m.j.Mac2[3], "");
        EXPECT_TRUE(m.tabuleiro.mesa.at(2).visivel) << c.nome;
    }
}

TEST(Lancar, AComputerWaitsBeforeTheTableWorkAndTheRackClosesLast) {
    Mesa m;
    Aberta(m, 1, 2);
    m.j.Mac1 = {"", "24", "33", "", "", "", "", "", ""};
    Lancar(m.j, "mac1", 1, "B");
    // Wait, pump, place (hidden), fly, show, then close the gap.
    EXPECT_EQ(m.log[0], "Pausa(300)");
    EXPECT_EQ(m.log[1], "Bombeia()");
    EXPECT_EQ(m.log[2], "CriaCaixaMesa(2)");
    const long mostra = Posicao(m, "MostraCaixaMesa(2)");
    EXPECT_LT(Posicao(m, "MetadesMesa(2,24)"), Posicao(m, "LevantaMac(1,1)"));
    EXPECT_LT(Posicao(m, "EscondeMove()"), mostra);
    EXPECT_LT(mostra, Posicao(m, "PoeMac(1,2,105," + fakes::Num(5640 + 33) + ")"));
    // The first wait is the computer's pause before its play, and the second is for the lifted
    // tile.
    EXPECT_EQ(m.relogio.pausas[0], 300);
    EXPECT_EQ(m.relogio.pausas[1], 300);   // the lifted tile's wait

    // The human's play does not wait.
    Mesa h;
    Aberta(h, 1, 2);
    h.j.Jog = {"", "24", "", "", "", "", "", "", ""};
    Lancar(h.j, "jog", 1, "B");
    EXPECT_EQ(h.log[0], "Bombeia()");
    // The human's play does not wait 300 first.
    EXPECT_NE(h.relogio.pausas.front(), 300);
    EXPECT_EQ(h.j.Jog[1], "");
}

TEST(Lancar, TheOpeningTileIsDrawnInBoxZero) {
    struct Caso {
        const char* pedra;
        bool emPe;
        int16_t pontaA, pontaB;
        const char* forma;
    };
    // A double stands and takes shape "H", and any other tile lies with shape "W"; the ends come
    // from the tile as held, so "41" gives A 4 and B 1.
    const Caso casos[] = {{"66", true, 6, 6, "H"}, {"41", false, 4, 1, "W"}, {"14", false, 1, 4, "W"}};
    for (const Caso& c : casos) {
        Mesa m;
        // The ends start at 6 and 6, so the checks below show the opening overwrites them.
        m.j.PontaA = m.j.PontaB = 6;
        m.j.Mac3 = {"", c.pedra, "12", "", "", "", "", "", ""};
        // An empty side tells Lancar that this is the opening tile.
        Lancar(m.j, "mac3", 1, "");
        const auto& zero = m.tabuleiro.mesa.at(0);
        EXPECT_EQ(zero.height > zero.width, c.emPe) << c.pedra;
        EXPECT_EQ(zero.metades, c.pedra);   // drawn as held
        EXPECT_TRUE(zero.visivel);
        EXPECT_EQ(m.j.PontaA, c.pontaA) << c.pedra;
        EXPECT_EQ(m.j.PontaB, c.pontaB) << c.pedra;
        EXPECT_EQ(m.j.QtdMesa, 1);
        EXPECT_EQ(m.j.Mesa[1], c.pedra);
        EXPECT_EQ(m.j.FormaA, c.forma);
        EXPECT_EQ(m.j.FormaB, c.forma);
        EXPECT_EQ(m.j.DirecaoA, 4);
        EXPECT_EQ(m.j.DirecaoB, 2);
        // These recorded places are the same for an upright and a lying opening.
        EXPECT_EQ(m.j.TopA, 4575);
        EXPECT_EQ(m.j.LeftB, 5835);
        EXPECT_EQ(m.j.QtdLadoA + m.j.QtdLadoB, 0);
        EXPECT_EQ(m.j.UltimaJogada, "");   // left as it was
        // The face before the flight, the halves once box 0 shows.
        EXPECT_LT(Posicao(m, std::string("FrenteMesa(0,") + (c.emPe ? "true" : "false") + ")"),
                  Posicao(m, "LevantaMac(3,1)"));
        EXPECT_LT(Posicao(m, "MostraCaixaMesa(0)"), Posicao(m, std::string("MetadesMesa(0,") + c.pedra + ")"));
        EXPECT_EQ(m.j.Mac3[1], "12");
    }
}

TEST(JogPassa, TrueOnlyWhenNoTileHoldsEitherEndNumber) {
    struct Caso {
        Mao jog;
        int16_t pontaA, pontaB;
        bool passa;
    };
    const Caso casos[] = {
        {{"", "12", "34", "", "", "", "", "", ""}, 5, 6, true},
        {{"", "12", "34", "", "", "", "", "", ""}, 4, 6, false},
        {{"", "12", "13", "14", "15", "11", "22", "56", ""}, 0, 6, false},   // slot 7 fits
        {{"", "12", "13", "14", "15", "11", "22", "23", ""}, 0, 6, true},
        {{"", "12", "", "", "", "", "", "", ""}, 2, 2, false},                // both ends the same number
        {{"", "", "", "", "", "", "", "", ""}, 0, 0, true},
    };
    for (const auto& c : casos) {
        Jogo j;
        j.Jog = c.jog;
        j.PontaA = c.pontaA;
        j.PontaB = c.pontaB;
        // The human passes only when no tile in slots 1 to 7 holds either end's number, so an
        // empty hand passes even at ends 0 and 0.
        EXPECT_EQ(JogPassa(j), c.passa) << c.jog[1] << " " << c.pontaA << c.pontaB;
    }
}

}  // namespace
