#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/fakes.h"
#include "game/linha.h"
#include "game/pedras.h"
#include "game/textos.h"

namespace {

using fakes::Mesa;

// The hand's opening tile in box 0, as a play lays it (without its flight).
void Abre(Mesa& m, const std::string& pedra) {
    FrentePrimeira(m.j, pedra);
    DesenhaPrimeira(m.j, pedra);
    m.j.PontaA = static_cast<int16_t>(pedra[0] - '0');
    m.j.PontaB = static_cast<int16_t>(pedra[1] - '0');
}

// A tile laid at an end, and the end's number moved as a play moves it.
void Poe(Mesa& m, const std::string& pedra, const std::string& lado) {
    PoeNaMesa(m.j, pedra, lado);
    int16_t& ponta = lado == "A" ? m.j.PontaA : m.j.PontaB;
    const int16_t a = static_cast<int16_t>(pedra[0] - '0'), b = static_cast<int16_t>(pedra[1] - '0');
    ponta = a == ponta ? b : a;
}

struct Lugar {
    bool emPe;
    float left, top;
};
Lugar LugarDe(const Mesa& m, int idx) {
    const auto& c = m.tabuleiro.mesa.at(idx);
    return {c.height > c.width, c.left, c.top};
}

// One placement from a given state of an end, with the standard faces (C 840,
// L 435) and box 0 lying.
struct Caso {
    const char* nome;
    const char* lado;
    int16_t direcao, top, left;
    const char* forma;
    bool bucha;
    bool emPe;
    float novoLeft, novoTop;
    int16_t depois;
};

TEST(PoeNaMesa, EveryRowOfBothEnds) {
    const Caso casos[] = {
        // end A growing left
        {"A4 straight", "A", 4, 4575, 5835, "W", false, false, 4995, 4575, 4},
        {"A4 after a double, back on the row", "A", 4, 4358, 5400, "H", false, false, 4560, 4575.5f, 4},
        {"A4 double across", "A", 4, 4575, 5835, "W", true, true, 5400, 4357.5f, 4},
        {"A4 exact edge does not turn", "A", 4, 4575, 2115, "W", false, false, 1275, 4575, 4},
        {"A4 turn up beside (room test passes)", "A", 4, 4575, 1798, "W", false, true, 1363, 4140, 1},
        {"A4 turn up on top (room test fails)", "A", 4, 4575, 1797, "W", false, true, 1797, 3735, 1},
        {"A4 turn up on top, straight run", "A", 4, 4575, 1635, "W", false, true, 1635, 3735, 1},
        {"A4 double at the corner lies above", "A", 4, 4575, 1700, "W", true, false, 1482.5f, 4140, 1},
        // end A going up
        {"A1 straight", "A", 1, 3735, 1635, "W", false, true, 1635, 2895, 1},
        {"A1 straight after a double", "A", 1, 3300, 1418, "H", false, true, 1635.5f, 2460, 1},
        {"A1 double across", "A", 1, 3735, 1635, "W", true, false, 1417.5f, 3300, 1},
        {"A1 turn right", "A", 1, 2895, 1635, "W", false, false, 2070, 2895, 2},
        {"A1 turn right after a double", "A", 1, 2600, 1418, "H", false, false, 2258, 2600, 2},
        {"A1 double at the corner stands", "A", 1, 2600, 1635, "W", true, true, 2070, 2382.5f, 2},
        // end A going right: no edge at all
        {"A2 straight", "A", 2, 2895, 2070, "W", false, false, 2910, 2895, 2},
        {"A2 after a double", "A", 2, 2678, 2910, "H", false, false, 3345, 2895.5f, 2},
        {"A2 double", "A", 2, 2895, 2070, "W", true, true, 2910, 2677.5f, 2},
        {"A2 past the area and the window", "A", 2, 2895, 11800, "W", false, false, 12640, 2895, 2},
        // end B growing right
        {"B2 straight", "B", 2, 4575, 5835, "W", false, false, 6675, 4575, 2},
        {"B2 after a vertical opening", "B", 2, 4575, 5835, "H", false, false, 6270, 4792.5f, 2},
        {"B2 double", "B", 2, 4575, 6675, "W", true, true, 7515, 4357.5f, 2},
        {"B2 double after a double", "B", 2, 4358, 7515, "H", true, true, 7950, 4140.5f, 2},
        {"B2 turn down", "B", 2, 4575, 9195, "W", false, true, 9630, 5010, 3},
        {"B2 turn down after a double", "B", 2, 4358, 9630, "H", false, true, 9630, 5198, 3},
        {"B2 double at the corner lies below", "B", 2, 4575, 9600, "W", true, false, 9817.5f, 5010, 3},
        // end B going down
        {"B3 straight", "B", 3, 5010, 9630, "W", false, true, 9630, 5850, 3},
        {"B3 straight after a double", "B", 3, 5850, 9412, "H", false, true, 9629.5f, 6285, 3},
        {"B3 double across", "B", 3, 5010, 9630, "W", true, false, 9412.5f, 5850, 3},
        {"B3 turn left beside", "B", 3, 6690, 9630, "W", false, false, 8790, 7125, 4},
        {"B3 turn left below", "B", 3, 6300, 9630, "W", false, false, 9195, 7140, 4},
        {"B3 turn left beside, after a double", "B", 3, 7200, 9412, "H", false, false, 8572, 7200, 4},
        {"B3 double at the corner stands", "B", 3, 6690, 9630, "W", true, true, 9195, 6907.5f, 4},
        // end B going left: no edge at all
        {"B4 straight", "B", 4, 7125, 8790, "W", false, false, 7950, 7125, 4},
        {"B4 after a double", "B", 4, 6908, 7950, "H", false, false, 7110, 7125.5f, 4},
        {"B4 double", "B", 4, 7125, 8790, "W", true, true, 8355, 6907.5f, 4},
        {"B4 past the window's edge", "B", 4, 7125, 100, "W", false, false, -740, 7125, 4},
    };
    for (const Caso& c : casos) {
        Mesa m;
        Abre(m, "12");
        const bool emA = std::string(c.lado) == "A";
        (emA ? m.j.DirecaoA : m.j.DirecaoB) = c.direcao;
        (emA ? m.j.TopA : m.j.TopB) = c.top;
        (emA ? m.j.LeftA : m.j.LeftB) = c.left;
        (emA ? m.j.FormaA : m.j.FormaB) = c.forma;
        const std::string pedra = c.bucha ? "44" : "34";
        PoeNaMesa(m.j, pedra, c.lado);
        ASSERT_EQ(m.j.QtdMesa, 2) << c.nome;
        const Lugar l = LugarDe(m, 2);
        EXPECT_EQ(l.emPe, c.emPe) << c.nome;
        EXPECT_EQ(l.left, c.novoLeft) << c.nome;
        EXPECT_EQ(l.top, c.novoTop) << c.nome;
        EXPECT_EQ(emA ? m.j.DirecaoA : m.j.DirecaoB, c.depois) << c.nome;
        EXPECT_EQ(emA ? m.j.FormaA : m.j.FormaB, c.bucha ? "H" : "W") << c.nome;
        // The recorded place is the box's, rounded half to even.
        EXPECT_EQ(emA ? m.j.LeftA : m.j.LeftB, static_cast<int16_t>(std::nearbyint(c.novoLeft))) << c.nome;
        EXPECT_EQ(emA ? m.j.TopA : m.j.TopB, static_cast<int16_t>(std::nearbyint(c.novoTop))) << c.nome;
        // The other end is left alone, and the box stays hidden until the flight lands.
        EXPECT_EQ(emA ? m.j.LeftB : m.j.LeftA, 5835) << c.nome;
        EXPECT_FALSE(m.tabuleiro.mesa.at(2).visivel) << c.nome;
        // The face is set before the place.
        const auto face = std::find(m.log.begin(), m.log.end(), "FrenteMesa(2," + std::string(c.emPe ? "true" : "false") + ")");
        const auto lugar = std::find_if(m.log.begin(), m.log.end(),
                                        [](const std::string& s) { return s.rfind("PoeCaixaMesa(2,", 0) == 0; });
        EXPECT_LT(face, lugar) << c.nome;
    }
}

TEST(PoeNaMesa, StraightRunsAndTheirTurns) {
    struct Passo {
        const char* lado;
        const char* pedra;
        float left, top;
        bool emPe;
        int16_t direcao;
    };
    // After a lying opening, with no double: five to the left, then up, up and right;
    // four to the right, then down three times, then left beside the last.
    const Passo passos[] = {
        {"A", "21", 4995, 4575, false, 4}, {"A", "32", 4155, 4575, false, 4}, {"A", "43", 3315, 4575, false, 4},
        {"A", "54", 2475, 4575, false, 4}, {"A", "05", 1635, 4575, false, 4}, {"A", "60", 1635, 3735, true, 1},
        {"A", "16", 1635, 2895, true, 1},  {"A", "31", 2070, 2895, false, 2},
        {"B", "23", 6675, 4575, false, 2}, {"B", "35", 7515, 4575, false, 2}, {"B", "56", 8355, 4575, false, 2},
        {"B", "62", 9195, 4575, false, 2}, {"B", "24", 9630, 5010, true, 3},  {"B", "40", 9630, 5850, true, 3},
        {"B", "03", 9630, 6690, true, 3},  {"B", "36", 8790, 7125, false, 4},
    };
    Mesa m;
    Abre(m, "12");
    int idx = 1;
    for (const Passo& p : passos) {
        Poe(m, p.pedra, p.lado);
        ++idx;
        const Lugar l = LugarDe(m, idx);
        EXPECT_EQ(l.left, p.left) << idx;
        EXPECT_EQ(l.top, p.top) << idx;
        EXPECT_EQ(l.emPe, p.emPe) << idx;
        EXPECT_EQ(std::string(p.lado) == "A" ? m.j.DirecaoA : m.j.DirecaoB, p.direcao) << idx;
    }
    // Boxes 2 up; box 1 is never created.
    EXPECT_EQ(m.tabuleiro.mesa.count(1), 0u);
    EXPECT_EQ(m.j.QtdMesa, 17);
}

TEST(PoeNaMesa, AfterAnUprightOpeningTheNextTilesCentreOnIt) {
    Mesa m;
    Abre(m, "66");
    EXPECT_EQ(m.tabuleiro.mesa.at(0).width, 435);
    EXPECT_EQ(m.j.FormaA, "H");
    Poe(m, "36", "A");
    Poe(m, "62", "B");
    EXPECT_EQ(LugarDe(m, 2).left, 4995);
    EXPECT_EQ(LugarDe(m, 2).top, 4792.5f);
    EXPECT_EQ(LugarDe(m, 3).left, 6270);
    EXPECT_EQ(LugarDe(m, 3).top, 4792.5f);
    EXPECT_EQ(m.j.TopA, 4792);   // 4792.5 to the even neighbour
}

TEST(DesenhaDentro, TurnsTheMatchingHalfTowardTheLine) {
    struct Caso {
        const char* pedra;
        int16_t estilo, requerida;
        const char* desenhada;
    };
    const Caso casos[] = {
        {"35", 4, 5, "35"}, {"35", 4, 3, "53"},   // growing left: the match on the right
        {"35", 2, 3, "35"}, {"35", 2, 5, "53"},   // growing right: the match on the left
        {"35", 3, 5, "53"}, {"53", 3, 5, "53"},   // growing down: the match on top
        {"35", 1, 3, "53"}, {"53", 1, 3, "53"},   // growing up: the match at the bottom
        {"44", 1, 4, "44"}, {"44", 3, 4, "44"},   // a double is never turned
        {"35", 0, 5, "35"}, {"35", 5, 5, "35"},   // nor any tile without a direction
    };
    for (const Caso& c : casos) EXPECT_EQ(GiraPedra(c.pedra, c.estilo, c.requerida), c.desenhada) << c.pedra << c.estilo;

    Mesa m;
    m.tabuleiro.CriaCaixaMesa(5);
    m.j.QtdMesa = 5;
    DesenhaDentro(m.j, 5, "35", 4, 3);
    EXPECT_EQ(m.j.Mesa[5], "53");
    EXPECT_EQ(m.tabuleiro.mesa.at(5).metades, "53");
}

TEST(PoeNaMesa, ATileTurningACornerFacesTheNewDirection) {
    Mesa m;
    Abre(m, "12");
    m.j.LeftA = 1635;
    m.j.PontaA = 3;
    PoeNaMesa(m.j, "35", "A");   // turns up: its 3 at the bottom, against the line
    EXPECT_EQ(m.j.DirecaoA, 1);
    EXPECT_EQ(m.j.Mesa[2], "53");
}

// Random legal lines: every tile laid fits the end it goes to, and no line
// holds more than the 25 tiles a hand can lay before someone goes out.
TEST(PoeNaMesa, RandomLegalLinesKeepTheirShape) {
    std::vector<std::string> jogo;
    for (int k = 1; k <= 28; ++k) jogo.push_back(PegaCampo(LISTA_PEDRAS, ",", k));
    for (unsigned semente = 1; semente <= 3000; ++semente) {
        std::mt19937 rng(semente);
        std::vector<std::string> resto = jogo;
        std::shuffle(resto.begin(), resto.end(), rng);
        Mesa m;
        m.relogio.anotaNoLog = false;
        Abre(m, resto.back());
        resto.pop_back();
        std::map<int, char> ladoDe;           // box -> end
        std::map<int, bool> antesDaSegunda;   // box laid before its end's second turn
        int16_t direcaoA = m.j.DirecaoA, direcaoB = m.j.DirecaoB;
        while (m.j.QtdMesa < 25) {
            std::vector<std::pair<size_t, std::string>> cabem;
            for (size_t i = 0; i < resto.size(); ++i) {
                const auto& p = resto[i];
                if (Contem(p, m.j.PontaA)) cabem.push_back({i, "A"});
                if (Contem(p, m.j.PontaB)) cabem.push_back({i, "B"});
            }
            if (cabem.empty()) break;
            const auto [i, lado] = cabem[std::uniform_int_distribution<size_t>(0, cabem.size() - 1)(rng)];
            std::string pedra = resto[i];
            if (rng() % 2) std::swap(pedra[0], pedra[1]);   // held either way round
            resto.erase(resto.begin() + static_cast<long>(i));
            const char antesDaJogada = char('0' + (lado == "A" ? m.j.PontaA : m.j.PontaB));
            Poe(m, pedra, lado);
            const int16_t direcao = lado == "A" ? m.j.DirecaoA : m.j.DirecaoB;
            int16_t& antes = lado == "A" ? direcaoA : direcaoB;
            // Directions only advance, one step at a time: A 4, 1, 2 and B 2, 3, 4.
            const int passoA = (direcao == 4 ? 0 : direcao == 1 ? 1 : 2) - (antes == 4 ? 0 : antes == 1 ? 1 : 2);
            const int passo = lado == "A" ? passoA : direcao - antes;
            ASSERT_TRUE(passo == 0 || passo == 1) << semente << " " << lado << antes << "->" << direcao;
            antes = direcao;
            ladoDe[m.j.QtdMesa] = lado[0];
            antesDaSegunda[m.j.QtdMesa] = lado == "A" ? direcao != 2 : direcao != 4;
            // The recorded end is the laid tile's box.
            const auto& caixa = m.tabuleiro.mesa.at(m.j.QtdMesa);
            EXPECT_EQ(lado == "A" ? m.j.LeftA : m.j.LeftB, std::nearbyint(caixa.left));
            // Mesa records the tile as drawn: its matching half toward the line,
            // the right or bottom one growing left or up, else the left or top one.
            const std::string& desenhada = m.j.Mesa[m.j.QtdMesa];
            const bool oposto = desenhada == std::string{pedra[1], pedra[0]};
            ASSERT_TRUE(desenhada == pedra || oposto);
            EXPECT_EQ(direcao == 4 || direcao == 1 ? desenhada[1] : desenhada[0], antesDaJogada)
                << semente << " " << pedra << " at " << lado;
        }
        // No two boxes overlap by more than one pixel.
        for (const auto& [a, ca] : m.tabuleiro.mesa) {
            for (const auto& [b, cb] : m.tabuleiro.mesa) {
                if (b <= a) continue;
                const float largura = std::min(ca.left + ca.width, cb.left + cb.width) - std::max(ca.left, cb.left);
                const float altura = std::min(ca.top + ca.height, cb.top + cb.height) - std::max(ca.top, cb.top);
                EXPECT_FALSE(largura > 15 && altura > 15) << "seed " << semente << ": boxes " << a << " and " << b;
            }
        }
        // Until its end's second turn every tile lies inside the play area.
        for (const auto& [idx, c] : m.tabuleiro.mesa) {
            if (idx == 0 || !antesDaSegunda[idx]) continue;
            EXPECT_GE(c.left, AREA_LEFT) << "seed " << semente << ": box " << idx << " at end " << ladoDe[idx];
            EXPECT_GE(c.top, AREA_TOP) << "seed " << semente << ": box " << idx;
            EXPECT_LE(c.left + c.width, AREA_LEFT + AREA_WIDTH) << "seed " << semente << ": box " << idx;
            EXPECT_LE(c.top + c.height, AREA_TOP + AREA_HEIGHT) << "seed " << semente << ": box " << idx;
        }
    }
}

}  // namespace
