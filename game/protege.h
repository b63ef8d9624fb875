#pragma once
// Marks a game operation that must not be interrupted (Uninterruptible): the
// human's picks, his play or his pass until the computers' turns return, a
// hand's end, the re-deal. While it lives, "Novo Jogo |", the pile and "Passar
// a vez" do nothing. It restores what it found, so nested operations leave the
// outer one guarded.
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
