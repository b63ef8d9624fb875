#pragma once
// The whole game state, shared by every rule of the game and read by the table.
// There is one instance for the program's run (the table window owns it); tests
// make their own. Numbers that the rules keep as 16-bit integers are int16_t.
#include <array>
#include <cstdint>
#include <string>

#include "game/servicos.h"

class Tabuleiro;
class Dialogos;

// A hand: slots 1 to 7 hold tiles packed from slot 1; slot 8 stays empty; slot 0 unused.
using Mao = std::array<std::string, 9>;

// Player ids.
inline constexpr int JOGADOR = 0;  // the human, bottom
inline constexpr int NINGUEM = 5;  // only in QuemInicia: no opener decided yet

// The seat after quem (0..3) in the playing direction: clockwise 0, 1, 2, 3,
// anticlockwise 0, 3, 2, 1. The human counts as a seat like the others.
inline int16_t ProximoAssento(int16_t quem, bool SentidoHorario) {
    if (SentidoHorario) return quem >= 3 ? 0 : static_cast<int16_t>(quem + 1);
    return quem <= 0 ? 3 : static_cast<int16_t>(quem - 1);
}

// The seat a player text names: "jog" 0, "mac1" 1, "mac2" 2, "mac3" 3; -1 for any other text.
int16_t Assento(const std::string& quem);
// The player text of seat quem, the other way round; the empty text for any other seat.
std::string NomeDoAssento(int16_t quem);

// The range of Veloc, the animation speed: it counts the steps of a flight or a
// slide, so 5 is the fastest. The options window's speed bar spans the range and
// the start-up load brings a stored speed into it.
inline constexpr int16_t VELOC_MINIMA = 5;
inline constexpr int16_t VELOC_MAXIMA = 25;

// The 28 tile codes, smaller digit first, between commas.
inline constexpr const char* LISTA_PEDRAS =
    ",00,01,02,03,04,05,06,11,12,13,14,15,16,22,23,24,25,26,33,34,35,36,44,45,46,55,56,66,";

struct Servicos {
    Relogio* relogio = nullptr;
    Som* som = nullptr;
    Aleatorio* aleatorio = nullptr;
    Avisos* avisos = nullptr;
    Registro* registro = nullptr;
    Tabuleiro* tabuleiro = nullptr;
    Dialogos* dialogos = nullptr;
};

struct Jogo {
    // ---- program-wide variables ----
    Mao Jog{}, Mac1{}, Mac2{}, Mac3{};
    std::array<std::string, 29> Montao{};   // 1..28
    std::string Escolhidas;                 // ",12,3,27,"
    std::array<int16_t, 5> OrdemEscolha{};  // 1..4
    std::array<std::string, 4> NaoTem{};
    std::array<int16_t, 4> Placar{};
    std::array<std::string, 4> Nomes{};
    std::array<std::string, 29> Mesa{};     // 1..QtdMesa
    int16_t TipoJogo = 0;
    int16_t TipoRegra = 0;
    int16_t TipoInicio = 0;
    int16_t PontosLimit = 0;
    bool FecharSoNoNatural = false;
    bool SentidoHorario = false;
    int16_t Pedrax = 0;
    int16_t BasePintas = 0;
    int16_t Veloc = 0;
    bool TocarSom = false;
    bool Ocupado = false;
    int16_t JogQual = 0;
    bool Cancelado = false;
    std::string CaminhoApp;
    std::string TituloApp = "Quorvane";     // the application title (names the settings key)

    // ---- game fields kept on the table window ----
    int16_t QuemInicia = 0;
    bool PrimeiraRodada = false;
    int16_t QtdEscolhidas = 0;
    int16_t PontaA = 0, PontaB = 0;
    int16_t QtdPasses = 0;
    int16_t QtdMesa = 0;
    int16_t QtdLadoA = 0, QtdLadoB = 0;
    std::string UltimaJogada;
    int16_t TopJog = 0;

    // ---- next opener under the rotation rule ----
    int16_t ProximoInicio = 0;

    // ---- layout state of the line's two ends ----
    // Direction each end grows: 1 up, 2 right, 3 down, 4 left.
    int16_t DirecaoA = 0, DirecaoB = 0;
    // Top and Left (whole twips) of the last tile's box at each end; the opening
    // tile's box before an end has a tile of its own.
    int16_t TopA = 0, LeftA = 0, TopB = 0, LeftB = 0;
    // "H" when the last tile at that end is a double, "W" otherwise.
    std::string FormaA, FormaB;

    // A game operation that must not be interrupted is under way: the human's
    // picks, his play (a refused tile's slide back included) or his pass until
    // the computers' turns return, a hand's end, the re-deal. "Novo Jogo |",
    // the pile and "Passar a vez" do nothing while it is set.
    bool Uninterruptible = false;

    // Seat 0 is played by the computer players' logic as if it were a computer,
    // and the turn chain never stops for the human. Never set in the game: a
    // developer tool sets it to play whole hands headless.
    bool ComputerPlaysSeatZero = false;

    // ---- services ----
    Servicos s;

    // The hand of player id 0..3.
    Mao& MaoDe(int quem);
    const Mao& MaoDe(int quem) const;
};

// The base settings key, "Software\Olvenda\" followed by the application title, and its rules subkey.
std::string ChaveBase(const Jogo& j);
std::string ChaveRegras(const Jogo& j);
