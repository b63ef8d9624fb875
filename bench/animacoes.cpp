// The wall time of each animation of play in a real table window, against its
// nominal time (the sum of its pauses), at speeds 5, 15 and 25; and where the
// difference goes: pauses that sleep longer than asked, and the pumps that
// repaint and dispatch between the steps. Run by bench/animacoes.sh under Xvfb.
//
//   bench_animacoes [runs per case, default 5] [clock: real | sleep_for]
//
// "sleep_for" paces the pauses with a plain std::this_thread::sleep_for, for
// comparison with the game's own clock.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/aleatorio.h"
#include "game/animacao.h"
#include "game/jogo.h"
#include "game/linha.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/toolkit_env.h"
#include "resources/arte.h"
#include "table/form1.h"

namespace {

using Relogio_ = ::Relogio;

// Measures every pause and pump it passes on.
class RelogioMedido : public Relogio_ {
public:
    explicit RelogioMedido(bool sleepFor) : sleepFor_(sleepFor) {}
    void Pausa(int ms) override {
        const auto t0 = std::chrono::steady_clock::now();
        if (sleepFor_) {
            if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        } else {
            real_.Pausa(ms);
        }
        pedido += ms;
        dormido += Ms(t0);
        ++pausas;
    }
    void Bombeia() override {
        const auto t0 = std::chrono::steady_clock::now();
        real_.Bombeia();
        bombeado += Ms(t0);
        ++bombeios;
    }
    void Zera() {
        pedido = dormido = bombeado = 0;
        pausas = bombeios = 0;
    }
    double pedido = 0, dormido = 0, bombeado = 0;
    int pausas = 0, bombeios = 0;

private:
    static double Ms(std::chrono::steady_clock::time_point t0) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    bool sleepFor_;
    RelogioReal real_;
};

// The start-up's new-game window, answered with its cancel button.
class SemDialogo : public Dialogos {
public:
    explicit SemDialogo(Jogo& j) : j_(j) {}
    void MostraNovoJogo() override { j_.Cancelado = true; }

private:
    Jogo& j_;
};

struct Caso {
    const char* nome;
    std::function<void()> prepara;   // untimed: puts the table as the animation expects it
    std::function<void()> anima;
    std::function<int(int)> passos;  // steps at a speed (moves between pumps)
};

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    PreparaToolkit();
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool sleepFor = argc > 2 && std::string(argv[2]) == "sleep_for";
    QApplication app(argc, argv);
    CarregaFontes();

    RelogioMedido relogio(sleepFor);
    AleatorioVB aleatorio(7);
    Jogo j;
    j.s.relogio = &relogio;
    j.s.aleatorio = &aleatorio;
    SemDialogo dialogos(j);
    j.s.dialogos = &dialogos;
    j.TocarSom = false;
    j.Veloc = 15;
    j.Nomes = {"Ana", "Tavio", "Nerla", "Osmo"};
    Form1 f(j);
    j.s.tabuleiro = &f;
    if (!f.Form_Load()) return 1;
    j.TocarSom = false;
    f.show();
    // The first activation deals a hand; wait until the window shows it.
    QElapsedTimer espera;
    espera.start();
    while (espera.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    f.DestroiMontao();
    f.EscondeEscolha();
    j.Nomes = {"Ana", "Tavio", "Nerla", "Osmo"};

    const Mao cheia = {"", "01", "12", "23", "34", "45", "56", "00", ""};
    auto mostraRacks = [&] {
        j.Jog = j.Mac1 = j.Mac2 = j.Mac3 = cheia;
        for (int16_t i = 1; i <= 7; ++i) {
            f.ExibeJog(i);
            for (int16_t quem = 1; quem <= 3; ++quem) f.MostraMacCostas(quem, i);
        }
        f.EscondePicMover();
    };
    // The line opened with the 6:6 in box 0; the flights land at its end B.
    mostraRacks();
    FrentePrimeira(j, "66");
    f.MostraCaixaMesa(0);
    DesenhaPrimeira(j, "66");
    j.PontaA = j.PontaB = 6;

    const std::vector<Caso> casos = {
        {"computer flight (mac1, slot 1)",
         [&] { mostraRacks(); j.Mac1[1].clear(); },
         [&] { MovePedra(j, "mac1", 1, "B"); },
         [](int v) { return v - 1; }},
        {"human flight (from a drop)",
         [&] {
             mostraRacks();
             f.PicMover->SetPicture(Figura(QStringLiteral("ImgMove"), 0));
             f.PicMover->Move(7000, 6500);
             f.PicMover->show();
             f.PicJog[4]->hide();
             f.LeftJog = 5790;
         },
         [&] { MovePedra(j, "jog", 4, "B"); },
         [](int v) { return v - 1; }},
        {"computer rack slide (slot 1 of 7)",
         [&] { mostraRacks(); j.Mac2[1].clear(); f.ImgMac2[1]->hide(); },
         [&] { ArrumaMao(j, "mac2", 1); },
         [](int v) { return 6 * v; }},
        {"human rack slide (slot 1 of 7)",
         [&] { mostraRacks(); j.Jog[1].clear(); f.PicJog[1]->hide(); },
         [&] { ArrumaMao(j, "jog", 1); },
         [](int v) { return 6 * v; }},
        {"pass hop (seat 3)",
         [&] { mostraRacks(); },
         [&] { Pula(j, 3); },
         [](int v) { return 2 * (v - 1) + 4; }},
    };

    std::printf("clock: %s; median of %d runs per case\n", sleepFor ? "std::this_thread::sleep_for" : "RelogioReal",
                rodadas);
    std::printf("%-34s %5s %9s %9s %7s %7s %12s %12s %12s\n", "animation", "speed", "nominal", "wall", "over",
                "over%", "per step", "sleep extra", "pumps");
    double pior = 0;
    for (const Caso& c : casos) {
        for (int16_t veloc : {5, 15, 25}) {
            std::vector<double> paredes, extras, bombas, nominais;
            for (int r = 0; r < rodadas; ++r) {
                j.Veloc = veloc;
                c.prepara();
                for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
                // Each animation starts from the program waiting for input, as
                // after the human's click.
                QEventLoop espera;
                QTimer::singleShot(100, &espera, &QEventLoop::quit);
                espera.exec();
                relogio.Zera();
                QElapsedTimer t;
                t.start();
                c.anima();
                paredes.push_back(t.nsecsElapsed() / 1e6);
                nominais.push_back(relogio.pedido);
                extras.push_back(relogio.dormido - relogio.pedido);
                bombas.push_back(relogio.bombeado);
            }
            const double nominal = Mediana(nominais), parede = Mediana(paredes);
            const double excesso = parede - nominal;
            const int passos = c.passos(veloc);
            pior = std::max(pior, std::abs(100 * excesso / nominal));
            std::printf("%-34s %5d %7.1fms %7.1fms %5.1fms %6.2f%% %9.3f ms %9.2f ms %9.2f ms\n", c.nome, veloc,
                        nominal, parede, excesso, 100 * excesso / nominal, excesso / passos, Mediana(extras),
                        Mediana(bombas));
        }
    }
    std::printf("worst departure: %.2f%% of nominal\n", pior);
    return 0;
}
