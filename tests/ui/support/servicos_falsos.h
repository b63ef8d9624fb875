#pragma once
// Fakes of the game's services for window tests: a clock whose pauses are
// instant and whose pumps are counted (and really dispatch events), and a sound
// that records what it was asked to play.
#include <QCoreApplication>
#include <string>
#include <vector>

#include "game/servicos.h"

class RelogioContado : public Relogio {
public:
    void Pausa(int ms) override {
        ++pausas;
        duracoes.push_back(ms);
    }
    void Bombeia() override {
        ++bombeadas;
        QCoreApplication::processEvents();
    }
    int pausas = 0;
    int bombeadas = 0;
    std::vector<int> duracoes;   // each pause's length, in order
};

class SomGravado : public Som {
public:
    void Toca(const std::string& arquivo) override { tocados.push_back(arquivo); }
    std::vector<std::string> tocados;
};
