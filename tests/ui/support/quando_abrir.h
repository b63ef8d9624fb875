#pragma once
// Answering a modal window from the test that opened it: the window's exec()
// does not return until it is answered, so the answer waits on a timer for the
// window to become the active modal one.
#include <QApplication>
#include <QTimer>
#include <functional>

// Once the next modal window of type Janela is open, hands it to `faz` (which answers it).
template <class Janela>
void QuandoAbrir(std::function<void(Janela*)> faz) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, faz = std::move(faz)] {
        auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
        if (!janela) return;
        timer->stop();
        timer->deleteLater();
        faz(janela);
    });
    timer->start();
}
