#pragma once
// Marks a game operation that must not be interrupted (Uninterruptible): while
// it lives, "Novo Jogo |" and the pile do nothing. It restores what it found, so
// nested operations leave the outer one guarded.
#include "game/jogo.h"

class Protege {
public:
    explicit Protege(Jogo& j) : j_(j), antes_(j.Uninterruptible) { j_.Uninterruptible = true; }
    ~Protege() { j_.Uninterruptible = antes_; }
    Protege(const Protege&) = delete;
    Protege& operator=(const Protege&) = delete;

private:
    Jogo& j_;
    bool antes_;
};
