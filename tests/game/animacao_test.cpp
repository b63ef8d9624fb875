/*
 * Drives the tile animations MovePedra, ArrumaMao and Pula, along with objeto, Probabilidade,
 * LeftSlot and TopSlot, against fakes::Mesa. The tests compare the Mesa call log, the pauses taken
 * and the final image positions with sequences rebuilt step by step. The random draws come from a
 * scripted roteiro. Several tests change Veloc or Pedrax from inside a pump through aoBombear to
 * check that a running animation keeps the settings it started with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "game/animacao.h"
#include "game/fakes.h"

namespace {

using fakes::Log;
using fakes::Mesa;
using fakes::Num;

// Total milliseconds paused.
int Soma(const std::vector<int>& pausas) { return std::accumulate(pausas.begin(), pausas.end(), 0); }

// Slots 1 to 8 of a hand; slot 0 is left out.
std::vector<std::string> Pedras(const Mao& mao) { return {mao.begin() + 1, mao.begin() + 9}; }

TEST(MovePedra, ComputerFlightLiftsWaitsAndStopsAStepShort) {
    struct Caso {
        int16_t quem, qual;
        float alvo;        // LeftA
        float fimLeft;     // where the last step leaves it
    };
    // From the left rack (Left 105) and from the top rack's slot 7 (Left 7275) to Left 4000.
    const Caso casos[] = {{1, 1, 4000, 105 + 14 * 260}, {2, 7, 4000, 7275 - 14 * 218}};
    for (const Caso& c : casos) {
        Mesa m;
        m.roteiro.roteiro = {0.3f};   // the landing click: 31 <= 50
        m.j.TopA = 4575;
        m.j.LeftA = static_cast<int16_t>(c.alvo);
        const auto rack = m.tabuleiro.mac[c.quem][c.qual];
        MovePedra(m.j, "mac" + std::to_string(c.quem), c.qual, "A");

        // Each step is the floored distance over 15, taken only 14 times, so the tile stops a step
        // short of the target.
        const float passoLeft = std::floor((rack.left - c.alvo) / 15.0f);
        const float passoTop = std::floor((rack.top - 4575) / 15.0f);
        Log esperado = {"LevantaMac(" + std::to_string(c.quem) + "," + std::to_string(c.qual) + ")",
                        "Bombeia()", "Bombeia()", "Bombeia()", "Pausa(300)"};
        float left = rack.left, top = rack.top;
        for (int k = 1; k <= 14; ++k) {
            left -= passoLeft;
            top -= passoTop;
            esperado.insert(esperado.end(), {"Bombeia()", "Pausa(15)", "PoeMove(" + Num(left) + "," + Num(top) + ")",
                                             "Bombeia()"});
        }
        esperado.insert(esperado.end(), {"EscondeMove()", "Bombeia()", "Toca(clic1.wav)"});
        EXPECT_EQ(m.log, esperado) << c.quem;
        EXPECT_EQ(left, c.fimLeft) << c.quem;
        // 300 before the flight plus 14 steps of 15.
        EXPECT_EQ(Soma(m.relogio.pausas), 510);
        EXPECT_FALSE(m.tabuleiro.move.visivel);
        EXPECT_FALSE(m.tabuleiro.mac[c.quem][c.qual].visivel);
    }
}

TEST(MovePedra, StepsAndPausesFollowTheSpeedReadAtTheStart) {
    for (int16_t veloc : {5, 15, 25}) {
        Mesa m;
        m.j.Veloc = veloc;
        int bombeios = 0;
        // The options window, open inside a pump, changes the speed: the flight goes on as it began.
        m.relogio.aoBombear = [&] {
            // The fifth pump changes Veloc to 7; the checks below still use the starting speed.
            if (++bombeios == 5) m.j.Veloc = 7;
        };
        MovePedra(m.j, "mac3", 2, "B");
        // Veloc - 1 steps: at 15, 14 PoeMove calls.
        EXPECT_EQ(m.ContaPrefixo("PoeMove("), veloc - 1);
        EXPECT_EQ(Soma(m.relogio.pausas), 300 + (veloc - 1) * 15) << veloc;
        // Three pumps before, two per step, one after.
        EXPECT_EQ(m.relogio.bombeios, 3 + 2 * (veloc - 1) + 1);
    }
}

TEST(MovePedra, TheHumansTileFliesFromWhereHeDroppedIt) {
    Mesa m;
    m.roteiro.roteiro = {0.5f};   // 51 > 50: the other click
    m.tabuleiro.mover.left = 6000;
    m.tabuleiro.mover.top = 7000;
    // The human's tile has no lift and no 300 ms pause, has an extra pump before each PoeMover,
    // and ends with RecolheJog.
    MovePedra(m.j, "jog", 4, "");   // the opening tile: to box 0 at (5835, 4575)
    // 11 and 161 twips a step.
    const float passoLeft = std::floor((6000 - 5835) / 15.0f), passoTop = std::floor((7000 - 4575) / 15.0f);
    Log esperado = {"Bombeia()", "Bombeia()", "Bombeia()"};
    float left = 6000, top = 7000;
    for (int k = 1; k <= 14; ++k) {
        left -= passoLeft;
        top -= passoTop;
        esperado.insert(esperado.end(), {"Bombeia()", "Pausa(15)", "Bombeia()",
                                         "PoeMover(" + Num(left) + "," + Num(top) + ")", "Bombeia()"});
    }
    esperado.insert(esperado.end(), {"EscondePicMover()", "RecolheJog(4)", "Toca(clic4.wav)"});
    EXPECT_EQ(m.log, esperado);
    EXPECT_EQ(Soma(m.relogio.pausas), 14 * 15);
}

TEST(ArrumaMao, TheHumansRackSlidesEachLaterTileOneSlotLeft) {
    Mesa m;
    // 495 twips between slots over 20 steps.
    m.j.Veloc = 20;   // a step of 24.75 twips
    m.j.Jog = {"", "12", "34", "", "56", "66", "", "", ""};
    ArrumaMao(m.j, "jog", 3);
    EXPECT_EQ(Pedras(m.j.Jog), (std::vector<std::string>{"12", "34", "56", "66", "", "", "", ""}));
    // Slots 4 to 7 slide onto 3 to 6, each in 20 steps of 5 ms.
    EXPECT_EQ(m.relogio.pausas, std::vector<int>(4 * 20, 5));
    Log inicio;
    for (int k = 1; k <= 20; ++k)
        inicio.insert(inicio.end(), {"PoeJog(4," + Num(float(5790 - 24.75 * k)) + ")", "Bombeia()", "Pausa(5)"});
    // Once slot 3 shows the tile, the image of slot 4 is hidden and put back at its own place.
    inicio.insert(inicio.end(), {"ExibeJog(3)", "EscondeJog(4,8010)", "PoeJog(4,5790)", "Bombeia()"});
    ASSERT_GE(m.log.size(), inicio.size());
    EXPECT_EQ(Log(m.log.begin(), m.log.begin() + static_cast<long>(inicio.size())), inicio);
    EXPECT_EQ(m.tabuleiro.leftJog[7], 7275);   // every box back home
    // The last slide ends by showing slot 6, four entries from the end of the log.
    EXPECT_EQ(m.log[m.log.size() - 4], "ExibeJog(6)");

    // From slot 7: nothing slides.
    Mesa m7;
    m7.j.Jog = {"", "12", "34", "56", "66", "01", "02", "", ""};
    ArrumaMao(m7.j, "jog", 7);
    // No later slot holds a tile, so nothing is logged.
    EXPECT_TRUE(m7.log.empty());
}

TEST(ArrumaMao, AComputerRackClosesItsGapByVisibility) {
    // Slot 3 of a five-tile top rack played: images 4 to 7 slide in turn, and
    // images 1 to 4 show afterwards.
    Mesa m;
    m.j.Mac2 = {"", "12", "34", "56", "66", "01", "", "", ""};
    m.MostraRacks();
    m.tabuleiro.LevantaMac(2, 3);
    m.j.Mac2[3].clear();
    m.log.clear();
    ArrumaMao(m.j, "mac2", 3);
    EXPECT_EQ(Pedras(m.j.Mac2), (std::vector<std::string>{"12", "34", "66", "01", "", "", "", ""}));
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(m.tabuleiro.mac[2][i].visivel, i <= 4) << i;
        EXPECT_EQ(m.tabuleiro.mac[2][i].left, 4215 + 510 * (i - 1)) << i;
    }
    EXPECT_EQ(m.relogio.pausas, std::vector<int>(4 * 15, 5));
    // The slide is 495 twips on the top rack too: 15 short of the next slot.
    EXPECT_EQ(m.log[14 * 3], "PoeMac(2,4," + Num(5745 - 495) + ",1095)");
    EXPECT_EQ(m.log[15 * 3], "PassaVisibilidadeMac(2,4)");

    // A last tile in slot 1: six slides of hidden images, nothing visible moves.
    Mesa um;
    um.j.Mac1 = {"", "", "", "", "", "", "", "", ""};
    ArrumaMao(um.j, "mac1", 1);
    // Six slides, slots 2 to 7, of 15 steps each at the default speed.
    EXPECT_EQ(um.relogio.pausas, std::vector<int>(6 * 15, 5));
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(um.tabuleiro.mac[1][i].visivel);
    // The left rack slides down, the right one up.
    Mesa tres;
    tres.j.Veloc = 5;
    ArrumaMao(tres.j, "mac3", 6);
    // Right slot 7 moves toward slot 6 by 495 / 5 = 99. Left slot 2 moves toward slot 1's top of
    // 6135 by 495 / 15 = 33.
    EXPECT_EQ(tres.log[0], "PoeMac(3,7,11070," + Num(6225 - 99) + ")");
    EXPECT_EQ(um.log[0], "PoeMac(1,2,105," + Num(5640 + 33) + ")");
}

TEST(Pula, TheHopGoesOutFlipsTwiceAndComesBackOntoItsSlot) {
    struct Caso {
        int16_t quem, pedrax, veloc;
        float s;   // the step
    };
    // s is the step expected for each seat, style and speed; the slower speed 5 gives a larger
    // step.
    const Caso casos[] = {
        {1, 1, 15, 43}, {3, 1, 15, 43}, {1, 0, 15, 46}, {3, 0, 15, 46},
        {2, 1, 15, 44}, {2, 0, 15, 49}, {1, 0, 5, 138},
    };
    for (const Caso& c : casos) {
        Mesa m;
        m.j.Pedrax = c.pedrax;
        m.j.Veloc = c.veloc;
        m.j.Nomes[c.quem] = "Nerla";
        m.j.MaoDe(c.quem) = {"", "12", "34", "", "", "", "", "", ""};
        m.MostraRacks();
        const auto casa = m.tabuleiro.mac[c.quem][1];
        m.log.clear();
        Pula(m.j, c.quem);

        const std::string img = std::to_string(c.quem) + ",1";
        // Seat 2 moves to lower Left, seat 1 to higher Top and seat 3 to lower Top.
        const float dx = c.quem == 2 ? -c.s : 0, dy = c.quem == 1 ? c.s : c.quem == 3 ? -c.s : 0;
        Log esperado = {"mensagem(Nerla passou!,900)"};
        float left = casa.left, top = casa.top;
        auto passo = [&](float sinal) {
            left += sinal * dx;
            top += sinal * dy;
            esperado.insert(esperado.end(), {"Bombeia()", "PoeMac(" + img + "," + Num(left) + "," + Num(top) + ")",
                                             "Bombeia()", "Pausa(5)", "Bombeia()"});
        };
        for (int k = 1; k < c.veloc; ++k) passo(1);
        // Out past the rack's end by (Veloc - 1) steps.
        EXPECT_EQ(std::abs(left - casa.left) + std::abs(top - casa.top), (c.veloc - 1) * c.s) << c.quem << c.pedrax;
        // Two flips of 2 × 170 ms; at speed 15: 680 + 2 × 14 × 5 = 820.
        for (int vez = 0; vez < 2; ++vez)
            esperado.insert(esperado.end(), {"CostasMesaMac(" + img + ")", "Toca(passou.wav)", "Repinta()",
                                             "Pausa(170)", "Bombeia()", "MostraMacCostas(" + img + ")", "Repinta()",
                                             "Pausa(170)"});
        for (int k = 1; k < c.veloc; ++k) passo(-1);
        EXPECT_EQ(m.log, esperado) << c.quem << " style " << c.pedrax << " speed " << c.veloc;
        EXPECT_EQ(m.tabuleiro.mac[c.quem][1].left, casa.left);
        EXPECT_EQ(m.tabuleiro.mac[c.quem][1].top, casa.top);
        EXPECT_EQ(m.tabuleiro.mac[c.quem][1].width, casa.width);   // its own rack picture again
        EXPECT_TRUE(m.tabuleiro.mac[c.quem][1].visivel);
        if (c.veloc == 15) {
            EXPECT_EQ(Soma(m.relogio.pausas), 820);
        }
    }
}

TEST(Pula, BackExactlyOnItsSlotWhenTheOptionsChangeMidHop) {
    for (int16_t quem = 1; quem <= 3; ++quem) {
        Mesa m;
        m.j.MaoDe(quem) = {"", "12", "", "", "", "", "", "", ""};
        m.MostraRacks();
        const auto casa = m.tabuleiro.mac[quem][1];
        int bombeios = 0;
        m.relogio.aoBombear = [&] {
            // The options window opens inside a pump: a new speed and a new style.
            if (++bombeios == 4) {
                m.j.Veloc = 25;
                m.j.Pedrax = 1;
                m.j.BasePintas = 7;
            }
        };
        Pula(m.j, quem);
        // 14 steps out and 14 back at the starting speed of 15, though Veloc becomes 25 mid-hop.
        EXPECT_EQ(m.ContaPrefixo("PoeMac("), 2 * 14) << quem;
        EXPECT_EQ(m.tabuleiro.mac[quem][1].left, casa.left) << quem;
        EXPECT_EQ(m.tabuleiro.mac[quem][1].top, casa.top) << quem;
        // The rack picture set after the change is the new style's.
        EXPECT_EQ(m.tabuleiro.mac[quem][1].height, quem == 2 ? 870 : 465) << quem;
    }
}

TEST(Pula, AnEmptyRackOnlyAnnouncesAndNoComputerSeatDoesNothing) {
    Mesa m;
    m.j.Nomes = {"Ana", "Nerla", "Osmo", "Tavio"};
    // An empty rack only announces the pass; a seat outside 1 to 3 logs nothing even when Jog
    // holds a tile.
    Pula(m.j, 2);
    EXPECT_EQ(m.log, (Log{"mensagem(Osmo passou!,900)"}));
    m.j.Jog[1] = "12";
    for (const int16_t quem : {0, -1, 4, 5}) {
        m.log.clear();
        Pula(m.j, quem);
        EXPECT_TRUE(m.log.empty()) << quem;
    }
}

TEST(Objeto, TheFirstOccupiedSlotOrNone) {
    Jogo j;
    j.Mac1 = {"", "12", "34", "", "", "", "", "", ""};
    // The index of the first non-empty slot, or 0 for an empty hand or a seat outside 1 to 3.
    EXPECT_EQ(objeto(j, 1), 1);
    EXPECT_EQ(objeto(j, 2), 0);   // an empty hand
    j.Mac3[4] = "55";
    EXPECT_EQ(objeto(j, 3), 4);
    EXPECT_EQ(objeto(j, 0), 0);
    EXPECT_EQ(objeto(j, 4), 0);
}

TEST(Probabilidade, ReseedsAndDrawsOneToAHundred) {
    Mesa m;
    // r near 0.5 tests the edge: chance 0 never passes, 100 always passes, 50 passes just when r <
    // 0.5.
    for (float r : {0.0f, 0.49f, 0.5f, 0.99999994f}) {
        m.roteiro.roteiro = {r};
        m.roteiro.proximo = 0;
        EXPECT_FALSE(Probabilidade(m.j, 0)) << r;
        m.roteiro.proximo = 0;
        EXPECT_TRUE(Probabilidade(m.j, 100)) << r;
        m.roteiro.proximo = 0;
        EXPECT_EQ(Probabilidade(m.j, 50), r < 0.5f) << r;
    }
    // One reseed a call: four values times three calls.
    EXPECT_EQ(m.roteiro.randomizes, 12);
}

}  // namespace

// Seat 0 and the top seat run along Left, and the side seats along Top, 495 twips a slot. The left
// seat's Top falls as the slot rises and the right seat's grows.
TEST(Slots, RackPlacesOfEachSeat) {
    Jogo j;
    j.TopJog = 8010;
    struct Caso { int16_t quem, i; float left, top; };
    const Caso casos[] = {
        {0, 1, 4305, 8010}, {0, 7, 7275, 8010},
        {1, 1, 105, 6135}, {1, 7, 105, 3165},
        {2, 1, 4215, 1095}, {2, 7, 7275, 1095},
        {3, 1, 11070, 3255}, {3, 7, 11070, 6225},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LeftSlot(j, c.quem, c.i), c.left) << c.quem << "," << c.i;
        EXPECT_EQ(TopSlot(j, c.quem, c.i), c.top) << c.quem << "," << c.i;
    }
}
