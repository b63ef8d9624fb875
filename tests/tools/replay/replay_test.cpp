// The hand runner against the rules of play, worked out here on their own: who
// opens, what may be laid and where, when a hand ends, its points, its message
// and the state the next deal starts from. The runner calls the game's code;
// nothing below does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "json.h"
#include "replay.h"

namespace {

using json::Valor;

// One deal in the shape the runner reads it; Linha writes every field under its own name. The
// hands stay empty codes until Fixo or Maos fills them, so a Deal must get its hands before it is
// written.
struct Deal {
    int TipoJogo = 1, TipoRegra = 1, TipoInicio = 1, PontosLimit = 4;
    bool SentidoHorario = true, FecharSoNoNatural = true;
    std::array<std::array<std::string, 7>, 4> maos;
    // 5 means no opener is set: Abridor then gives the hand to whoever holds the 6:6. The runner
    // accepts only 0 to 3 or 5 here.
    int QuemInicia = 5;
    // The runner rejects true unless QuemInicia is 5.
    bool PrimeiraRodada = true;
    // The rotation seat, used by Abridor only under TipoInicio 3.
    int ProximoInicio = 0;
    // Scores per seat; in a pair game DealAleatorio gives seats 2 and 3 the scores of their
    // partners 0 and 1.
    std::array<int, 4> Placar{};
    std::array<std::string, 4> Nomes{"Jogador", "Tavio", "Nerla", "Osmo"};
};

// Writes the members in a fixed order: rules, hands, QuemInicia, PrimeiraRodada, ProximoInicio,
// Placar, Nomes. LinesThatAreNotDealsGiveTheirReason edits this exact text by searching for pieces
// such as "\"TipoJogo\": 1" and ", \"FecharSoNoNatural\": true", so that test depends on this
// order and on the writer's spacing.
std::string Linha(const Deal& d) {
    json::Escritor w;
    w.AbreObjeto().Nome("rules").AbreObjeto();
    w.Nome("TipoJogo").Inteiro(d.TipoJogo).Nome("TipoRegra").Inteiro(d.TipoRegra);
    w.Nome("TipoInicio").Inteiro(d.TipoInicio).Nome("PontosLimit").Inteiro(d.PontosLimit);
    w.Nome("SentidoHorario").Booleano(d.SentidoHorario).Nome("FecharSoNoNatural").Booleano(d.FecharSoNoNatural);
    w.FechaObjeto().Nome("hands").AbreLista();
    for (const auto& mao : d.maos) {
        w.AbreLista();
        for (const auto& p : mao) w.Texto(p);
        w.FechaLista();
    }
    w.FechaLista().Nome("QuemInicia").Inteiro(d.QuemInicia).Nome("PrimeiraRodada").Booleano(d.PrimeiraRodada);
    w.Nome("ProximoInicio").Inteiro(d.ProximoInicio).Nome("Placar").AbreLista();
    for (int p : d.Placar) w.Inteiro(p);
    w.FechaLista().Nome("Nomes").AbreLista();
    for (const auto& n : d.Nomes) w.Texto(n);
    w.FechaLista().FechaObjeto();
    return w.Resultado();
}

// A parse failure is recorded but not fatal. The empty Valor returned then lacks every member, so
// the M lookups that follow report the gap instead of crashing.
Valor Le(const std::string& texto) {
    std::string erro;
    auto v = json::Le(texto, erro);
    EXPECT_TRUE(v) << erro << "\n" << texto;
    return v ? *v : Valor{};
}

// The static null value lets a missing member still yield a reference, so a check reads as a
// failed expectation rather than a dangling access.
const Valor& M(const Valor& v, const char* nome) {
    static const Valor nulo;
    const Valor* m = v.Membro(nome);
    EXPECT_TRUE(m) << "no member " << nome;
    return m ? *m : nulo;
}

// -99999 is returned for anything that is not a whole number; no seat, score or slot equals it, so
// the comparison that follows fails visibly.
int I(const Valor& v) { return v.inteiro ? static_cast<int>(*v.inteiro) : -99999; }
std::vector<int> Is(const Valor& v) {
    std::vector<int> r;
    for (const auto& x : v.lista) r.push_back(I(x));
    return r;
}
// Turns a fixed array into a vector so it compares directly with what Is reads from the output.
std::vector<int> Vetor(const std::array<int, 4>& a) { return {a.begin(), a.end()}; }

// ---- the set and its tiles ----

std::vector<std::string> Conjunto() {
    // Makes the 28 tiles, 7+6+...+1, each with its lower half first: "03" is made but never "30".
    std::vector<std::string> c;
    for (char a = '0'; a <= '6'; ++a)
        for (char b = a; b <= '6'; ++b) c.push_back({a, b});
    return c;
}
int Dig(char c) { return c - '0'; }
bool Dobre(const std::string& t) { return t[0] == t[1]; }
// True when either half shows n, so "35" matches both 3 and 5.
bool Tem(const std::string& t, int n) { return Dig(t[0]) == n || Dig(t[1]) == n; }
// Sum of both halves: "35" gives 8, the count a blocked hand is scored by.
int Pintas(const std::string& t) { return Dig(t[0]) + Dig(t[1]); }
// Puts the lower half first, "53" becomes "35", so a tile compares equal however it is turned.
std::string Normal(std::string t) {
    if (t[0] > t[1]) std::swap(t[0], t[1]);
    return t;
}
// Clockwise adds one seat; anticlockwise adds three mod 4, which steps back one: from seat 0 it
// gives 3.
int Seguinte(int s, bool horario) { return horario ? (s + 1) % 4 : (s + 3) % 4; }

// Shuffled hands with halves either way round, fixed by the seed.
std::array<std::array<std::string, 7>, 4> Maos(std::mt19937& rng) {
    // The whole set is shuffled, then dealt in order: tile i goes to seat i/7, slot i%7. Tile 9,
    // for example, lands in seat 1, slot 2.
    std::vector<std::string> c = Conjunto();
    std::shuffle(c.begin(), c.end(), rng);
    std::array<std::array<std::string, 7>, 4> m;
    for (size_t i = 0; i < 28; ++i) {
        // Each tile is turned with even odds, so the runner meets both ways round of every code.
        if (rng() % 2) std::swap(c[i][0], c[i][1]);
        m[i / 7][i % 7] = c[i];
    }
    return m;
}

// Counts the doubles in one hand.
int Buchas(const std::array<std::string, 7>& mao) {
    return static_cast<int>(std::count_if(mao.begin(), mao.end(), Dobre));
}
// A deal is redone when any hand holds five doubles or more. Only seven doubles exist, so at most
// one seat can ever reach five.
bool Redistribui(const Deal& d) {
    return std::any_of(d.maos.begin(), d.maos.end(), [](const auto& m) { return Buchas(m) > 4; });
}

// Draws every value inside the ranges the runner accepts, so no random deal is rejected as an
// error.
Deal DealAleatorio(std::mt19937& rng) {
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    Deal d;
    d.TipoJogo = entre(1, 2);
    d.TipoRegra = entre(1, 2);
    d.TipoInicio = entre(1, 3);
    // Rule 1 plays to a few points and rule 2 to pip totals, hence the two ranges.
    d.PontosLimit = d.TipoRegra == 1 ? entre(4, 10) : entre(50, 250);
    d.SentidoHorario = entre(0, 1);
    d.FecharSoNoNatural = entre(0, 1);
    d.maos = Maos(rng);
    // Picks uniformly among the five allowed values 0, 1, 2, 3 and 5.
    d.QuemInicia = std::array<int, 5>{0, 1, 2, 3, 5}[static_cast<size_t>(entre(0, 4))];
    // PrimeiraRodada can be true only with QuemInicia 5; otherwise the runner rejects the line.
    d.PrimeiraRodada = d.QuemInicia == 5 && entre(0, 1);
    d.ProximoInicio = entre(0, 3);
    for (size_t q = 0; q < 4; ++q)
        d.Placar[q] = d.TipoJogo == 2 && q >= 2 ? d.Placar[q - 2] : entre(0, d.PontosLimit - 1);
    return d;
}

// ---- the rules, worked out on their own ----

struct Abertura {
    // The seat expected to open the hand.
    int quem;
    // Whether the opening tile must be the 6:6, which the runner then lays without a score.
    bool exige66;
    // The rotation seat the next hand is expected to carry.
    int proximoInicio;
};

// "66" reads the same either way round, so a plain string match finds its holder even in hands
// with turned halves.
Abertura Abridor(const Deal& d) {
    int dono66 = 0;
    for (int s = 0; s < 4; ++s)
        for (const auto& p : d.maos[s])
            if (p == "66") dono66 = s;
    // The picker of the 6:6 opens a first hand or a tied one, and any hand under rule 2.
    Abertura a{d.QuemInicia == 5 || d.TipoInicio == 2 ? dono66 : d.QuemInicia,
               d.PrimeiraRodada || d.TipoInicio == 2, d.ProximoInicio};
    // Under rule 3, any hand after the first opens from the rotation seat, whatever QuemInicia
    // says, and every hand moves the rotation one seat past its opener. Example: not a first hand,
    // ProximoInicio 2, clockwise: seat 2 opens with any tile and the next rotation seat is 3.
    // Under rules 1 and 2, ProximoInicio passes through unchanged.
    if (d.TipoInicio == 3) {
        if (!d.PrimeiraRodada) a.quem = d.ProximoInicio;
        a.proximoInicio = Seguinte(a.quem, d.SentidoHorario);
    }
    return a;
}

// seat % 2 picks the pair: seat 3 gives the names of seats 1 and 3, joined by " e ".
std::string Dupla(const Deal& d, int seat) {
    const size_t a = static_cast<size_t>(seat % 2);
    return d.Nomes[a] + " e " + d.Nomes[a + 2];
}

// Checks one hand's output line against the rules; returns the state the next
// deal starts from as the output gives it.
void ConfereMao(const Deal& d, const Valor& out) {
    // Prints the input line with any failure below, so a failing random deal can be rerun by hand.
    SCOPED_TRACE(Linha(d));
    ASSERT_EQ(out.Membro("error"), nullptr) << M(out, "error").texto;

    // For a redeal only the message and the flag are checked; nothing is played.
    for (int s = 0; s < 4; ++s) {
        if (Buchas(d.maos[s]) <= 4) continue;
        EXPECT_TRUE(M(out, "redeal").booleano);
        EXPECT_EQ(M(out, "message").texto, d.Nomes[s] + " pegou " + std::to_string(Buchas(d.maos[s])) +
                                               " buchas\r\n\r\nSerá feita uma nova distribuição");
        return;
    }
    ASSERT_FALSE(M(out, "redeal").booleano);

    const Abertura ab = Abridor(d);
    EXPECT_EQ(I(M(out, "opener")), ab.quem);

    // The copies keep slot order. The output's slot is a 1-based index into the tiles the player
    // still holds, and erasing a played tile shifts the later slots down as the runner's own do.
    std::array<std::vector<std::string>, 4> maos;
    for (size_t s = 0; s < 4; ++s) maos[s].assign(d.maos[s].begin(), d.maos[s].end());
    std::vector<std::string> mesa;
    // vez is the seat to move; pa and pb are the numbers on ends A and B, -1 before the opening;
    // passes counts passes in a row. dirA and dirB hold each end's last direction and start at the
    // first entry of that end's turn order below.
    int vez = ab.quem, pa = -1, pb = -1, passes = 0, dirA = 4, dirB = 2;
    // The two ends before the latest lay followed by the tile laid, for example "3535"; the kind
    // of going out is read from it.
    std::string ultima;
    const auto& lances = M(out, "moves").lista;
    ASSERT_FALSE(lances.empty());
    bool bateu = false;
    for (size_t i = 0; i < lances.size(); ++i) {
        const Valor& l = lances[i];
        SCOPED_TRACE("move " + std::to_string(i));
        ASSERT_EQ(I(M(l, "seat")), vez);
        auto& mao = maos[static_cast<size_t>(vez)];
        // Whether the mover holds a tile matching either open end; never true for the opening,
        // when there are no ends yet.
        const bool cabeAlguma =
            i > 0 && std::any_of(mao.begin(), mao.end(), [&](const auto& p) { return Tem(p, pa) || Tem(p, pb); });
        // A pass is allowed only after the opening and only when no held tile fits.
        if (l.Membro("pass")) {
            ASSERT_GT(i, 0u);
            EXPECT_FALSE(cabeAlguma) << "a pass while holding a tile that fits";
            ++passes;
        } else {
            const int slot = I(M(l, "slot"));
            ASSERT_TRUE(slot >= 1 && slot <= static_cast<int>(mao.size()));
            // The tile as dealt. The output's "tile" may show it turned, which is why the later
            // checks compare through Normal.
            const std::string held = mao[static_cast<size_t>(slot - 1)];
            const std::string tile = M(l, "tile").texto;
            const std::string lado = M(l, "end").texto;
            // The opening goes to the layout's fixed start, box 0, with no end or direction; it
            // stands upright only when it is a double.
            if (i == 0) {
                EXPECT_EQ(tile, held);
                EXPECT_EQ(lado, "");
                EXPECT_EQ(I(M(l, "box")), 0);
                EXPECT_EQ(I(M(l, "left")), 5835);
                EXPECT_EQ(I(M(l, "top")), 4575);
                EXPECT_EQ(M(l, "vertical").booleano, Dobre(held));
                EXPECT_EQ(M(l, "dir").tipo, Valor::Tipo::Nulo);
                // Any opening is scored 1 to 8, except the required 6:6, which has no score.
                if (ab.exige66) {
                    EXPECT_EQ(held, "66");
                    EXPECT_EQ(M(l, "score").tipo, Valor::Tipo::Nulo);
                } else {
                    EXPECT_TRUE(I(M(l, "score")) >= 1 && I(M(l, "score")) <= 8);
                }
                pa = Dig(held[0]);
                pb = Dig(held[1]);
            } else {
                // E is the number on the chosen end; O is the other half of the tile and becomes
                // that end's new number. With end A at 5 and "53" laid there, end A becomes 3; for
                // a double, O equals E.
                ASSERT_TRUE(lado == "A" || lado == "B");
                const int E = lado == "A" ? pa : pb;
                ASSERT_TRUE(Tem(held, E)) << held << " laid on " << E;
                const int O = Dig(held[0]) == E ? Dig(held[1]) : Dig(held[0]);
                EXPECT_EQ(Normal(tile), Normal(held));
                // The opening is box 0 and mesa already holds it, so the first tile after it is
                // box 2 and each later box is one more.
                EXPECT_EQ(I(M(l, "box")), static_cast<int>(mesa.size()) + 1);
                // Each end turns at most twice, always the same way round.
                const int dir = I(M(l, "dir"));
                int& anterior = lado == "A" ? dirA : dirB;
                const std::vector<int> ordem = lado == "A" ? std::vector<int>{4, 1, 2} : std::vector<int>{2, 3, 4};
                const auto antes = std::find(ordem.begin(), ordem.end(), anterior) - ordem.begin();
                const auto depois = std::find(ordem.begin(), ordem.end(), dir) - ordem.begin();
                EXPECT_TRUE(depois == antes || depois == antes + 1) << anterior << " -> " << dir;
                anterior = dir;
                // The half matching the end faces the line.
                if (!Dobre(held)) {
                    EXPECT_EQ(Dig(dir == 1 || dir == 4 ? tile[1] : tile[0]), E) << tile << " dir " << dir;
                }
                // Laid lengthwise or across as the line and the doubles go: a
                // vertical box runs up or down, or is a double across a level line.
                EXPECT_EQ(M(l, "vertical").booleano, (dir == 1 || dir == 3) != Dobre(held)) << tile << " dir " << dir;
                // A lá e lô is a non-double that matches both ends while they differ: "35" laid on
                // ends 3 and 5. It always scores 1, and any other lay scores 2 to 15.
                const bool laELo = pa != pb && Tem(held, pa) && Tem(held, pb);
                const int score = I(M(l, "score"));
                if (laELo) {
                    EXPECT_EQ(score, 1);
                    // Never a needless closing while other tiles are left.
                    const auto com = [&](int n) { return std::count_if(mesa.begin(), mesa.end(), [&](const auto& p) { return Tem(p, n); }); };
                    // Each number shows on seven tiles of the set, so com(O) >= 6 means this lay
                    // puts the last tile showing O on the table. With FecharSoNoNatural on and
                    // tiles still held, that is flagged whenever E has fewer than six down.
                    if (d.FecharSoNoNatural && mao.size() > 1) {
                        EXPECT_FALSE(com(O) >= 6 && com(E) < 6) << held;
                    }
                } else {
                    EXPECT_TRUE(score >= 2 && score <= 15) << score;
                }
                // Recorded before the end is replaced, so the batida check sees the ends the last
                // tile was laid against.
                ultima = std::to_string(pa) + std::to_string(pb) + held;
                (lado == "A" ? pa : pb) = O;
            }
            EXPECT_EQ(Is(M(l, "ends_after")), (std::vector<int>{pa, pb}));
            mesa.push_back(held);
            mao.erase(mao.begin() + slot - 1);
            passes = 0;
        }
        // A lay resets passes, so only four passes in a row end a blocked hand. vez advances only
        // before a later move, so after the loop it is the seat that went out or the fourth to
        // pass.
        bateu = mao.empty();
        const bool ultimo = i + 1 == lances.size();
        ASSERT_EQ(bateu || passes == 4, ultimo) << "the hand must end exactly when a player goes out or four pass";
        if (!ultimo) vez = Seguinte(vez, d.SentidoHorario);
    }

    // ---- the hand's end ----
    const Valor& r = M(out, "result");
    // ganhos are the points each seat gains this hand; totais are the pips left in each hand.
    std::array<int, 4> ganhos{}, totais{};
    for (size_t s = 0; s < 4; ++s)
        for (const auto& p : maos[s]) totais[s] += Pintas(p);
    // Gives the same points to both partners: seat 1 fills entries 1 and 3.
    const auto daDupla = [&](int seat, int pontos) {
        ganhos[static_cast<size_t>(seat % 2)] = ganhos[static_cast<size_t>(seat % 2 + 2)] = pontos;
    };
    std::string mensagem;
    // Stays 5 on a tie, so the next hand goes to the holder of the 6:6.
    int quemInicia = 5;
    const std::string nome = d.Nomes[static_cast<size_t>(vez)];
    if (bateu) {
        EXPECT_EQ(M(r, "kind").texto, "out");
        EXPECT_EQ(I(M(r, "seat_or_team")), vez);
        EXPECT_EQ(M(r, "UltimaJogada").texto, ultima);
        quemInicia = vez;
        int pontos = 0;
        std::string tipo;
        // Worked from ultima: a double on two equal ends ("2222") is Cruzada, worth 4. Any other
        // double is Carroção, worth 2. A non-double matching both differing ends ("3535") is lá e
        // lô, worth 2. Anything else is Simples, worth 1.
        if (d.TipoRegra == 1) {
            const bool pontasIguais = ultima[0] == ultima[1];
            const std::string pedra = ultima.substr(2);
            if (Dobre(pedra)) {
                pontos = pontasIguais ? 4 : 2;
                tipo = pontasIguais ? "Batida Cruzada" : "Batida Carroção";
            } else if (!pontasIguais && ultima.substr(0, 2).find(pedra[0]) != std::string::npos &&
                       ultima.substr(0, 2).find(pedra[1]) != std::string::npos) {
                pontos = 2;
                tipo = "Batida Lá e Lô";
            } else {
                pontos = 1;
                tipo = "Batida Simples";
            }
            EXPECT_EQ(M(r, "batida").texto, tipo);
        } else {
            EXPECT_EQ(r.Membro("batida"), nullptr);
            for (int s = 0; s < 4; ++s)
                if (d.TipoJogo == 1 ? s != vez : s % 2 != vez % 2) pontos += totais[static_cast<size_t>(s)];
            tipo = "Batida Simples";   // rule 2 always takes the short form
        }
        const std::string p = std::to_string(pontos);
        // The kind is named in the message only when it is not Simples, and each game type words
        // that differently.
        if (d.TipoJogo == 1) {
            ganhos[static_cast<size_t>(vez)] = pontos;
            mensagem = tipo == "Batida Simples" ? nome + " bateu.\r\rVai ganhar " + p + " pts"
                                                : nome + " bateu.\r\r" + tipo + "   |   vai ganhar " + p + " pts";
        } else {
            daDupla(vez, pontos);
            mensagem = (tipo == "Batida Simples" ? nome + " bateu.\r\r" : nome + " bateu.  (" + tipo + ")\r\r") +
                       "A dupla '" + Dupla(d, vez) + "'  vai ganhar " + p + " pts";
        }
    } else {
        // With players alone, only a single lowest total wins: 1 point under rule 1, or the sum of
        // the other totals under rule 2. Totals 4, 9, 12, 6 give seat 0 the hand and 27 points. A
        // shared lowest total is a tie with no points.
        EXPECT_EQ(M(r, "kind").texto, "blocked");
        EXPECT_EQ(Is(M(r, "totals")), Vetor(totais));
        const int menor = *std::min_element(totais.begin(), totais.end());
        const int marcados = static_cast<int>(std::count(totais.begin(), totais.end(), menor));
        const char* const EMPATE = "Houve empate na contegem de pontos";
        if (d.TipoJogo == 1) {
            if (marcados == 1) {
                const int w = static_cast<int>(std::find(totais.begin(), totais.end(), menor) - totais.begin());
                const int pontos = d.TipoRegra == 1 ? 1 : std::accumulate(totais.begin(), totais.end(), 0) - menor;
                ganhos[static_cast<size_t>(w)] = pontos;
                mensagem = d.Nomes[static_cast<size_t>(w)] + " ganhou esta mão na contagem de pontos\r\n\r\n" +
                           (d.TipoRegra == 1 ? "Vai ganhar 1(um) ponto" : "Vai ganhar " + std::to_string(pontos) + " pontos");
                quemInicia = w;
                EXPECT_EQ(I(M(r, "seat_or_team")), w);
            } else {
                mensagem = EMPATE;
                EXPECT_EQ(M(r, "seat_or_team").tipo, Valor::Tipo::Nulo);
            }
        } else {
            // The pair with the lower combined total wins. Under rule 2 it gains the larger pair
            // total, not the sum: 10 against 15 gives pair 0 15 points. Equal pair totals are a
            // tie.
            const int t0 = totais[0] + totais[2], t1 = totais[1] + totais[3];
            if (t0 == t1) {
                mensagem = EMPATE;
                EXPECT_EQ(M(r, "seat_or_team").tipo, Valor::Tipo::Nulo);
            } else {
                const int w = t0 < t1 ? 0 : 1;
                const int pontos = d.TipoRegra == 1 ? 1 : std::max(t0, t1);
                daDupla(w, pontos);
                mensagem = "A dupla '" + Dupla(d, w) + "' ganhou esta mão na contagem de pontos\r\n\r\nA dupla ganhará " +
                           std::to_string(pontos) + " pontos";
                // The lowest single total opens, the highest seat among equals, whichever pair won.
                for (int s = 0; s < 4; ++s)
                    if (totais[static_cast<size_t>(s)] == menor) quemInicia = s;
                EXPECT_EQ(Is(M(r, "seat_or_team")), (std::vector<int>{w, w + 2}));
            }
        }
    }
    EXPECT_EQ(M(r, "message").texto, mensagem);
    EXPECT_EQ(Is(M(r, "points")), Vetor(ganhos));
    EXPECT_EQ(I(M(r, "QuemInicia")), quemInicia);
    // The carried scores plus this hand's points; this is what the next state is checked against.
    std::array<int, 4> placar{};
    for (size_t q = 0; q < 4; ++q) placar[q] = d.Placar[q] + ganhos[q];
    EXPECT_EQ(Is(M(r, "Placar")), Vetor(placar));
    // Each seat's unplayed tiles, in slot order and as dealt.
    const auto& restantes = M(r, "hands_left").lista;
    ASSERT_EQ(restantes.size(), 4u);
    for (size_t s = 0; s < 4; ++s) {
        std::vector<std::string> v;
        for (const auto& p : restantes[s].lista) v.push_back(p.texto);
        EXPECT_EQ(v, maos[s]) << "seat " << s;
    }
    EXPECT_EQ(I(M(r, "ProximoInicio")), ab.proximoInicio);

    // The highest score at or above the limit wins, the lowest seat among equals.
    std::array<int, 4> ordem{0, 1, 2, 3};
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return placar[a] > placar[b]; });
    const bool fim = placar[static_cast<size_t>(ordem[0])] >= d.PontosLimit;
    EXPECT_EQ(M(r, "game_over").booleano, fim);
    const Valor& next = M(r, "next");
    if (fim) {
        const Valor& e = M(r, "endgame");
        const int w = ordem[0];
        const std::string p = std::to_string(placar[static_cast<size_t>(w)]);
        EXPECT_EQ(I(M(e, "winner")), w);
        EXPECT_EQ(M(e, "line").texto, d.TipoJogo == 1 ? "O vencedor foi " + d.Nomes[static_cast<size_t>(w)] + " com " + p + " pts"
                                                       : "Vitória de " + Dupla(d, w) + " com " + p + " pts");
        // One row per seat, highest score first, holding the name and "N pts".
        const auto& linhas = M(e, "rows").lista;
        ASSERT_EQ(linhas.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            const size_t s = static_cast<size_t>(ordem[k]);
            EXPECT_EQ(linhas[k].lista.at(0).texto, d.Nomes[s]);
            EXPECT_EQ(linhas[k].lista.at(1).texto, std::to_string(placar[s]) + " pts");
        }
        // A new game: no opener, a first hand, the scores cleared, the rotation kept.
        EXPECT_EQ(I(M(next, "QuemInicia")), 5);
        EXPECT_TRUE(M(next, "PrimeiraRodada").booleano);
        EXPECT_EQ(Is(M(next, "Placar")), (std::vector<int>{0, 0, 0, 0}));
    } else {
        EXPECT_EQ(r.Membro("endgame"), nullptr);
        EXPECT_EQ(I(M(next, "QuemInicia")), quemInicia);
        EXPECT_FALSE(M(next, "PrimeiraRodada").booleano);
        EXPECT_EQ(Is(M(next, "Placar")), Vetor(placar));
    }
    EXPECT_EQ(I(M(next, "ProximoInicio")), ab.proximoInicio);
}

// Sends one deal through the runner and parses the answer.
Valor Joga(const Deal& d) { return Le(replay::Joga(Linha(d))); }

// ---- tests ----

// A deal with the 6:6 in seat 1 and no hand of five doubles.
Deal Fixo() {
    Deal d;
    d.maos = {{{"01", "02", "13", "24", "35", "45", "03"},
               {"66", "12", "23", "34", "46", "56", "05"},
               {"00", "11", "22", "14", "25", "36", "06"},
               {"33", "44", "55", "04", "15", "26", "16"}}};
    return d;
}

TEST(Replay, AHandOfFiveDoublesOrMoreIsDealtAgain) {
    // Seat 2 holds five doubles, then seat 0 (named by his own name) seven.
    Deal cinco = Fixo();
    cinco.maos[2] = {"00", "11", "22", "14", "33", "44", "06"};
    cinco.maos[3] = {"25", "36", "55", "04", "15", "26", "16"};
    Valor v = Joga(cinco);
    EXPECT_TRUE(M(v, "redeal").booleano);
    EXPECT_EQ(M(v, "message").texto, "Nerla pegou 5 buchas\r\n\r\nSerá feita uma nova distribuição");

    Deal sete = Fixo();
    // A name with a space and an accent shows that the message uses the given name as written.
    sete.Nomes[0] = "Ana Sá";
    sete.maos[0] = {"00", "11", "22", "33", "44", "55", "66"};
    sete.maos[1] = {"01", "12", "23", "34", "46", "56", "05"};
    sete.maos[2] = {"02", "13", "24", "14", "25", "36", "06"};
    sete.maos[3] = {"35", "45", "03", "04", "15", "26", "16"};
    v = Joga(sete);
    EXPECT_TRUE(M(v, "redeal").booleano);
    EXPECT_EQ(M(v, "message").texto, "Ana Sá pegou 7 buchas\r\n\r\nSerá feita uma nova distribuição");
    // The output is one line whatever the text holds.
    EXPECT_EQ(replay::Joga(Linha(sete)).find('\n'), std::string::npos);

    // Four doubles are played.
    Deal quatro = Fixo();
    v = Joga(quatro);
    EXPECT_FALSE(M(v, "redeal").booleano);
    ConfereMao(quatro, v);
}

TEST(Replay, TheOpenerFollowsTheOpenerRules) {
    // The 6:6 is in seat 1. Before the deal: QuemInicia, PrimeiraRodada,
    // ProximoInicio; the rule and the direction; then who opens, whether with
    // the 6:6, and the next hand's rotation seat.
    const struct {
        int quemInicia;
        bool primeira;
        int proximo, tipoInicio;
        bool horario;
        int abre;
        bool com66;
        int proximoDepois;
    } casos[] = {
        {5, true, 0, 1, true, 1, true, 0},    // a new game: the picker of the 6:6 lays it
        {5, true, 0, 2, true, 1, true, 0},
        {5, true, 3, 3, true, 1, true, 2},    // rule 3: the rotation starts after him
        {5, true, 3, 3, false, 1, true, 0},
        {3, false, 0, 1, true, 3, false, 0},  // after a decided hand: its winner, any tile
        {3, false, 0, 2, true, 1, true, 0},   // rule 2: the 6:6 again
        {3, false, 2, 3, true, 2, false, 3},  // rule 3: ProximoInicio, any tile
        {3, false, 2, 3, false, 2, false, 1},
        {5, false, 0, 1, true, 1, false, 0},  // after a tie: the picker of the 6:6, any tile
        {5, false, 0, 2, true, 1, true, 0},
        {5, false, 0, 3, false, 0, false, 3},
    };
    for (const auto& c : casos) {
        Deal d = Fixo();
        d.QuemInicia = c.quemInicia;
        d.PrimeiraRodada = c.primeira;
        d.ProximoInicio = c.proximo;
        d.TipoInicio = c.tipoInicio;
        d.SentidoHorario = c.horario;
        // Beyond the table's columns, each case is also checked move by move through ConfereMao.
        const Valor v = Joga(d);
        SCOPED_TRACE(Linha(d));
        EXPECT_EQ(I(M(v, "opener")), c.abre);
        const Valor& abertura = M(v, "moves").lista.at(0);
        if (c.com66) {
            EXPECT_EQ(M(abertura, "tile").texto, "66");
        }
        EXPECT_EQ(M(abertura, "score").tipo == Valor::Tipo::Nulo, c.com66);
        // The rotation seat after the hand, read from the state handed to the next deal.
        EXPECT_EQ(I(M(M(M(v, "result"), "next"), "ProximoInicio")), c.proximoDepois);
        ConfereMao(d, v);
    }
}

TEST(Replay, TheRotationRunsAgainstTheClockFromThePickerOfTheSixDouble) {
    // Rule 3, anticlockwise, the 6:6 in seat 0: the hands are opened by 0, 3, 2, 1, 0.
    std::mt19937 rng(12);
    Deal d;
    d.TipoInicio = 3;
    d.SentidoHorario = false;
    d.PontosLimit = 10;
    std::vector<int> abridores;
    while (abridores.size() < 5) {
        d.maos = Maos(rng);
        if (Redistribui(d)) continue;
        // The swap keeps seven tiles in each hand, since the 6:6 trades places with seat 0's first
        // tile.
        if (abridores.empty()) {
            // The 6:6 into seat 0's first slot.
            for (auto& mao : d.maos)
                for (auto& p : mao)
                    if (Normal(p) == "66") std::swap(p, d.maos[0][0]);
        }
        const Valor v = Joga(d);
        ConfereMao(d, v);
        abridores.push_back(I(M(v, "opener")));
        // Feeds the next state back in, as a real game would between hands.
        const Valor& next = M(M(v, "result"), "next");
        d.QuemInicia = I(M(next, "QuemInicia"));
        d.PrimeiraRodada = M(next, "PrimeiraRodada").booleano;
        d.ProximoInicio = I(M(next, "ProximoInicio"));
        // Clearing the scores keeps the game from ending, so the next state never resets to a new
        // game and the rotation runs on. Expected: 0 holds the 6:6, then anticlockwise 3, 2, 1, 0.
        d.Placar = {};   // the game never ends here
    }
    EXPECT_EQ(abridores, (std::vector<int>{0, 3, 2, 1, 0}));
}

TEST(Replay, AFixedHandIsPlayedTileByTileAsTheLayoutPlacesIt) {
    // A hand opened with the 5:5 by seat 2 under the rotation: the layout's own
    // cases place its first tiles (a double opening stands across the line).
    std::ifstream f(REPLAY_GOLDEN_DIR "/mao.jsonl");
    std::string entrada, esperada;
    ASSERT_TRUE(std::getline(f, entrada) && std::getline(f, esperada));
    const std::string saida = replay::Joga(entrada);
    EXPECT_EQ(saida, esperada);

    const Valor v = Le(saida);
    const auto& l = M(v, "moves").lista;
    ASSERT_GE(l.size(), 5u);
    const struct {
        int seat;
        const char* tile;
        const char* end;
        double left, top;
        bool vertical;
    } primeiros[] = {
        {2, "55", "", 5835, 4575, true},         // the opening box
        {1, "51", "B", 6270, 4792.5, false},     // 5835 + 435, centred on the double
        {0, "45", "A", 4995, 4792.5, false},     // 5835 - 840
        {3, "10", "B", 7110, 4792, false},       // 6270 + 840, from the Top recorded as 4792
        {2, "44", "A", 4560, 4574.5, true},      // a double across: 4995 - 435, 4792 - 217.5
    };
    // Left and top are listed for reading only; the loop checks seat, tile, end and direction, and
    // two positions are checked in the text below.
    for (size_t i = 0; i < std::size(primeiros); ++i) {
        const auto& p = primeiros[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(I(M(l[i], "seat")), p.seat);
        EXPECT_EQ(M(l[i], "tile").texto, p.tile);
        EXPECT_EQ(M(l[i], "end").texto, p.end);
        EXPECT_EQ(M(l[i], "vertical").booleano, p.vertical);
    }
    // Half twips are written as they are.
    EXPECT_NE(saida.find("\"left\": 6270, \"top\": 4792.5,"), std::string::npos);
    EXPECT_NE(saida.find("\"left\": 4560, \"top\": 4574.5,"), std::string::npos);
}

// The fixed seed makes any failing deal reproducible; the trace in ConfereMao prints its line.
TEST(Replay, RandomDealsFollowTheRules) {
    std::mt19937 rng(2026);
    for (int n = 0; n < 10000; ++n) {
        const Deal d = DealAleatorio(rng);
        ConfereMao(d, Joga(d));
        // Stops at the first fatal failure, so one broken rule does not repeat across thousands of
        // deals.
        if (HasFatalFailure()) return;
    }
}

TEST(Replay, WholeGamesReplayedByFeedingBackTheNextState) {
    std::mt19937 rng(7);
    for (int jogo = 0; jogo < 150; ++jogo) {
        Deal d = DealAleatorio(rng);
        d.QuemInicia = 5;
        d.PrimeiraRodada = true;
        d.Placar = {};
        // A quote and an apostrophe in the names exercise the escaping of every message that
        // includes a name.
        d.Nomes = {"Zé", "Ângela", "O'Neil \"Bravo\"", "Nerla"};
        bool acabou = false;
        for (int mao = 0; mao < 500 && !acabou; ++mao) {
            const Valor v = Joga(d);
            ConfereMao(d, v);
            if (HasFatalFailure()) return;
            // A redeal leaves the scores and rotation as they were but restarts from no opener and
            // a first hand.
            if (M(v, "redeal").booleano) {
                d.QuemInicia = 5;
                d.PrimeiraRodada = true;
            } else {
                const Valor& next = M(M(v, "result"), "next");
                acabou = M(M(v, "result"), "game_over").booleano;
                d.QuemInicia = I(M(next, "QuemInicia"));
                d.PrimeiraRodada = M(next, "PrimeiraRodada").booleano;
                d.ProximoInicio = I(M(next, "ProximoInicio"));
                for (size_t q = 0; q < 4; ++q) d.Placar[q] = I(M(next, "Placar").lista.at(q));
            }
            // Every hand, played or redone, gets fresh hands from the same generator.
            d.maos = Maos(rng);
        }
        EXPECT_TRUE(acabou) << "game " << jogo << " never ended";
    }
}

TEST(Replay, LinesThatAreNotDealsGiveTheirReason) {
    const std::string bom = Linha(Fixo());
    // Replaces the first match only. A piece missing from the good line fails here, so a change in
    // Linha's text shows up instead of silently testing a valid line.
    const auto troca = [&](const std::string& de, const std::string& para) {
        std::string s = bom;
        const auto k = s.find(de);
        EXPECT_NE(k, std::string::npos) << de;
        return k == std::string::npos ? s : s.replace(k, de.size(), para);
    };
    const struct {
        std::string linha, porque;
    } casos[] = {
        {"", "not valid JSON: unexpected end of input at column 1"},
        {"hello", "not valid JSON"},
        {bom + ",", "not valid JSON: unexpected text after the value"},
        {"[1, 2]", "a deal must be a JSON object"},
        {"{}", "rules is missing"},
        {troca("\"TipoJogo\": 1", "\"TipoJogo\": 3"), "rules.TipoJogo must be a whole number from 1 to 2"},
        {troca("\"TipoJogo\": 1", "\"TipoJogo\": 1.0"), "rules.TipoJogo must be a whole number"},
        {troca("\"TipoRegra\": 1", "\"TipoRegra\": \"1\""), "rules.TipoRegra must be a whole number"},
        {troca("\"PontosLimit\": 4", "\"PontosLimit\": 50"), "rules.PontosLimit under TipoRegra 1 must be a whole number from 4 to 10"},
        {troca("\"SentidoHorario\": true", "\"SentidoHorario\": 1"), "rules.SentidoHorario must be true or false"},
        {troca(", \"FecharSoNoNatural\": true", ""), "rules.FecharSoNoNatural must be true or false"},
        {troca("\"TipoJogo\"", "\"Tipojogo\""), "rules: unknown member \"Tipojogo\""},
        {troca("\"hands\"", "\"maos\""), "unknown member \"maos\""},
        {troca(", \"05\"]", "]"), "hands must be 4 lists of 7 tile codes"},
        {troca("\"05\"", "5"), "hands must be 4 lists of 7 tile codes"},
        {troca("\"05\"", "\"57\""), "hands[1]: \"57\" is not a tile code"},
        {troca("\"05\"", "\"050\""), "hands[1]: \"050\" is not a tile code"},
        {troca("\"05\"", "\"10\""), "hands[1]: \"10\" is dealt twice"},
        {troca("\"QuemInicia\": 5", "\"QuemInicia\": 4"), "QuemInicia must be 0, 1, 2, 3 or 5"},
        {troca("\"QuemInicia\": 5", "\"QuemInicia\": -1"), "QuemInicia must be 0, 1, 2, 3 or 5"},
        {troca("\"QuemInicia\": 5", "\"QuemInicia\": 2"), "PrimeiraRodada true needs QuemInicia 5"},
        {troca("\"PrimeiraRodada\": true", "\"PrimeiraRodada\": null"), "PrimeiraRodada must be true or false"},
        {troca("\"ProximoInicio\": 0", "\"ProximoInicio\": 4"), "ProximoInicio must be a whole number from 0 to 3"},
        {troca("\"Placar\": [0, 0, 0, 0]", "\"Placar\": [0, 0, 0]"), "Placar must be a list of 4 whole numbers"},
        {troca("\"Placar\": [0, 0, 0, 0]", "\"Placar\": [0, -1, 0, 0]"), "Placar must be a list of 4 whole numbers from 0 to 32599"},
        {troca("\"Placar\": [0, 0, 0, 0]", "\"Placar\": [0, 99999999999999999999, 0, 0]"), "Placar must be a list"},
        {troca("\"Nomes\": [\"Jogador\"", "\"Nomes\": [7"), "Nomes must be a list of 4 texts"},
    };
    for (const auto& c : casos) {
        const Valor v = Le(replay::Joga(c.linha));
        SCOPED_TRACE(c.linha);
        // An error answer must hold the error member and nothing else.
        ASSERT_EQ(v.objeto.size(), 1u);
        EXPECT_NE(M(v, "error").texto.find(c.porque), std::string::npos) << M(v, "error").texto;
    }
}

TEST(Replay, TheProgramAnswersEveryLineAndGoesOn) {
    const std::string bom = Linha(Fixo());
    // The binary is run through a shell, so both paths are wrapped in single quotes.
    const std::string entrada = ::testing::TempDir() + "replay_entrada.jsonl";
    {
        std::ofstream f(entrada, std::ios::binary);
        // Four input lines: broken JSON, a good deal ending in CRLF, an empty line and the good
        // deal again. Each must get exactly one output line.
        f << "{broken\n" << bom << "\r\n\n" << bom << "\n";   // a CRLF line and an empty one among them
    }
    FILE* p = popen((std::string("'") + REPLAY_BINARY + "' < '" + entrada + "'").c_str(), "r");
    ASSERT_TRUE(p);
    std::string saida;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) saida.append(buf, n);
    // pclose returns the exit status, so 0 also means the program finished normally after the bad
    // lines.
    EXPECT_EQ(pclose(p), 0);
    std::vector<std::string> linhas;
    std::istringstream in(saida);
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    ASSERT_EQ(linhas.size(), 4u) << saida;
    EXPECT_NE(linhas[0].find("{\"error\": \"not valid JSON"), std::string::npos);
    // The CRLF line is answered just as Joga answers the clean line, so the trailing carriage
    // return is dropped.
    EXPECT_EQ(linhas[1], replay::Joga(bom));
    // The empty line is not skipped; it is answered with the end-of-input error.
    EXPECT_NE(linhas[2].find("{\"error\": \"not valid JSON: unexpected end of input"), std::string::npos);
    EXPECT_EQ(linhas[3], linhas[1]);
}

}  // namespace
