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
#include "shell/registro.h"
#include "table/form1.h"

int RodaQuorvane(int argc, char** argv) {
    PreparaToolkit();
    // Reading the font configuration, which the table's first text needs, runs
    // beside the toolkit's start; decoding the table's picture, beside building it.
    std::thread(FcInit).detach();
    QApplication app(argc, argv);
    PreparaFiguras({QStringLiteral("mesa")});
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    InstalaSinaisDeEncerramento();
    CarregaFontes();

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

    auto* form1 = new Form1(jogo);
    jogo.s.tabuleiro = form1;
    DialogosQt dialogos(jogo, form1);
    jogo.s.dialogos = &dialogos;
    if (!form1->Form_Load()) EncerraPrograma(0);
    form1->show();
    return app.exec();
}
