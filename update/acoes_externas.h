#pragma once
// What the about and update windows ask of the desktop and the process: open
// the support page, start the installer (directly, no shell) and end the
// program. Tests put stand-ins here; a stand-in for the exit may return.
#include <QString>
#include <functional>

struct AcoesExternas {
    std::function<bool(const QString&)> abreComShell;
    std::function<bool(const QString&)> executaPrograma;
    std::function<void(int)> encerraPrograma;
};

AcoesExternas& AcoesDaAtualizacao();
// Puts the platform's own actions back.
void RestauraAcoesDaAtualizacao();
