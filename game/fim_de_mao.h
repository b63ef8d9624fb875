#pragma once
// The two ways a hand ends, asked by the turns after every play and every pass.
// When either answers true the hand has been reported, scored and cleared, and
// the next deal has begun (the call returns when the human must pick): the
// caller gives no further turn.
#include <cstdint>
#include <string>

struct Jogo;

// quem (0..3) has just played: true when that was his last tile.
bool Finaliza(Jogo& j, int16_t quem);

// A pass was just counted: true when it was the fourth in a row.
bool VerificaFinal(Jogo& j);

// ---- going out (finaliza.cpp) ----
// Finaliza under the second scoring rule, the pips left in the opponents' hands.
bool Finaliza_Regra2(Jogo& j, int16_t quem);
// The points of a going out under the first rule, priced from UltimaJogada (the
// two end numbers before the last play, then the tile played): 1, 2 or 4.
int16_t CalculaPontos(const std::string& ptas);
// The kind of going out that CalculaPontos priced at pontos from UltimaJogada:
// "Batida Simples", "Batida Carroção", "Batida Lá e Lô" or "Batida Cruzada".
std::string Batida(int16_t pontos, const std::string& ultima);

// ---- blocked hands (verifica_final.cpp) ----
// VerificaFinal in team play: the partnership with fewer pips left wins.
bool VerificaFinal_Duplas(Jogo& j);

// ---- shared by both ways of ending (fim_de_mao.cpp) ----
// Adds the points to quem, or in team play to quem and his partner alike.
void SomaPontos(Jogo& j, int16_t quem, int pontos, bool emDupla);
// The tail of every hand's end: the table cleared, QuemInicia set to proximo,
// the end of the game tested (the new-game window with "Sair" when it is over),
// then the next deal.
void EncerraMao(Jogo& j, int16_t proximo);
