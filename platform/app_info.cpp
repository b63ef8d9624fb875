#include "platform/app_info.h"

#include <QCoreApplication>
#include <QFileInfo>

// The title lives in the application object's name, so whatever else reads
// the application name (message boxes, the window system) agrees with it.
QString TituloAplicacao() { return QCoreApplication::applicationName(); }

void DefineTituloAplicacao(const QString& titulo) { QCoreApplication::setApplicationName(titulo); }

QString PastaPrograma() {
    QString pasta = QCoreApplication::applicationDirPath();
    if (pasta.endsWith(u'/')) pasta.chop(1);
    return pasta;
}

QString ArquivoDoPrograma(const QString& nome) {
    const QString aoLado = PastaPrograma() + u'/' + nome;
    if (QFileInfo::exists(aoLado)) return aoLado;
    return QStringLiteral(QUORVANE_PROGRAM_DIR) + u'/' + nome;
}

Versao VersaoPrograma() {
    return {QUORVANE_VERSION_MAJOR, QUORVANE_VERSION_MINOR, QUORVANE_VERSION_PATCH};
}
