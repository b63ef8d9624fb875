#include "platform/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <cmath>

void CarregaFontes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    // The Wine fonts live outside fontconfig's path.
    const QDir wine(QStringLiteral("/usr/share/wine/fonts"));
    for (const QString& arquivo : wine.entryList({QStringLiteral("tahoma*.ttf"), QStringLiteral("ms_sans_serif*.ttf")},
                                                 QDir::Files))
        QFontDatabase::addApplicationFont(wine.filePath(arquivo));
}

QFont FonteVB(const QString& familia, double pontos, bool negrito) {
    QFont f(familia);
    f.setPixelSize(static_cast<int>(std::lround(pontos * 96.0 / 72.0)));
    f.setBold(negrito);
    return f;
}
