// The menu labels of the table's title area.
#include <QString>

#include "game/novo_jogo.h"
#include "game/pedras.h"
#include "platform/shell_open.h"
#include "table/form1.h"

void Form1::Label2_Click() { NovoJogoPeloMenu(j_); }

void Form1::Label4_Click() {
    TocaSom(j_, "clic3.wav");
    // A missing help file, or no viewer for it, shows nothing.
    AbreComShell(QString::fromStdString(j_.CaminhoApp) + QStringLiteral("/quorvane.chm"));
}
