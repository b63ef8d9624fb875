#pragma once
// A whole game without a window: a silent table that models what the game
// reads back from it (the boxes' places and sizes, the racks, the dragged
// tile, the names' captions) and what a player could act on (the pile, the
// rack, "Passar a vez"); an instant clock; silent sounds and message boxes;
// a new-game window that always answers "Jogar". Tests, benchmarks and
// developer tools drive the game through it with the game's own code.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "game/aleatorio.h"
#include "game/jogo.h"
#include "game/servicos.h"
#include "game/tabuleiro.h"

namespace sem_janela {

// A control's model: whether it exists and shows, its place and size in twips,
// and for a table box the tile its halves show.
struct Caixa {
    bool existe = false, visivel = false;
    float left = 0, top = 0, width = 0, height = 0;
    std::string metades;
};

struct PedraMontao {
    bool existe = false, visivel = false, habilitada = false, costas = false;
    float left = 0, top = 0;
};

class Tabuleiro : public ::Tabuleiro {
public:
    // With the game, the pictures take the sizes of its tile style.
    explicit Tabuleiro(const Jogo* jogo = nullptr);

    std::map<int, Caixa> mesa;                   // PicMatrisH
    std::array<std::array<Caixa, 8>, 4> mac{};   // ImgMac1..3 (seat, slot)
    Caixa move;                                  // PicMove
    Caixa mover{true, false, 11430, 7995, 405, 810, ""};   // PicMover
    std::array<float, 8> leftJog{};              // PicJog(i).Left when moved
    std::array<PedraMontao, 29> montao{};
    std::string escolha;                         // the picking prompt's caption
    bool escolhaVisivel = false;
    bool novoJogoHabilitado = true;
    std::array<bool, 8> picJogHabilitado{};
    bool passarVez = false;                      // "Passar a vez" shown
    int modelosMontao = 0;
    int limpezas = 0;                            // LimpaMesa calls
    std::array<std::string, 4> legendas{};       // the captions of LbPlayer(0..3)
    ArrasteJog arraste;                          // what the next drop reports of its drag
    // Runs when the rack is locked for the computers' turns (HabilitaJog(false)):
    // between two moves, where a test can look at the whole game.
    std::function<void()> aoTravarRack;
    // Runs as each deal begins (NovoJogo sets the pile's template), before the
    // deal changes anything of the game: where the state the next hand starts
    // from can be read.
    std::function<void()> aoNovaMao;

    void ExibePlacar() override {}
    void MostraJogador(int16_t quem, const std::string& nome) override;
    std::string LegendaJogador(int16_t quem) const override;
    void HabilitaJog(bool h) override;
    void HabilitaNovoJogo(bool h) override { novoJogoHabilitado = h; }
    void MostraPassarVez(bool v) override { passarVez = v; }
    void MostraEscolha(const std::string& texto) override;
    void EscondeEscolha() override { escolhaVisivel = false; }
    void HabilitaPicJog(int16_t idx, bool h) override;
    void EscondePicMover() override { mover.visivel = false; }
    void EscondeMac(int16_t quem, int16_t i) override;
    void MostraMacCostas(int16_t quem, int16_t i) override;
    void LimpaMesa() override;
    void EscondePrimeiraPedra() override { mesa[0].visivel = false; }
    void ModeloMontao() override;
    void CriaMontao(int16_t k) override;
    void PoeMontao(int16_t k, float left, float top) override;
    void MostraMontao(int16_t k) override { montao.at(k).visivel = true; }
    void EscondeMontao(int16_t k) override { montao.at(k).visivel = false; }
    void HabilitaMontao(bool h) override;
    void HabilitaPedraMontao(int16_t k, bool h) override { montao.at(k).habilitada = h; }
    void CostasMontao(int16_t k) override { montao.at(k).costas = true; }
    void DestroiMontao() override;

    Retangulo CaixaMesa(int16_t idx) override;
    void CriaCaixaMesa(int16_t idx) override;
    void FrenteMesa(int16_t idx, bool emPe) override;
    void PoeCaixaMesa(int16_t idx, float left, float top) override;
    void MetadesMesa(int16_t idx, const std::string& pedra) override { mesa.at(idx).metades = pedra; }
    void MostraCaixaMesa(int16_t idx) override { mesa.at(idx).visivel = true; }
    void LevantaMac(int16_t quem, int16_t qual) override;
    void PoeMove(float left, float top) override;
    void EscondeMove() override { move.visivel = false; }
    Retangulo CaixaMover() override { return {mover.left, mover.top, mover.width, mover.height}; }
    ArrasteJog Arraste() const override { return arraste; }
    void PoeMover(float left, float top) override;
    void PoeJog(int16_t idx, float left) override { leftJog.at(idx) = left; }
    Retangulo CaixaMac(int16_t quem, int16_t i) override;
    void PoeMac(int16_t quem, int16_t i, float left, float top) override;
    void PassaVisibilidadeMac(int16_t quem, int16_t i) override;
    void CostasMesaMac(int16_t quem, int16_t i) override;

    // A pile position the human could click now: on the table and enabled.
    bool Clicavel(int k) const;
    // The first such position, or 0 when there is none.
    int16_t PrimeiraClicavel() const;

private:
    int Estilo() const { return jogo_ && jogo_->Pedrax != 0 ? 1 : 0; }
    const Jogo* jogo_;
};

// Pauses are instant; pumps dispatch nothing but are counted, and a test may
// run a piece of its own inside each, as a window handler would.
class Relogio : public ::Relogio {
public:
    long pausas = 0;
    long bombeios = 0;
    std::function<void()> aoBombear;
    void Pausa(int) override { ++pausas; }
    void Bombeia() override {
        ++bombeios;
        if (aoBombear) aoBombear();
    }
};

class Som : public ::Som {
public:
    void Toca(const std::string&) override {}
};

// Message boxes close at once, as if OK were pressed; the last text is kept.
class Avisos : public ::Avisos {
public:
    long caixas = 0;
    std::string ultima;
    std::function<void(const std::string&)> aoMostrar;   // runs while the box is open
    void MsgBox(const std::string& texto) override;
    bool MsgBoxSimNao(const std::string& texto) override;
};

// The settings store in memory: what was written, or the default.
class Registro : public ::Registro {
public:
    std::map<std::string, std::string> valores;   // "key|name" -> text
    std::string LeRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                           const std::string& padrao) override;
    bool GravaRegistro(std::uint32_t raiz, const std::string& chave, const std::string& nome,
                       const std::string& texto) override;
};

// The new-game window always answers "Jogar" with the human's name, keeping the
// rules the game holds; the end-of-game window closes at once.
class Dialogos : public ::Dialogos {
public:
    explicit Dialogos(Jogo& j) : j_(j) {}
    std::string nome = "Ana";
    long novosJogos = 0;    // new-game windows answered
    long fimDeJogo = 0;     // end-of-game windows shown
    std::string vencedor;   // the last end-of-game window's winner line
    std::array<LinhaFimDeJogo, 4> linhas{};
    // Runs while the end-of-game window is open, its winner line and rows kept above.
    std::function<void()> aoFimDeJogo;
    void MostraNovoJogo() override;
    void MostraFimDeJogo(const std::string& v, const std::array<LinhaFimDeJogo, 4>& l) override;

private:
    Jogo& j_;
};

// The rules a game is played under; the defaults are the stored settings' defaults.
struct Regras {
    int16_t TipoJogo = 1;
    int16_t TipoRegra = 1;
    int16_t TipoInicio = 1;
    int16_t PontosLimit = 4;
    bool SentidoHorario = true;
    bool FecharSoNoNatural = true;
    int16_t Veloc = 15;
};

// A game wired to the silent services, with a seeded random source, so that the
// same seed and the same actions give the same game. The services live as long
// as the game; it is neither copied nor moved.
struct Partida {
    explicit Partida(std::uint64_t semente, const Regras& regras = {});
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    Jogo j;
    Tabuleiro tabuleiro{&j};
    Relogio relogio;
    Som som;
    Avisos avisos;
    Registro registro;
    Dialogos dialogos{j};
    AleatorioVB aleatorio;

    // A new game as the table's first activation starts it: the new-game window
    // ("Jogar"), then the first deal, which returns when the human is to pick.
    void Comeca();
};

// The rules into the running game, as the rules window applies them.
void Aplica(Jogo& j, const Regras& regras);

// What the game waits for from the human.
enum class Espera {
    Escolha,   // a pick from the pile
    Jogada,    // a tile dragged from his rack
    Passe,     // "Passar a vez"
    Nada,      // nothing: the game is not waiting for him
};
Espera OQueEspera(const Jogo& j, const Tabuleiro& t);
inline Espera OQueEspera(const Partida& p) { return OQueEspera(p.j, p.tabuleiro); }

// ---- the human's actions, as the table hands them to the game ----
// A left click on pile position k.
void ClicaMontao(Jogo& j, int16_t k);
// The tile of rack slot qual dragged and let go with PicMover's corner at
// (left, top); reordenou as the drag would report it.
void Solta(Jogo& j, Tabuleiro& t, int16_t qual, float left, float top, bool reordenou = false);
inline void Solta(Partida& p, int16_t qual, float left, float top, bool reordenou = false) {
    Solta(p.j, p.tabuleiro, qual, left, top, reordenou);
}
// "Passar a vez".
void Passa(Jogo& j);

// The tile he must open with ("66"), or the empty text when any tile opens or
// he is not opening.
std::string AberturaExigida(const Jogo& j);
// The tile of slot qual may be laid now (opening rule or an end's number).
bool Cabe(const Jogo& j, int16_t qual);

// A human for whole games, from his own seeded source: he picks a random pile
// position, drops a random tile that may be laid near a random end or anywhere
// on the play area, and passes when he must. With the chance `erros` a drop is
// a wrong one instead: a tile that fits nowhere, one let go below the play
// area, or the wrong opening tile.
class JogadorAleatorio {
public:
    explicit JogadorAleatorio(std::uint64_t semente, double erros = 0.1) : rng_(semente), erros_(erros) {}
    // One action of the human; false when the game waits for nothing from him.
    bool Age(Jogo& j, Tabuleiro& t);
    bool Age(Partida& p) { return Age(p.j, p.tabuleiro); }
    long escolhas = 0, jogadas = 0, erradas = 0, passes = 0;

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    void Joga(Jogo& j, Tabuleiro& t);
    bool Erra(Jogo& j, Tabuleiro& t);
    std::mt19937_64 rng_;
    double erros_;
};

}  // namespace sem_janela
