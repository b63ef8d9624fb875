#pragma once
// Starting a new game and a new hand.
struct Jogo;

// A new game. With tela the new-game window comes first; when it is cancelled
// (Cancelado) nothing changes. Scores 0, the computer players' names re-read,
// no opener decided, the table cleared of every tile.
void InitGame(Jogo& j, bool tela = false);

// A new hand: counters and end numbers reset, racks and message line hidden,
// then the deal. Returns when the deal waits for the human's pick.
void NovoJogo(Jogo& j);

// "Novo Jogo |": the click sound, then a new game through the new-game window,
// whose third button reads "&Cancelar" this time; a new hand unless it was
// cancelled; Cancelado false afterwards. Does nothing at all while a game
// operation that must not be interrupted is under way (Uninterruptible).
void NovoJogoPeloMenu(Jogo& j);
