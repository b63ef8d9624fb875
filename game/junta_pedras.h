#pragma once
// The re-deal test that closes every deal.
struct Jogo;

// When a player holds more than four doubles: his hand is shown with the
// computer players' tiles, announced, and the hand dealt again as a game's first
// (no opener decided, the 6:6 to open). True when it dealt again, the new deal
// then already under way; false when play may start.
bool JuntaPedras(Jogo& j);
