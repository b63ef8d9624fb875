#pragma once
// What the game asks of the table window. The table implements it; tests use a
// recording fake. Each operation is named as the table window names it.
// Every operation has an empty default body (not pure), so the table window
// builds while its side of a newly declared operation is still being written;
// the table overrides each one it draws.
#include <string>

class Tabuleiro {
public:
    virtual ~Tabuleiro() = default;
};

// The game's dialogs (new-game and end-of-game windows).
class Dialogos {
public:
    virtual ~Dialogos() = default;
};
