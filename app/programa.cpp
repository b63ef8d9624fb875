#include "app/programa.h"
#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <cstdlib>
#include <memory>

#include "game/aleatorio.h"
#include "game/jogo.h"
#include "platform/clock.h"
#include "platform/eventos.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/program_exit.h"
#include "platform/som_adiado.h"
#include "platform/toolkit_env.h"
#include "resources/arte.h"
#include "shell/dialogos_qt.h"
#include "shell/frm_splash.h"
#include "shell/registro.h"
#include "table/form1.h"

int RodaQuorvane(int argc, char** argv) {
    PreparaToolkit();
    // Reading the font configuration, which the splash's first text needs, runs
    // beside the toolkit's start, and decoding the splash's picture beside the rest.
    std::thread(FcInit).detach();
    QApplication app(argc, argv);
    PreparaFiguras({QStringLiteral("splash")});
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    InstalaSinaisDeEncerramento();
    InstalaRelatoDeEventos();
    CarregaFontes();

    RelogioReal relogio;
    SomAdiado som;
    AvisosQt avisos;
    RegistroReal registro;
    AleatorioVB aleatorio(SementeDoAmbiente());
    Jogo jogo;
    jogo.s.aleatorio = &aleatorio;
    jogo.s.relogio = &relogio;
    jogo.s.som = &som;
    jogo.s.avisos = &avisos;
    jogo.s.registro = &registro;

    // The table's load tests the screen first, then shows the splash. Only the
    // splash stands between the start and its first paint: the table's picture
    // and controls, the dialogs' fonts and the sound's player are made ready
    // while it shows.
    auto* form1 = new Form1(jogo, nullptr, Form1::Controles::DuranteOSplash);
    jogo.s.tabuleiro = form1;
    DialogosQt dialogos(jogo, form1);
    jogo.s.dialogos = &dialogos;
    form1->MostraSplash = [&relogio, &som](const std::function<void()>& enquanto) {
        FrmSplash splash(relogio);
        splash.Enquanto = [&enquanto, &som] {
            PreparaFiguras({QStringLiteral("mesa")});
            enquanto();
            CarregaFontesWine();
            som.Carrega();
        };
        splash.exec();
    };
    if (!form1->Form_Load()) EncerraPrograma(0);
    form1->show();
    return app.exec();
}
