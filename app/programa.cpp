#include "app/programa.h"
#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <cstdlib>
#include <memory>

#include "game/aleatorio.h"
#include "game/jogo.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/program_exit.h"
#include "platform/sound.h"
#include "platform/toolkit_env.h"
#include "resources/arte.h"
#include "shell/dialogos_qt.h"
#include "shell/frm_splash.h"
#include "shell/registro.h"
#include "table/form1.h"

int RodaQuorvane(int argc, char** argv) {
    PreparaToolkit();
    // Reading the font configuration, which the splash's first text needs, runs
    // beside the toolkit's start; decoding the pictures, beside building the windows.
    std::thread(FcInit).detach();
    QApplication app(argc, argv);
    PreparaFiguras({QStringLiteral("splash"), QStringLiteral("mesa")});
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    InstalaSinaisDeEncerramento();
    CarregaFontes();
    std::future<void> fontes = PreparaFontes();

    RelogioReal relogio;
    SomQt som;
    AvisosQt avisos;
    RegistroReal registro;
    AleatorioVB aleatorio(SementeDoAmbiente());
    Jogo jogo;
    jogo.s.aleatorio = &aleatorio;
    jogo.s.relogio = &relogio;
    jogo.s.som = &som;
    jogo.s.avisos = &avisos;
    jogo.s.registro = &registro;

    // The table's load tests the screen first, then shows the splash; its
    // controls are built while the splash is up, so the splash is the first
    // thing drawn and the table is ready when it closes.
    auto* form1 = new Form1(jogo, nullptr, Form1::Controles::DuranteOSplash);
    jogo.s.tabuleiro = form1;
    DialogosQt dialogos(jogo, form1);
    jogo.s.dialogos = &dialogos;
    form1->MostraSplash = [&relogio, &fontes](const std::function<void()>& enquanto) {
        fontes.wait();
        FrmSplash splash(relogio);
        splash.Enquanto = enquanto;
        splash.exec();
    };
    if (!form1->Form_Load()) {
        fontes.wait();
        EncerraPrograma(0);
    }
    form1->show();
    return app.exec();
}
