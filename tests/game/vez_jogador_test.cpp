/*
 * Drives the human player's turn against the fake Mesa, which logs every board call and pause. It
 * covers dropping a rack tile at a point on the board through sem_janela::Solta, and passing
 * through JogadorPassa. The fixture lays the opened 6:6, gives the computers small hands, and can
 * snapshot the game at the first HabilitaJog(false), when the computers' turns begin. Cases cover
 * where a drop is taken, which end takes a tile, the closing rule, the slide back of a refused
 * tile, his opening tile, turn order, actions attempted during animations, and DeslizaDeVolta's
 * step arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "game/aleatorio.h"
#include "game/fakes.h"
#include "game/linha.h"
#include "game/novo_jogo.h"
#include "game/vez_jogador.h"
#include "support/sem_janela.h"

namespace {

using fakes::Log;
using fakes::Mesa;

// Logged when a tile that fits is dropped outside the play area without reordering.
const char* const CLIQUE_NA_PEDRA =
    "mensagem(Clique na pedra que quer jogar e arraste para a área verde, e então solte,0)";
// Logged when a drop would put the tile on the end the closing rule forbids.
const char* const FECHAR_NO_NATURAL = "MsgBox(Você só pode fechar o jogo no natural)";

// Fills rack slots from 1 onward in the given order. Slot 0 and any unused slots keep their
// default value.
Mao Maos(std::initializer_list<const char*> pedras) {
    Mao mao{};
    int i = 1;
    for (const char* p : pedras) mao[i++] = p;
    return mao;
}

// The human to play: the line opened with "66" upright in box 0 (both ends 6
// at its corner), computer 1 opened it, and the computers hold what the test
// gives them.
class VezDoHumano : public ::testing::Test {
protected:
    // A fixed seed, so anything the computers choose at random repeats from run to run.
    AleatorioVB aleatorio{11};
    // The fake table, built on the seeded random source.
    Mesa m{&aleatorio};

    // Re-run at the top of each table row, so every case starts from the same opened line.
    void SetUp() override {
        m.j.Nomes = {"Ana", "Tavio", "Nerla", "Osmo"};
        for (int16_t q = 0; q <= 3; ++q) m.tabuleiro.MostraJogador(q, m.j.Nomes[q]);
        m.j.TipoJogo = 1;
        m.j.TipoRegra = 1;
        m.j.PontosLimit = 10;
        m.j.FecharSoNoNatural = true;
        m.j.QuemInicia = 1;
        // Not a game's first hand, so the first-hand opening rule is off unless a test turns it
        // on.
        m.j.PrimeiraRodada = false;
        FrentePrimeira(m.j, "66");
        DesenhaPrimeira(m.j, "66");
        // Both ends show 6 once the 6:6 is laid.
        m.j.PontaA = m.j.PontaB = 6;
        Computadores(Maos({"00", "11"}), Maos({"01", "13"}), Maos({"03", "33"}));
        // The setup's own calls, pauses, hook and snapshot are cleared, so a test sees only what
        // its drop causes.
        m.log.clear();
        m.relogio.pausas.clear();
        m.tabuleiro.aoChamar = nullptr;
        fotografado_ = false;
    }
    // Sets the three computer hands and shows their racks, so the board matches the hands.
    void Computadores(const Mao& mac1, const Mao& mac2, const Mao& mac3) {
        m.j.Mac1 = mac1;
        m.j.Mac2 = mac2;
        m.j.Mac3 = mac3;
        m.MostraRacks();
    }
    // Ends A and B showing a and b, their last tiles at the given corners.
    void Pontas(int16_t a, int16_t b, int16_t leftA, int16_t topA, int16_t leftB, int16_t topB) {
        // Every end gets one tile and the same shape string, so a test can place either end
        // freely.
        m.j.PontaA = a;
        m.j.PontaB = b;
        m.j.LeftA = leftA;
        m.j.TopA = topA;
        m.j.LeftB = leftB;
        m.j.TopB = topB;
        m.j.FormaA = m.j.FormaB = "W";
        m.j.QtdLadoA = m.j.QtdLadoB = 1;
    }
    void Solta(int16_t qual, float left, float top, bool reordenou = false) {
        // Remembers where the log stood, so DaSoltura returns only this drop's calls.
        inicio_ = m.log.size();
        sem_janela::Solta(m.j, m.tabuleiro, qual, left, top, reordenou);
    }
    // The calls the last drop made.
    Log DaSoltura() const { return Log(m.log.begin() + static_cast<long>(inicio_), m.log.end()); }
    // The game as it stood when the computers' turns began (or at the end when they did not).
    struct Foto {
        // A default of -1 differs from every count or pip a snapshot can record.
        int16_t PontaA = -1, PontaB = -1, QtdLadoA = -1, QtdLadoB = -1, QtdMesa = -1;
        bool Ocupado = false;
    };
    // The first HabilitaJog(false) copies the ends, counts and busy flag. fotografado_ makes later
    // calls leave the copy alone.
    void FotografaNaVezDosComputadores() {
        m.tabuleiro.aoChamar = [this](const std::string& c) {
            if (c == "HabilitaJog(false)" && !fotografado_) {
                foto_ = {m.j.PontaA, m.j.PontaB, m.j.QtdLadoA, m.j.QtdLadoB, m.j.QtdMesa, m.j.Ocupado};
                fotografado_ = true;
            }
        };
    }
    Foto foto_;
    bool fotografado_ = false;
    // Log size at the start of the last drop.
    size_t inicio_ = 0;
};

// Only the tile's top edge against the area's bottom edge decides: top 7740 is taken and 7755 is
// refused, while left 0, left 11565 and top 0 are all taken. The point (4305, 8010) is the slot's
// home, so releasing there is refused as well.
TEST_F(VezDoHumano, OnlyThePlayAreasBottomEdgeLimitsTheDrop) {
    struct Caso { float left, top; bool aceita; };
    const Caso casos[] = {
        {5000, 7740, true},     // the top edge exactly on the area's bottom edge
        {5000, 7755, false},    // one pixel lower
        {0, 3000, true},        // far left of the area
        {11565, 7740, true},    // far right, as low as it may be
        {5000, 0, true},        // above the area
        {4305, 8010, false},    // pressed and let go without a move: home
    };
    for (const Caso& c : casos) {
        SetUp();
        m.j.Jog = Maos({"26", "00"});
        Solta(1, c.left, c.top);
        // A played tile leaves slot 1, so a changed slot means the drop was taken.
        const bool jogou = m.j.Jog[1] != "26";
        EXPECT_EQ(jogou, c.aceita) << c.left << "," << c.top;
        // The drag hint appears only for a refused drop of a tile that fits.
        EXPECT_EQ(m.Conta(CLIQUE_NA_PEDRA), c.aceita ? 0 : 1) << c.left << "," << c.top;
        // Both ends show 6 at the opening tile's corner: the tie goes to end A,
        // drawn with its 6 toward the line.
        if (c.aceita) {
            EXPECT_EQ(m.j.Mesa[2], "26") << c.left << "," << c.top;
        }
    }
}

// Tile 25 fits end A (2) and end B (5), so the end whose last tile is nearer takes it. In the
// first row both distances are max(1050, 500) = 1050, and the tie goes to A.
TEST_F(VezDoHumano, TheNearerEndTakesATileThatFitsBoth) {
    struct Caso { const char* nome; float left, top; const char* lado; };
    // End A's last tile at (4000, 4575), end B's at (6100, 5575).
    const Caso casos[] = {
        {"as far from both", 5050, 5075, "A"},
        {"nearer B", 5800, 5300, "B"},
        // The larger of the two distances, not the straight line: 1000 from A
        // both ways, 1100 across from B.
        {"larger of across and down", 5000, 5575, "A"},
        // Whole twips, a half to even: 1050.5 and 1049.5 both count 1050.
        {"halves to even", 5050.5f, 5075, "A"},
    };
    for (const Caso& c : casos) {
        SetUp();
        Pontas(2, 5, 4000, 4575, 6100, 5575);
        // A non-zero table count, so the drop is a normal play rather than an opening.
        m.j.QtdMesa = 3;
        // The computers cannot answer either end afterwards, so they pass.
        Computadores(Maos({"00", "11"}), Maos({"01", "13"}), Maos({"03", "33"}));
        m.j.Jog = Maos({"25", "00"});
        FotografaNaVezDosComputadores();
        Solta(1, c.left, c.top);
        // The snapshot exists only if the computers' turns began, which proves the drop was
        // played.
        ASSERT_TRUE(fotografado_) << c.nome;
        const bool emA = std::string(c.lado) == "A";
        EXPECT_EQ(foto_.QtdLadoA, emA ? 2 : 1) << c.nome;
        EXPECT_EQ(foto_.QtdLadoB, emA ? 1 : 2) << c.nome;
        // Playing 25 on A turns its 2 into 5, so both ends show 5. Playing it on B turns its 5
        // into 2, so both show 2.
        EXPECT_EQ(foto_.PontaA, emA ? 5 : 2) << c.nome;
        EXPECT_EQ(foto_.PontaB, emA ? 5 : 2) << c.nome;
        EXPECT_EQ(m.ContaPrefixo("MsgBox("), 0) << c.nome;
    }
}

// Tile 35 fits end A (3) and end B (5). With FecharSoNoNatural on, a drop near A that would close
// there brings up the box and the tile goes to B. With the rule off, or when it is his last tile,
// it stays at A.
TEST_F(VezDoHumano, TheClosingRuleMovesTheTileToTheOtherEnd) {
    struct Caso {
        const char* nome;
        std::initializer_list<const char*> jog;
        bool fecharSoNoNatural;
        float left;          // dropped at end A's tile (4000) or end B's (7000)
        bool caixa;
        const char* lado;
    };
    const Caso casos[] = {
        {"near A, closing there: the box, then B", {"35", "00"}, true, 4000, true, "B"},
        {"near B, the natural end", {"35", "00"}, true, 7000, false, "B"},
        {"the rule off", {"35", "00"}, false, 4000, false, "A"},
        {"his last tile", {"35"}, true, 4000, false, "A"},
    };
    for (const Caso& c : casos) {
        SetUp();
        // Ends 3 (A) and 5 (B); six tiles with a 5 on the table and four with a 3.
        Pontas(3, 5, 4000, 4575, 7000, 4575);
        const char* mesa[] = {"55", "05", "15", "25", "45", "56", "03", "13", "23", "33"};
        // The ten tiles fill Mesa[1] to Mesa[10].
        for (int i = 0; i < 10; ++i) m.j.Mesa[i + 1] = mesa[i];
        m.j.QtdMesa = 10;
        m.j.FecharSoNoNatural = c.fecharSoNoNatural;
        Computadores(Maos({"00", "11"}), Maos({"01", "14"}), Maos({"04", "44"}));
        m.j.Jog = Maos(c.jog);
        int ladoA = -1;
        m.tabuleiro.aoChamar = [&](const std::string& chamada) {
            // Box 11 is the first one after the ten laid here. QtdLadoA read at that moment is 2
            // if end A took the tile and 1 if end B did.
            if (chamada == "MostraCaixaMesa(11)" && ladoA < 0) ladoA = m.j.QtdLadoA;
        };
        Solta(1, c.left, 4575);
        EXPECT_EQ(m.Conta(FECHAR_NO_NATURAL), c.caixa ? 1 : 0) << c.nome;
        EXPECT_EQ(ladoA, std::string(c.lado) == "A" ? 2 : 1) << c.nome;
    }
}

// A refused tile slides back in 15 steps and then shows the rack, hides the moving tile and
// clicks. The message that follows depends on the reason: the drag hint, the pass prompt when
// nothing fits, or Jogada inválida when another tile fits. After reordering, only the pass prompt
// remains.
TEST_F(VezDoHumano, ARefusedDropSlidesBackWithTheReason) {
    struct Caso {
        const char* nome;
        std::initializer_list<const char*> jog;
        float top;
        bool reordenou;
        Log mensagens;
    };
    const Caso casos[] = {
        {"fits, dropped outside", {"26", "13"}, 7755, false, {CLIQUE_NA_PEDRA}},
        {"fits, dropped outside after reordering", {"26", "13"}, 7755, true, {}},
        {"fits nowhere, nothing fits", {"13", "24"}, 5000, false,
         {"mensagem(Clique em 'Passar a vez',0)", "PiscaMensagem()"}},
        {"fits nowhere, dropped outside, nothing fits", {"13"}, 7800, true,
         {"mensagem(Clique em 'Passar a vez',0)", "PiscaMensagem()"}},
        {"fits nowhere, another fits", {"13", "26"}, 5000, false, {"mensagem(Jogada inválida,1200)"}},
        {"fits nowhere, another fits, after reordering", {"13", "26"}, 5000, true, {}},
    };
    for (const Caso& c : casos) {
        SetUp();
        m.j.Jog = Maos(c.jog);
        const Mao antes = m.j.Jog;
        Solta(1, 6000, c.top, c.reordenou);
        Log esperado;
        // Back toward the slot's home, 30 across and 25 down from it.
        float left = 6000, top = c.top;
        // Each step is floored. From 6000 to 4335 is 1665 / 15 = 111 exactly. From top 5000 to
        // 8035 is -3035 / 15 = -202.33, floored to -203, so the tile ends 10 past the target.
        const float passoX = std::floor((6000.0f - (4305 + 30)) / 15), passoY = std::floor((c.top - (8010 + 25)) / 15);
        for (int k = 0; k < 15; ++k) {
            left -= passoX;
            top -= passoY;
            esperado.insert(esperado.end(), {"Bombeia()", "PoeMover(" + fakes::Num(left) + "," + fakes::Num(top) + ")",
                                             "Bombeia()", "Pausa(5)", "Bombeia()"});
        }
        esperado.insert(esperado.end(), {"ExibeJog(1)", "EscondePicMover()", "Toca(clic2.wav)"});
        esperado.insert(esperado.end(), c.mensagens.begin(), c.mensagens.end());
        EXPECT_EQ(DaSoltura(), esperado) << c.nome;
        EXPECT_FALSE(m.j.Ocupado) << c.nome;
        EXPECT_FALSE(m.j.Uninterruptible) << c.nome;
        // Nothing moved: the same rack, the single 6:6 on the table, and both ends 6.
        EXPECT_EQ(m.j.Jog, antes) << c.nome;
        EXPECT_EQ(m.j.QtdMesa, 1) << c.nome;
        EXPECT_EQ(m.j.PontaA + m.j.PontaB, 12) << c.nome;
    }
}

// With an empty table and him to open, a game's first hand under TipoInicio 1, or TipoInicio 2 at
// any time, requires the 6:6. Otherwise any tile opens, with its digits taken as held: 46 leaves A
// at 4 and B at 6.
TEST_F(VezDoHumano, HisOpeningTile) {
    struct Caso {
        const char* nome;
        int16_t tipoInicio;
        bool primeiraRodada;
        const char* pedra;
        bool aceita;
        int16_t pontaA, pontaB;   // as the opening leaves them (or the refusal)
    };
    const Caso casos[] = {
        {"a game's first hand: not the 6:6", 1, true, "46", false, 6, 6},
        {"a game's first hand: the 6:6", 1, true, "66", true, 6, 6},
        {"always the 6:6: not it", 2, false, "46", false, 6, 6},
        {"a later hand, winner opens: any tile, digits as held", 1, false, "46", true, 4, 6},
        {"a later hand in rotation: any tile", 3, false, "64", true, 6, 4},
    };
    for (const Caso& c : casos) {
        SetUp();
        m.j.QtdMesa = 0;
        m.j.QuemInicia = JOGADOR;
        m.j.TipoInicio = c.tipoInicio;
        m.j.PrimeiraRodada = c.primeiraRodada;
        m.j.Jog = Maos({c.pedra, "12", "00"});
        FotografaNaVezDosComputadores();
        Solta(1, 5000, 4000);
        EXPECT_EQ(m.j.Jog[1] != c.pedra, c.aceita) << c.nome;
        if (c.aceita) {
            ASSERT_TRUE(fotografado_) << c.nome;
            EXPECT_EQ(m.j.Mesa[1], c.pedra) << c.nome;
            EXPECT_EQ(foto_.QtdMesa, 1) << c.nome;
            // After the opening both side counts are 0; the first tile counts only in QtdMesa.
            EXPECT_EQ(foto_.QtdLadoA + foto_.QtdLadoB, 0) << c.nome;
            EXPECT_EQ(foto_.PontaA, c.pontaA) << c.nome;
            EXPECT_EQ(foto_.PontaB, c.pontaB) << c.nome;
            continue;
        }
        // Back home exactly toward the slot's corner, and the reason.
        const Log cauda(m.log.end() - 6, m.log.end());
        EXPECT_EQ(cauda, (Log{"Pausa(5)", "Bombeia()", "ExibeJog(1)", "EscondePicMover()", "Toca(clic2.wav)",
                              "mensagem(Você deve jogar o 6:6,1200)"}))
            << c.nome;
        // The refused opening slides toward the home corner (4305, 8010). 695 / 15 = 46.33 floors
        // to 46, and -4010 / 15 = -267.33 floors to -268, so the last move lands at (4310, 8020).
        EXPECT_EQ(m.Conta("PoeMover(" + fakes::Num(5000 - 15 * std::floor(695.0f / 15)) + "," +
                          fakes::Num(4000 - 15 * std::floor(-4010.0f / 15)) + ")"),
                  1)
            << c.nome;
        EXPECT_EQ(m.j.PontaA, c.pontaA) << c.nome;
        EXPECT_EQ(m.j.PontaB, c.pontaB) << c.nome;
        EXPECT_FALSE(m.j.Ocupado) << c.nome;
        EXPECT_EQ(m.j.QtdMesa, 0) << c.nome;
    }
}

// A play first clears the message line. The computers then move 1, 2, 3 clockwise or 3, 2, 1
// anticlockwise.
TEST_F(VezDoHumano, APlayClearsTheLineAndTheComputersFollowInTheDirection) {
    for (bool horario : {true, false}) {
        SetUp();
        m.j.SentidoHorario = horario;
        m.j.Jog = Maos({"26", "00"});
        // Every computer answers the 2 or the 6.
        Computadores(Maos({"16", "11"}), Maos({"23", "12"}), Maos({"46", "13"}));
        std::vector<bool> ocupado;
        m.tabuleiro.aoChamar = [&](const std::string& c) {
            if (c == "HabilitaJog(false)") ocupado.push_back(m.j.Ocupado);
        };
        Solta(1, 5000, 4000);
        const Log feitas = DaSoltura();
        EXPECT_EQ(feitas.front(), "ApagaMensagem()");
        EXPECT_EQ(fakes::Vezes(feitas, m.j), horario ? (std::vector<int>{1, 2, 3}) : (std::vector<int>{3, 2, 1}));
        // His rack stays locked through the computers' turns and is given back after.
        EXPECT_EQ(ocupado, (std::vector<bool>{true, true, true}));
        // The rack is enabled only once, after the last computer.
        EXPECT_EQ(std::count(feitas.begin(), feitas.end(), "HabilitaJog(true)"), 1);
        EXPECT_FALSE(m.j.Ocupado);
        EXPECT_FALSE(m.j.Uninterruptible);
    }
}

// Every pump during the drop, and during whatever follows it, calls NovoJogoPeloMenu. None of
// these calls opens the new-game screen, and the first call after the drop returns does.
TEST_F(VezDoHumano, NewGameDoesNothingFromTheDropUntilHeMayActAgain) {
    struct Caso { const char* nome; std::initializer_list<const char*> jog; float top; };
    const Caso casos[] = {
        {"a play and the computers' turns", {"26", "00"}, 4000},
        {"a refused drop", {"26", "00"}, 7800},
        {"his last tile: the hand ends and the next deal waits for his pick", {"26"}, 4000},
    };
    for (const Caso& c : casos) {
        SetUp();
        m.j.Jog = Maos(c.jog);
        int tentativas = 0;
        m.relogio.aoBombear = [&] {
            ++tentativas;
            NovoJogoPeloMenu(m.j);
        };
        Solta(1, 5000, c.top);
        m.relogio.aoBombear = nullptr;
        // More than ten attempts show the label was tried throughout the animation, not just once.
        EXPECT_GT(tentativas, 10) << c.nome;
        EXPECT_EQ(m.ContaPrefixo("MostraNovoJogo"), 0) << c.nome;
        EXPECT_FALSE(m.j.Uninterruptible) << c.nome;
        // Once he may act again, the label works.
        NovoJogoPeloMenu(m.j);
        EXPECT_EQ(m.ContaPrefixo("MostraNovoJogo"), 1) << c.nome;
    }
}

// His pass plays clic3, hides the moving tile and Passar a vez, clears the message and locks the
// rack. NaoTem[0] gains both ends, A then B: "01" with ends 6 and 5 becomes "0165".
TEST_F(VezDoHumano, HisPass) {
    for (bool horario : {true, false}) {
        SetUp();
        m.j.SentidoHorario = horario;
        m.j.Jog = Maos({"13", "24"});
        m.j.PontaA = 6;
        m.j.PontaB = 5;
        m.j.NaoTem[0] = "01";
        m.j.QtdPasses = 1;
        m.tabuleiro.MostraPassarVez(true);
        m.log.clear();
        std::string naoTem;
        m.tabuleiro.aoChamar = [&](const std::string& c) {
            if (c == "HabilitaJog(false)" && naoTem.empty()) naoTem = m.j.NaoTem[0];
        };
        JogadorPassa(m.j);
        EXPECT_EQ(Log(m.log.begin(), m.log.begin() + 5),
                  (Log{"Toca(clic3.wav)", "EscondePicMover()", "MostraPassarVez(false)", "mensagem(,0)",
                       "HabilitaJog(false)"}));
        EXPECT_EQ(naoTem, "0165");
        // The computers move next: 1 clockwise, 3 anticlockwise (here each passes).
        const std::string primeiro = "mensagem(" + m.j.Nomes[horario ? 1 : 3] + " passou!,900)";
        // The ninth logged call is the first computer's pass message.
        EXPECT_EQ(m.log[8], primeiro) << horario;
    }
}

TEST_F(VezDoHumano, APassClickedWhileARefusedTileSlidesBackDoesNothing) {
    // None of his tiles fits: "Passar a vez" shows, and he drops a tile anyway.
    m.j.Jog = Maos({"13", "24"});
    m.tabuleiro.MostraPassarVez(true);
    int cliques = 0;
    // Each pump during the slide back clicks Passar a vez.
    m.relogio.aoBombear = [&] {
        ++cliques;
        JogadorPassa(m.j);
    };
    Solta(1, 5000, 4000);
    m.relogio.aoBombear = nullptr;
    EXPECT_GT(cliques, 0);
    // None of those clicks counted as a pass or locked the rack, and the label stayed shown.
    EXPECT_EQ(m.j.QtdPasses, 0);
    EXPECT_EQ(m.ContaPrefixo("HabilitaJog(false)"), 0);
    EXPECT_TRUE(m.tabuleiro.passarVez);
    // Once the tile is back the label works.
    JogadorPassa(m.j);
    EXPECT_FALSE(m.tabuleiro.passarVez);
    EXPECT_GE(m.ContaPrefixo("HabilitaJog(false)"), 1);
}

// With three passes already, his pass makes four and the hand ends at once. The computers' tiles
// are shown and one box appears, with no computer turn, no lifted tile and no pass messages.
TEST_F(VezDoHumano, HisFourthPassInARowEndsTheHand) {
    m.j.Jog = Maos({"13", "24"});
    m.j.QtdPasses = 3;
    JogadorPassa(m.j);
    EXPECT_EQ(m.Conta("MostraPedrasMac()"), 1);
    EXPECT_EQ(m.ContaPrefixo("MsgBox("), 1);
    EXPECT_EQ(m.ContaPrefixo("LevantaMac("), 0);
    EXPECT_EQ(m.ContaPrefixo("HabilitaJog(false)"), 0);
    for (int quem = 1; quem <= 3; ++quem) EXPECT_EQ(m.Conta("mensagem(" + m.j.Nomes[quem] + " passou!,900)"), 0);
}

TEST_F(VezDoHumano, NoTileInTheSlotGivesTheRackBack) {
    m.j.Jog = Maos({"26"});
    // Slots 2, 0 and 8 hold no tile and -1 is outside the rack. Each drop leaves the rack enabled
    // and the table unchanged.
    for (int16_t qual : {2, 0, 8, -1}) {
        Solta(qual, 5000, 4000);
        EXPECT_FALSE(m.j.Ocupado) << qual;
        EXPECT_EQ(m.j.QtdMesa, 1) << qual;
        EXPECT_EQ(m.j.Jog[1], "26") << qual;
    }
}

// DeslizaDeVolta takes Veloc steps, each of floor((target - start) / Veloc). The pump hook raises
// Veloc to 25 at the first step, yet the move and pause counts still match the starting Veloc, so
// the speed is read once.
TEST(DeslizaDeVolta, WholeStepsTowardTheTargetReadingTheSpeedOnce) {
    struct Caso { int16_t veloc; float de, para, fim; };
    const Caso casos[] = {
        {15, 6000, 5325, 5325},   // 675 / 15 = 45 exactly
        {15, 5000, 5325, 5330},   // -21.67 steps to -22: past the target by 5
        {5, 6000, 5325, 5325},
        {4, 6003, 5325, 5327},    // 169.5 to 169 per step: short by 2
    };
    for (const Caso& c : casos) {
        Mesa m;
        m.j.Veloc = c.veloc;
        m.tabuleiro.mover.left = c.de;
        m.tabuleiro.mover.top = c.de;
        // The options window may change the speed inside a pump.
        m.relogio.aoBombear = [&] { m.j.Veloc = 25; };
        DeslizaDeVolta(m.j, c.para, c.para);
        EXPECT_EQ(m.ContaPrefixo("PoeMover("), c.veloc) << c.veloc;
        EXPECT_EQ(m.Conta("Pausa(5)"), c.veloc) << c.veloc;
        EXPECT_EQ(m.tabuleiro.mover.left, c.fim) << c.veloc << " " << c.de;
        EXPECT_EQ(m.tabuleiro.mover.top, c.fim) << c.veloc << " " << c.de;
    }
}

}  // namespace
