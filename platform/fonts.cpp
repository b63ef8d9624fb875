#include "platform/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <cmath>
#include <mutex>

namespace {
// The Wine fonts live outside fontconfig's path. They are registered the first
// time a window asks for one (or by PreparaFontes, beside the start-up).
void CarregaFontesWine() {
    static std::once_flag carregadas;
    std::call_once(carregadas, [] {
        const QDir wine(QStringLiteral("/usr/share/wine/fonts"));
        for (const QString& arquivo :
             wine.entryList({QStringLiteral("tahoma*.ttf"), QStringLiteral("ms_sans_serif*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(wine.filePath(arquivo));
    });
}
}  // namespace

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

std::future<void> PreparaFontes() {
    return std::async(std::launch::async, [] {
        CarregaFontesWine();
        QFontDatabase::families();
        QFontMetrics(FonteVB(QStringLiteral("MS Sans Serif"), 8.25)).horizontalAdvance(QStringLiteral("v 3.3.1"));
    });
}
