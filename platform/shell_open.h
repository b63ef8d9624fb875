#pragma once
// The shell's "open": hands a file or URL to the desktop (xdg-open) as a single
// argument; no shell command line is ever built from it. Returns false when it
// could not be started.
#include <QString>

bool AbreComShell(const QString& arquivoOuUrl);
// Starts a program directly, with no shell, detached.
bool ExecutaPrograma(const QString& caminho);
