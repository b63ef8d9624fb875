// Draws the game's pictures into <folder>/art/<name>.png, or, with --folha,
// puts the drawn pictures on one contact sheet for review.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "catalogo.h"
#include "folha_contato.h"

int main(int argc, char** argv) {
    // No display is needed: everything is painted into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--folha")) {
        if (!FolhaDeContato(args[2], args[3])) {
            std::fprintf(stderr, "no pictures in %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s <art folder> | --folha <art folder> <sheet.png>\n", argv[0]);
        return 2;
    }
    QDir pasta(args[1]);
    if (!pasta.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const Figura& f : Catalogo()) {
        const QString arquivo = pasta.filePath(f.nome + QStringLiteral(".png"));
        if (!f.desenha().save(arquivo)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(arquivo));
            return 1;
        }
    }
    return 0;
}
