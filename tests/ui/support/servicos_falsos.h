#pragma once
// Fakes of the game's services for window tests: a clock whose pauses are
// instant and whose pumps are counted (and really dispatch events), a sound
// that records what it was asked to play, and message boxes that close at once.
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

// Message boxes that close at once, each text kept.
class AvisosGravados : public Avisos {
public:
    void MsgBox(const std::string& texto) override { textos.push_back(texto); }
    bool MsgBoxSimNao(const std::string& texto) override {
        textos.push_back(texto);
        return true;
    }
    std::vector<std::string> textos;
};
