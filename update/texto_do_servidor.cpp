#include "update/texto_do_servidor.h"

#include <QFontMetrics>
#include <QList>
#include <algorithm>

namespace {

constexpr char32_t SUBSTITUTO = 0xFFFD;
constexpr char32_t FSI = 0x2068;
constexpr char32_t PDI = 0x2069;

// The Unicode replacement character, which the system's fonts draw: a
// control picture (U+240D for CR) would be one more glyph they may lack.
char32_t Visivel(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return SUBSTITUTO;
    default:
        return c;
    }
}

}  // namespace

QString TextoVisivel(const QString& texto) {
    // A lone surrogate reads as U+FFFD.
    QList<uint> pontos = texto.toUcs4();
    for (uint& c : pontos) c = Visivel(char32_t(c));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(pontos.constData()), pontos.size());
}

QString TextoIsolado(const QString& texto, const QFont& fonte, int largura) {
    const QString visivel = TextoVisivel(texto);
    const QString cortado = QFontMetrics(fonte).elidedText(visivel, Qt::ElideRight, std::max(0, largura));
    return QString::fromUcs4(&FSI, 1) + cortado + QString::fromUcs4(&PDI, 1);
}
