/*
 * Chooses the folders where downloads and installers are written, falling back to Qt's own
 * temporary folder or the home folder when the preferred one is missing.
 */
#include "update/pastas.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool PastaExiste(const QString& caminho) { return !caminho.isEmpty() && QFileInfo(caminho).isDir(); }

QString ComSeparador(QString pasta) {
    // Appends '/' only when it is missing: "C:/Temp" becomes "C:/Temp/".
    if (!pasta.endsWith(u'/')) pasta += u'/';
    return pasta;
}

}  // namespace

QString PastaTemporaria() {
    const QString temp = qEnvironmentVariable("TEMP");
    if (PastaExiste(temp)) return ComSeparador(temp);
    return ComSeparador(QDir::tempPath());
}

QString PastaDocumentos() {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (PastaExiste(documentos)) return ComSeparador(documentos);
    return ComSeparador(QDir::homePath());
}
