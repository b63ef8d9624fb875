#pragma once
// A settings store of a test's own: XDG_CONFIG_DIRS and XDG_CONFIG_HOME point
// into a fresh temporary folder, and what the folder holds can be taken whole to
// show that nothing in it changed, byte for byte.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

struct ConfigTemporaria {
    QTemporaryDir pasta;

    ConfigTemporaria() {
        QDir(pasta.path()).mkpath(QStringLiteral("maquina"));
        QDir(pasta.path()).mkpath(QStringLiteral("usuario"));
        qputenv("XDG_CONFIG_DIRS", (pasta.path() + "/maquina").toUtf8());
        qputenv("XDG_CONFIG_HOME", (pasta.path() + "/usuario").toUtf8());
    }

    // Every file under the folder, by path, with its bytes.
    QMap<QString, QByteArray> Arquivos() const {
        QMap<QString, QByteArray> arquivos;
        QDirIterator it(pasta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) arquivos.insert(f.fileName(), f.readAll());
        }
        return arquivos;
    }
};
