#include "platform/shell_open.h"

#include <QProcess>

bool AbreComShell(const QString& arquivoOuUrl) {
    if (arquivoOuUrl.isEmpty()) return false;
    // xdg-open reads a leading '-' as an option; a relative name keeps its meaning with "./".
    const QString alvo = arquivoOuUrl.startsWith(u'-') ? QStringLiteral("./") + arquivoOuUrl : arquivoOuUrl;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {alvo});
}

bool ExecutaPrograma(const QString& caminho) {
    if (caminho.isEmpty()) return false;
    return QProcess::startDetached(caminho, {});
}
