#include "game/primeira_jogada.h"

#include "game/jogo.h"
#include "game/tabuleiro.h"
#include "game/vez_mac.h"

void PrimeiraJogada(Jogo& j) {
    Tabuleiro& t = *j.s.tabuleiro;
    t.DestroiMontao();
    t.HabilitaNovoJogo(true);
    if (j.TipoInicio == 3) {
        // A game's first hand (or a re-dealt one) is opened by the 6:6's holder;
        // the rotation goes on from him.
        if (!j.PrimeiraRodada) j.QuemInicia = j.ProximoInicio;
        j.ProximoInicio = ProximoAssento(j.QuemInicia, j.SentidoHorario);
    }
    if (JogaComoComputador(j, j.QuemInicia)) {
        MacJoga(j, j.QuemInicia);
        return;
    }
    j.Ocupado = false;
    t.HabilitaJog(true);
}
