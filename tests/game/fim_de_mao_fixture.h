#pragma once
// A hand about to end, shared by the tests of both ways a hand ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "game/aleatorio.h"
#include "game/fakes.h"

// A hand about to end: four named players, every hand holding tiles, and the
// seeded source that the next deal draws from.
class FimDeMao : public ::testing::Test {
protected:
    AleatorioVB aleatorio{7};
    fakes::Mesa m{&aleatorio};
    void SetUp() override {
        m.j.TipoJogo = 1;
        m.j.TipoRegra = 1;
        m.j.PontosLimit = 10;
        m.j.QuemInicia = 2;
        m.j.PrimeiraRodada = false;
        const char* nomes[4] = {"Ana", "Tavio", "Nerla", "Osmo"};
        for (int16_t q = 0; q <= 3; ++q) {
            m.j.Nomes[q] = nomes[q];
            m.tabuleiro.MostraJogador(q, nomes[q]);
        }
        Maos({"12", "33"}, {"66"}, {"45"}, {"01"});
        m.j.Placar = {1, 2, 1, 2};
        m.avisos.textos.clear();
        m.log.clear();
    }
    void Maos(std::initializer_list<const char*> jog, std::initializer_list<const char*> mac1,
              std::initializer_list<const char*> mac2, std::initializer_list<const char*> mac3) {
        const std::initializer_list<const char*>* maos[4] = {&jog, &mac1, &mac2, &mac3};
        for (int q = 0; q <= 3; ++q) {
            Mao& mao = m.j.MaoDe(q);
            mao = {};
            int i = 1;
            for (const char* p : *maos[q]) mao[i++] = p;
        }
    }
    void Esvazia(int16_t quem) { m.j.MaoDe(quem) = {}; }
    // The log up to the next deal's first call.
    fakes::Log AteANovaMao() const {
        auto fim = std::find(m.log.begin(), m.log.end(), "EscondePicMover()");
        return fakes::Log(m.log.begin(), fim);
    }
};
