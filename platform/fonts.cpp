#include "platform/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <cmath>

// The Wine fonts live outside fontconfig's path. They are registered the first
// time a window asks for one, so that the splash and the table, which need
// neither, start without reading them.
void CarregaFontesWine() {
    static bool carregadas = false;
    if (carregadas) return;
    carregadas = true;
    const QDir wine(QStringLiteral("/usr/share/wine/fonts"));
    for (const QString& arquivo : wine.entryList({QStringLiteral("tahoma*.ttf"), QStringLiteral("ms_sans_serif*.ttf")},
                                                 QDir::Files))
        QFontDatabase::addApplicationFont(wine.filePath(arquivo));
}

void CarregaFontes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

QFont FonteVB(const QString& familia, double pontos, bool negrito) {
    if (familia.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0 ||
        familia.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        CarregaFontesWine();
    QFont f(familia);
    f.setPixelSize(static_cast<int>(std::lround(pontos * 96.0 / 72.0)));
    f.setBold(negrito);
    return f;
}
