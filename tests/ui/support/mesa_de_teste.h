#pragma once
// The table window on a game whose services are the tests' fakes, before any
// deal: a counted clock, a recorded sound, a seeded random source and the
// dialogs given, at the usual speed, with the rack at its home row.
#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>

#include "game/aleatorio.h"
#include "game/jogo.h"
#include "game/tabuleiro.h"
#include "servicos_falsos.h"
#include "table/form1.h"

template <class RelogioT = RelogioContado, class DialogosT = Dialogos>
struct MesaDeTeste {
    Jogo j;
    RelogioT relogio;
    SomGravado som;
    AleatorioVB aleatorio;
    DialogosT dialogos;
    std::unique_ptr<Form1> form;

    explicit MesaDeTeste(std::uint64_t semente, int pedrax = 0) : aleatorio(semente) {
        j.s.relogio = &relogio;
        j.s.som = &som;
        j.s.aleatorio = &aleatorio;
        j.s.dialogos = &dialogos;
        j.Veloc = 15;
        j.TocarSom = true;
        j.SentidoHorario = true;
        j.TipoInicio = 1;
        j.TopJog = 8010;
        Estilo(pedrax);
        form = std::make_unique<Form1>(j);
        j.s.tabuleiro = form.get();
    }
    Form1& f() { return *form; }
    // 0 the ivory tiles, 1 the coloured ones.
    void Estilo(int pedrax) {
        j.Pedrax = int16_t(pedrax);
        j.BasePintas = pedrax == 0 ? 0 : 7;
    }
};

// A left click queued for the widget, dispatched by the next pump: a click that
// arrives in the middle of an animation.
inline void PostaClique(QWidget* w) {
    const QPointF p(5, 5);
    const QPointF g = w->mapToGlobal(p);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}
