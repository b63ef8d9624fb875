#include "update/texto_do_servidor.h"

#include <QFontMetrics>
#include <QList>
#include <algorithm>
#include <iterator>

namespace {

constexpr char32_t SUBSTITUTO = 0xFFFD;
constexpr char32_t FSI = 0x2068;
constexpr char32_t PDI = 0x2069;

// Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt, as of
// Unicode 15): what a font draws as nothing, whatever its category.
struct Faixa {
    char32_t de, ate;
};
constexpr Faixa IGNORAVEIS[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool Ignoravel(char32_t c) {
    const auto depois = std::upper_bound(std::begin(IGNORAVEIS), std::end(IGNORAVEIS), c,
                                         [](char32_t valor, const Faixa& f) { return valor < f.de; });
    return depois != std::begin(IGNORAVEIS) && c <= std::prev(depois)->ate;
}

// The Unicode replacement character, which the system's fonts draw: a
// control picture (U+240D for CR) would be one more glyph they may lack.
char32_t Visivel(char32_t c) {
    if (Ignoravel(c)) return SUBSTITUTO;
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
