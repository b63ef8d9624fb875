/*
 * A windowless table and silent services for driving the game with its own code. Tabuleiro keeps
 * in-memory boxes for the table, the computers' racks, the pile and the dragged tile, and updates
 * them as the game calls its overrides. Partida builds a Jogo and points its service slots at
 * these objects. After Comeca starts the first deal, a driver asks OQueEspera what the human owes
 * and answers through ClicaMontao, Solta or Passa. JogadorAleatorio makes those choices from its
 * own seeded generator, so a given pair of seeds replays the same game.
 */
#include "support/sem_janela.h"

#include "game/animacao.h"
#include "game/escolha.h"
#include "game/linha.h"
#include "game/novo_jogo.h"
#include "game/pedras.h"
#include "game/vez_jogador.h"

namespace sem_janela {

namespace {
// Rack slots are 1..7; index 0 of the eight-entry rack arrays is never a slot, so it is rejected
// here along with 8 and above.
bool Slot(int i) { return i >= 1 && i <= 7; }
}  // namespace

Tabuleiro::Tabuleiro(const Jogo* jogo) : jogo_(jogo) {
    mesa[0] = {true, false, 5835, 4575, 405, 810, ""};   // the opening tile's box as designed
    // The computers' rack images stand where the game sends their picks; those
    // places read nothing of the game.
    const Jogo qualquer{};
    // Seat 0 and slot 0 of every seat keep default boxes, which do not exist and are not visible.
    for (int16_t quem = 1; quem <= 3; ++quem)
        for (int16_t i = 1; i <= 7; ++i)
            mac[quem][i] = {true, false, LeftSlot(qualquer, quem, i), TopSlot(qualquer, quem, i), 870, 465, ""};
}

// at() throws std::out_of_range for a seat outside 0..3, while LegendaJogador answers such a seat
// with an empty caption.
void Tabuleiro::MostraJogador(int16_t quem, const std::string& nome) { legendas.at(quem) = nome; }

std::string Tabuleiro::LegendaJogador(int16_t quem) const {
    return quem >= 0 && quem <= 3 ? legendas[quem] : std::string();
}

// Locking the rack also disables the new-game control, and only locking runs aoTravarRack.
// Unlocking runs no hook.
void Tabuleiro::HabilitaJog(bool h) {
    for (int i = 1; i <= 7; ++i) picJogHabilitado[i] = h;
    novoJogoHabilitado = h;
    if (!h && aoTravarRack) aoTravarRack();
}

void Tabuleiro::MostraEscolha(const std::string& texto) {
    escolha = texto;
    escolhaVisivel = true;
}

// An index outside 1..7 is ignored without error.
void Tabuleiro::HabilitaPicJog(int16_t idx, bool h) {
    if (Slot(idx)) picJogHabilitado[idx] = h;
}

void Tabuleiro::EscondeMac(int16_t quem, int16_t i) { mac.at(quem).at(i).visivel = false; }

void Tabuleiro::MostraMacCostas(int16_t quem, int16_t i) {
    Caixa& c = mac.at(quem).at(i);
    c.visivel = true;
    // PedraH upright at the top rack, PedraW lying at the sides, by style.
    const bool marfim = Estilo() == 0;
    // Seat 2 gets the upright size and seats 1 and 3 the lying one. For example, seat 1 with
    // Pedrax 0, or with no game, is 885 x 495.
    c.width = quem == 2 ? (marfim ? 525 : 480) : (marfim ? 885 : 870);
    c.height = quem == 2 ? (marfim ? 915 : 870) : (marfim ? 495 : 465);
}

void Tabuleiro::LimpaMesa() {
    for (auto& p : montao) p = {};
    // Keeps only the opening tile's box at key 0. erase returns the following iterator, so the
    // loop stays valid while it removes entries.
    for (auto it = mesa.begin(); it != mesa.end();) it = it->first == 0 ? std::next(it) : mesa.erase(it);
    ++limpezas;
}

void Tabuleiro::ModeloMontao() {
    // Counted before the hook runs, so aoNovaMao already sees the new count.
    ++modelosMontao;
    if (aoNovaMao) aoNovaMao();
}

// A new pile tile exists but stays hidden, disabled and face up at (0, 0) until PoeMontao and
// MostraMontao are called.
void Tabuleiro::CriaMontao(int16_t k) { montao.at(k) = {true, false, false, false, 0, 0}; }

void Tabuleiro::PoeMontao(int16_t k, float left, float top) {
    montao.at(k).left = left;
    montao.at(k).top = top;
}

void Tabuleiro::HabilitaMontao(bool h) {
    // Positions that were never created keep habilitada false, so Clicavel cannot report them.
    for (int k = 1; k <= 28; ++k)
        if (montao[k].existe) montao[k].habilitada = h;
}

void Tabuleiro::DestroiMontao() {
    // Resets all 29 entries, index 0 included, but unlike LimpaMesa it leaves the table boxes and
    // the limpezas count alone.
    for (auto& p : montao) p = {};
}

Retangulo Tabuleiro::CaixaMesa(int16_t idx) {
    auto it = mesa.find(idx);
    // An unknown index yields an all-zero rectangle and adds no entry to the map.
    if (it == mesa.end()) return {};
    return {it->second.left, it->second.top, it->second.width, it->second.height};
}

// The new box starts at the opening box's corner with zero size until FrenteMesa sets it. An
// existing entry under idx is overwritten.
void Tabuleiro::CriaCaixaMesa(int16_t idx) { mesa[idx] = {true, false, mesa[0].left, mesa[0].top, 0, 0, ""}; }

void Tabuleiro::FrenteMesa(int16_t idx, bool emPe) {
    // at() throws std::out_of_range if CriaCaixaMesa has not made this box yet.
    Caixa& c = mesa.at(idx);
    c.width = emPe ? 435 : 840;
    c.height = emPe ? 840 : 435;
}

void Tabuleiro::PoeCaixaMesa(int16_t idx, float left, float top) {
    mesa.at(idx).left = left;
    mesa.at(idx).top = top;
}

void Tabuleiro::LevantaMac(int16_t quem, int16_t qual) {
    Caixa& img = mac.at(quem).at(qual);
    // The lifted tile starts at the rack image's corner, sized by the seat's orientation as in
    // CostasMesaMac, and the image is hidden behind it.
    move = {true, true, img.left, img.top, quem == 2 ? 405.0f : 810.0f, quem == 2 ? 810.0f : 405.0f, ""};
    img.visivel = false;
}

void Tabuleiro::PoeMove(float left, float top) {
    move.left = left;
    move.top = top;
}

void Tabuleiro::PoeMover(float left, float top) {
    mover.left = left;
    mover.top = top;
}

Retangulo Tabuleiro::CaixaMac(int16_t quem, int16_t i) {
    const Caixa& c = mac.at(quem).at(i);
    return {c.left, c.top, c.width, c.height};
}

void Tabuleiro::PoeMac(int16_t quem, int16_t i, float left, float top) {
    mac.at(quem).at(i).left = left;
    mac.at(quem).at(i).top = top;
}

void Tabuleiro::PassaVisibilidadeMac(int16_t quem, int16_t i) {
    // Copies slot i's visibility into slot i-1 and leaves slot i as it was.
    mac.at(quem).at(i - 1).visivel = mac.at(quem).at(i).visivel;
}

void Tabuleiro::CostasMesaMac(int16_t quem, int16_t i) {
    mac.at(quem).at(i).width = quem == 2 ? 405 : 810;
    mac.at(quem).at(i).height = quem == 2 ? 810 : 405;
}

bool Tabuleiro::Clicavel(int k) const {
    // The range test comes first, so montao is indexed only for 1..28.
    return k >= 1 && k <= 28 && montao[k].existe && montao[k].visivel && montao[k].habilitada;
}

int16_t Tabuleiro::PrimeiraClicavel() const {
    // The lowest clickable position wins. 0 is free to mean none because positions start at 1.
    for (int16_t k = 1; k <= 28; ++k)
        if (Clicavel(k)) return k;
    return 0;
}

void Avisos::MsgBox(const std::string& texto) {
    // The counter and the text are updated before aoMostrar runs, so the hook sees this box as the
    // last one.
    ++caixas;
    ultima = texto;
    if (aoMostrar) aoMostrar(texto);
}

bool Avisos::MsgBoxSimNao(const std::string& texto) {
    // Every yes/no question counts as a box and is answered yes.
    MsgBox(texto);
    return true;
}

std::string Registro::LeRegistro(std::uint32_t, const std::string& chave, const std::string& nome,
                                 const std::string& padrao) {
    // The root argument is ignored, so the same key and name under different roots share one
    // entry.
    auto it = valores.find(chave + "|" + nome);
    return it == valores.end() ? padrao : it->second;
}

bool Registro::GravaRegistro(std::uint32_t, const std::string& chave, const std::string& nome,
                             const std::string& texto) {
    valores[chave + "|" + nome] = texto;
    return true;
}

void Dialogos::MostraNovoJogo() {
    ++novosJogos;
    // Each answer writes nome into seat 0's name. The game's rules are left as they are.
    j_.Nomes[0] = nome;
}

void Dialogos::MostraFimDeJogo(const std::string& v, const std::array<LinhaFimDeJogo, 4>& l) {
    // The winner line and rows are stored before aoFimDeJogo runs, so the hook can read them.
    ++fimDeJogo;
    vencedor = v;
    linhas = l;
    if (aoFimDeJogo) aoFimDeJogo();
}

void Aplica(Jogo& j, const Regras& regras) {
    // Only these seven fields are copied; the rest of the game's state is untouched.
    j.TipoJogo = regras.TipoJogo;
    j.TipoRegra = regras.TipoRegra;
    j.TipoInicio = regras.TipoInicio;
    j.PontosLimit = regras.PontosLimit;
    j.SentidoHorario = regras.SentidoHorario;
    j.FecharSoNoNatural = regras.FecharSoNoNatural;
    j.Veloc = regras.Veloc;
}

Partida::Partida(std::uint64_t semente, const Regras& regras) : aleatorio(semente) {
    // The services are wired in before anything runs. tabuleiro and dialogos take j at their own
    // construction, which works because j is declared before them.
    j.s.tabuleiro = &tabuleiro;
    j.s.relogio = &relogio;
    j.s.som = &som;
    j.s.avisos = &avisos;
    j.s.registro = &registro;
    j.s.dialogos = &dialogos;
    j.s.aleatorio = &aleatorio;
    j.TocarSom = true;
    // Erra uses the same 8010 as the top of a drop that leaves a tile where it was.
    j.TopJog = 8010;
    Aplica(j, regras);
}

void Partida::Comeca() {
    // InitGame runs before NovoJogo, which opens the new-game window and deals.
    InitGame(j, true);
    NovoJogo(j);
}

Espera OQueEspera(const Jogo& j, const Tabuleiro& t) {
    // The checks run in order: a pending pick beats a pass, and a pass beats a drop. A drop is
    // expected only while the game is not busy, slot 1 is enabled and slot 1 holds a tile.
    if (t.PrimeiraClicavel() != 0) return Espera::Escolha;
    if (t.passarVez) return Espera::Passe;
    if (!j.Ocupado && t.picJogHabilitado[1] && !j.Jog[1].empty()) return Espera::Jogada;
    return Espera::Nada;
}

void ClicaMontao(Jogo& j, int16_t k) { EscolhaJog(j, k, 1); }

void Solta(Jogo& j, Tabuleiro& t, int16_t qual, float left, float top, bool reordenou) {
    // What the press and the release leave: the bare tile at the drop, the
    // slot's home and the rack locked.
    j.JogQual = qual;
    // arraste records the slot's home left and the reorder flag, which Arraste() then reports for
    // this drop.
    t.arraste = {static_cast<int16_t>(LeftSlot(j, JOGADOR, qual)), reordenou};
    t.mover = {true, true, left, top, 405, 810, ""};
    // The table and game state are set before JogJoga, so they are in place when the game handles
    // the drop.
    j.Ocupado = true;
    JogJoga(j, qual);
}

void Passa(Jogo& j) { JogadorPassa(j); }

std::string AberturaExigida(const Jogo& j) {
    // No tile is required unless seat JOGADOR opens on an empty table. Then "66" is required on
    // the first round or when TipoInicio is 2, and any tile opens otherwise.
    if (j.QuemInicia != JOGADOR || j.QtdMesa != 0) return {};
    return j.PrimeiraRodada || j.TipoInicio == 2 ? "66" : "";
}

bool Cabe(const Jogo& j, int16_t qual) {
    if (!Slot(qual)) return false;
    const std::string& pedra = j.Jog[qual];
    // An empty slot, or any text that is not two characters, never fits.
    if (pedra.size() != 2) return false;
    if (j.QuemInicia == JOGADOR && j.QtdMesa == 0) {
        const std::string exigida = AberturaExigida(j);
        return exigida.empty() || pedra == exigida;
    }
    return Contem(pedra, j.PontaA) || Contem(pedra, j.PontaB);
}

bool JogadorAleatorio::Age(Jogo& j, Tabuleiro& t) {
    switch (OQueEspera(j, t)) {
        case Espera::Escolha: {
            // n is at least 1 here, since OQueEspera returned Escolha only because
            // PrimeiraClicavel found a clickable position.
            std::array<int16_t, 28> livres{};
            int n = 0;
            for (int16_t k = 1; k <= 28; ++k)
                if (t.Clicavel(k)) livres[static_cast<size_t>(n++)] = k;
            ++escolhas;
            ClicaMontao(j, livres[static_cast<size_t>(Entre(0, n - 1))]);
            return true;
        }
        case Espera::Passe:
            ++passes;
            Passa(j);
            return true;
        case Espera::Jogada:
            // Erra returning false means it found nothing to drop, and a proper play follows
            // instead.
            if (Chance(erros_) && Erra(j, t)) {
                ++erradas;
                return true;
            }
            ++jogadas;
            Joga(j, t);
            return true;
        case Espera::Nada:
            break;
    }
    return false;
}

// Slots 1..7 whose tile may (or may not) be laid now.
struct Slots {
    // qual[0..n-1] holds the chosen slot numbers in ascending order.
    std::array<int16_t, 7> qual{};
    int n = 0;
};

void JogadorAleatorio::Joga(Jogo& j, Tabuleiro& t) {
    Slots cabem;
    for (int16_t i = 1; i <= 7; ++i)
        if (Cabe(j, i)) cabem.qual[static_cast<size_t>(cabem.n++)] = i;
    // The slot is drawn uniformly among fitting ones. Each of the three drop places then has a
    // 1-in-3 chance, and reordenou is true 20% of the time.
    if (cabem.n == 0) return;   // never: the game offers the pass then
    const int16_t qual = cabem.qual[static_cast<size_t>(Entre(0, cabem.n - 1))];
    float left, top;
    switch (Entre(0, 2)) {
        case 0:
            left = j.LeftA;
            top = j.TopA;
            break;
        case 1:
            left = j.LeftB;
            top = j.TopB;
            break;
        default:   // anywhere above the play area's bottom edge, even beside it
            left = static_cast<float>(Entre(0, 11565));
            top = static_cast<float>(Entre(0, static_cast<int>(AREA_TOP + AREA_HEIGHT)));
    }
    Solta(j, t, qual, left, top, Chance(0.2));
}

// Non-empty slots are split into fitting and non-fitting. reordenou and left are drawn before any
// branch, so the generator's stream is consumed in the same order on every path.
bool JogadorAleatorio::Erra(Jogo& j, Tabuleiro& t) {
    Slots naoCabem, cabem;
    for (int16_t i = 1; i <= 7; ++i) {
        if (j.Jog[i].empty()) continue;
        Slots& s = Cabe(j, i) ? cabem : naoCabem;
        s.qual[static_cast<size_t>(s.n++)] = i;
    }
    const bool reordenou = Chance(0.3);
    const float left = static_cast<float>(Entre(0, 11565));
    // When some tile does not fit, half the time one of them is dropped at a random point with top
    // 0..7740. Otherwise a fitting tile is let go with top 7741..8145.
    if (naoCabem.n > 0 && Chance(0.5)) {
        // A tile that fits nowhere (or is not the opening tile), on the play area.
        const int16_t qual = naoCabem.qual[static_cast<size_t>(Entre(0, naoCabem.n - 1))];
        Solta(j, t, qual, left, static_cast<float>(Entre(0, 7740)), reordenou);
        return true;
    }
    // No fitting tile and the unfitting branch not taken: nothing is dropped, and Age falls back
    // to Joga.
    if (cabem.n == 0) return false;
    // A tile that fits, let go below the play area (on the rack, or not moved at all).
    const int16_t qual = cabem.qual[static_cast<size_t>(Entre(0, cabem.n - 1))];
    // 30% of the time the tile goes back to its slot's home left at top 8010, as if it had not
    // been moved.
    const bool semMover = Chance(0.3);
    Solta(j, t, qual, semMover ? LeftSlot(j, JOGADOR, qual) : left,
          semMover ? 8010.0f : static_cast<float>(Entre(7741, 8145)), reordenou);
    return true;
}

}  // namespace sem_janela
