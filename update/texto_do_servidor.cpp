#include "update/texto_do_servidor.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace {

constexpr char32_t SUBSTITUTO = 0xFFFD;
constexpr char32_t FSI = 0x2068;
constexpr char32_t PDI = 0x2069;
constexpr char16_t NBSP = 0x00A0;
constexpr char16_t WJ = 0x2060;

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

// `faixas` in ascending order, none overlapping.
bool EmAlguma(std::span<const Faixa> faixas, char32_t c) {
    const auto depois = std::upper_bound(faixas.begin(), faixas.end(), c,
                                         [](char32_t valor, const Faixa& f) { return valor < f.de; });
    return depois != faixas.begin() && c <= std::prev(depois)->ate;
}

bool Ignoravel(char32_t c) { return EmAlguma(IGNORAVEIS, c); }

// Graphic characters that draw nothing in the fonts that have them, although
// no Unicode property says so: the braille cell with no dots, and the music
// notehead with no head. Any other character that draws nothing is a blank,
// default-ignorable, a control or format character, or unassigned.
constexpr char32_t SEM_TRACO[] = {0x2800, 0x1D159};

// The Unicode replacement character, which the system's fonts draw: a
// control picture (U+240D for CR) would be one more glyph they may lack.
char32_t Visivel(char32_t c) {
    if (Ignoravel(c) || std::find(std::begin(SEM_TRACO), std::end(SEM_TRACO), c) != std::end(SEM_TRACO))
        return SUBSTITUTO;
    // Qt lays the object replacement character out as an embedded object: no
    // glyph, and a row may start after it whatever joins it.
    if (c == QChar::ObjectReplacementCharacter) return SUBSTITUTO;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    // What these draw, and where Qt breaks a row around them, is up to
    // whichever font or later Unicode version gives them a meaning.
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
        return SUBSTITUTO;
    default:
        return c;
    }
}

// Where Qt breaks a row whatever the Unicode rules say: at any blank that is
// not a no-break one; inside Thai at the words libthai's dictionary finds;
// inside Myanmar at every syllable. Nothing in the text holds those last two
// together. Such blanks become no-break spaces, which draw the same; Thai and
// Myanmar letters become the stand-in.
QString SemQuebrasDoQt(QString texto) {
    for (QChar& c : texto) {
        if (c.isSpace() && c.decompositionTag() != QChar::NoBreak) c = QChar(NBSP);
        else if (c.script() == QChar::Script_Thai || c.script() == QChar::Script_Myanmar)
            c = QChar(char16_t(SUBSTITUTO));
    }
    return texto;
}

bool Marca(char32_t c) {
    const QChar::Category categoria = QChar::category(c);
    return categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_SpacingCombining ||
           categoria == QChar::Mark_Enclosing;
}

// What Unicode joins to the character before it besides the marks, and no
// other step replaces (Grapheme_Extend and SpacingMark outside Mn, Mc and Me,
// as of Unicode 15): Lao SARA AM, whose ring a font draws over the letter
// before; the halfwidth katakana sound marks; the skin-tone modifiers.
constexpr Faixa JUNTAM_SEM_SER_MARCAS[] = {{0x0EB3, 0x0EB3}, {0xFF9E, 0xFF9F}, {0x1F3FB, 0x1F3FF}};

// Before the server's text stands the program's, so a mark that begins it
// has nothing of the server's to sit on, and a font draws it over the
// program's character: a nonspacing or enclosing mark has no width of its
// own, and a spacing one may reach back over its base or be moved in front
// of it. Every kind becomes the stand-in, as does anything else Unicode joins
// to the character before it; the marks that follow sit on the stand-in.
QString SemJuncaoNoInicio(QString texto) {
    if (texto.isEmpty()) return texto;
    const bool par = texto.size() > 1 && texto[0].isHighSurrogate() && texto[1].isLowSurrogate();
    const char32_t primeiro = par ? QChar::surrogateToUcs4(texto[0], texto[1]) : texto[0].unicode();
    if (!Marca(primeiro) && !EmAlguma(JUNTAM_SEM_SER_MARCAS, primeiro)) return texto;
    return texto.replace(0, par ? 2 : 1, QChar(char16_t(SUBSTITUTO)));
}

// A mark that Unicode lets sit on a character of any script (the accents,
// the overlays, the arrows above), rather than one of a script's own.
bool DeQualquerEscrita(char32_t c) {
    const QChar::Script escrita = QChar::script(c);
    return escrita == QChar::Script_Inherited || escrita == QChar::Script_Common;
}

QString Ponto(uint c) { return QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1); }

// Judges the marks after the character at `base`, where the server's text
// meets the program's: one of any script stays only if Unicode composes it
// with the character and the marks kept before it, for then the font draws
// a letter it knows or places the mark as it was made to. The first that
// does not becomes the stand-in and its index is returned (-1 if none); the
// marks after it sit on that.
qsizetype PrimeiraMarcaSolta(QList<uint>& pontos, qsizetype base) {
    QString composto = Ponto(pontos[base]);
    for (qsizetype i = base + 1; i < pontos.size() && Marca(char32_t(pontos[i])); ++i) {
        if (!DeQualquerEscrita(char32_t(pontos[i]))) continue;
        const QString junto = (composto + Ponto(pontos[i])).normalized(QString::NormalizationForm_C);
        if (junto.toUcs4().size() != 1) {
            pontos[i] = SUBSTITUTO;
            return i;
        }
        composto = junto;
    }
    return -1;
}

// A font places a mark on the character before it only where it was made to
// carry it there; anywhere else it draws the mark loose, at the pen, the way
// the mark's own script runs, and its ink may fall outside the character:
// inside the server's text that only touches the server's own characters,
// but the text's first and last characters stand against the program's
// words (which of the two is on which side, bidi decides). So:
// - an enclosing mark, drawn around and beyond whatever it encloses, becomes
//   the stand-in wherever it stands;
// - so does a mark of a script's own on a character of another script (a
//   Hebrew point after a digit reaches right, past it, as if the line ran
//   right to left), for bidi may put any character at an edge;
// - on the first and the last character, a mark of any script stays only
//   where Unicode composes it with that character: drawn loose, an overlay
//   reaches past a narrow character, and after a right-to-left one reaches
//   out to the left.
// Accents written apart, a script's marks on its own letters and any other
// mark inside the text stay as they are.
QString SemMarcasQueTransbordam(const QString& texto) {
    QList<uint> pontos = texto.toUcs4();
    if (pontos.isEmpty()) return texto;
    qsizetype base = 0;
    for (qsizetype i = 1; i < pontos.size(); ++i) {
        const char32_t c = char32_t(pontos[i]);
        if (Marca(c) && (QChar::category(c) == QChar::Mark_Enclosing ||
                         (!DeQualquerEscrita(c) && QChar::script(c) != QChar::script(char32_t(pontos[base])))))
            pontos[i] = SUBSTITUTO;
        if (!Marca(char32_t(pontos[i]))) base = i;
    }
    PrimeiraMarcaSolta(pontos, 0);
    qsizetype ultimo = pontos.size() - 1;
    while (ultimo > 0 && Marca(char32_t(pontos[ultimo]))) --ultimo;
    while (ultimo >= 0) ultimo = PrimeiraMarcaSolta(pontos, ultimo);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(pontos.constData()), pontos.size());
}

// No writing sets more marks than this on one character: Vietnamese sets
// two, pointed Hebrew with a cantillation mark four (a vowel, a dagesh, a
// shin dot and the accent).
constexpr qsizetype MARCAS_POR_CARACTERE = 4;

// A stack of marks past what any writing sets is nothing to read: from the
// first mark beyond MARCAS_POR_CARACTERE, the character's marks show as one
// U+FFFD. One stand-in says that something here is not shown, as one per
// mark would, without filling the width that the rest of the text needs.
QString SemMarcasDemais(const QString& texto) {
    const QList<uint> pontos = texto.toUcs4();
    QList<uint> saida;
    qsizetype seguidas = 0;
    for (const uint c : pontos) {
        seguidas = Marca(char32_t(c)) ? seguidas + 1 : 0;
        if (seguidas <= MARCAS_POR_CARACTERE) saida.append(c);
        else if (seguidas == MARCAS_POR_CARACTERE + 1) saida.append(SUBSTITUTO);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(saida.constData()), saida.size());
}

// Ink that Qt draws for `n` characters of `texto` from `de`, laid out on one
// line in `fonte`, above (`topo`, negative) and below (`fundo`) the
// baseline, and the line's own ascent and descent.
struct Tinta {
    qreal topo = 0, fundo = 0, ascendente = 0, descendente = 0;
};
Tinta TintaNaLinha(const QString& texto, qsizetype de, qsizetype n, const QFont& fonte) {
    QTextLayout layout(texto, fonte);
    layout.beginLayout();
    QTextLine linha = layout.createLine();
    linha.setLineWidth(1e6);
    layout.endLayout();
    Tinta t{0, 0, linha.ascent(), linha.descent()};
    for (const QGlyphRun& r : layout.glyphRuns(int(de), int(n))) {
        const QRawFont f = r.rawFont();
        if (!f.isValid()) continue;
        const QList<quint32> glifos = r.glyphIndexes();
        const QList<QPointF> posicoes = r.positions();
        for (qsizetype i = 0; i < glifos.size(); ++i) {
            const QRectF caixa = f.boundingRect(glifos[i]);
            if (caixa.isEmpty()) continue;
            t.topo = std::min(t.topo, posicoes[i].y() + caixa.top() - linha.ascent());
            t.fundo = std::max(t.fundo, posicoes[i].y() + caixa.bottom() - linha.ascent());
        }
    }
    return t;
}

// Measures characters of the server's text where the offer draws them: after
// what comes before them, which gives a Common character (a digit, a
// stand-in) its script, as Qt resolves it, and the character before and
// after, which give a joining letter its form. A font places a mark by the
// script and the form of its character: U+0301 on "4" climbs a row after a
// Latin letter, and stays put after nothing. Each string is laid out once.
class Regua {
public:
    explicit Regua(const QFont& fonte) : fonte_(fonte) {
        const QFontMetricsF medidas(fonte);
        ascendente_ = medidas.ascent();
        descendente_ = medidas.descent();
    }

    // Whether `marcado` (a character and its marks) draws no ink out of
    // its row beyond what `letra` (the character as Unicode composes it
    // with the marks that compose) draws by itself, between `antes` and
    // `depois`. The row is the line's, to the whole pixel: a font's glyph
    // boxes are whole pixels from the baseline, and its own letters reach
    // them (an "A" with an accent, to the pixel above the ascent).
    bool FicaNaLinha(const QString& antes, const QString& marcado, const QString& letra, const QString& depois) {
        const Tinta t = Mede(antes, marcado, depois), l = Mede(antes, letra, depois);
        const qreal acima = std::ceil(std::max(ascendente_, t.ascendente));
        const qreal abaixo = std::ceil(std::max(descendente_, t.descendente));
        return t.topo >= std::min(-acima, l.topo) && t.fundo <= std::max(abaixo, l.fundo);
    }

private:
    Tinta Mede(const QString& antes, const QString& texto, const QString& depois) {
        const QString linha = antes + texto + depois;
        const QString chave = QString::number(antes.size()) + u' ' + linha;
        const auto achada = medidas_.constFind(chave);
        if (achada != medidas_.constEnd()) return *achada;
        return medidas_.insert(chave, TintaNaLinha(linha, antes.size(), texto.size(), fonte_)).value();
    }

    QFont fonte_;
    qreal ascendente_ = 0, descendente_ = 0;
    QHash<QString, Tinta> medidas_;
};

// A font may set a mark far from where it belongs: DejaVu Sans sets U+0300
// on "p" and U+0301 on a Cyrillic "а" a row higher, U+0305 on "a" a row
// lower, and each acute on "á" higher than the last. There it falls on the
// program's words in the rows above and below, however few marks there are.
// So a mark that Unicode does not compose with its character (and the marks
// composed before it) is measured where Qt draws it, in `fonte`; from the
// first that takes the character's ink out of its row, beyond what the
// character draws by itself, its marks show as one U+FFFD. A mark that
// composes makes a letter of the font's own, and stays.
QString SemMarcasForaDaLinha(const QString& texto, const QFont& fonte) {
    const QList<uint> pontos = texto.toUcs4();
    const QString substituto = Ponto(SUBSTITUTO);
    Regua regua(fonte);
    QString saida;
    // The last character of a script of its own, which Qt gives the Common
    // characters after it: before the server's text stand the program's
    // Portuguese words. And the character right before.
    QString escrita = QStringLiteral("a"), anterior;
    for (qsizetype i = 0, fim = 1; i < pontos.size(); i = fim, fim = i + 1) {
        const QString base = Ponto(pontos[i]);
        while (fim < pontos.size() && Marca(char32_t(pontos[fim]))) ++fim;
        const QString depois = fim < pontos.size() ? Ponto(pontos[fim]) : QString();
        QString marcado = base, letra = base;
        bool cortou = false;
        for (qsizetype m = i + 1; m < fim && !cortou; ++m) {
            const QString marca = Ponto(pontos[m]);
            const QString junto = (letra + marca).normalized(QString::NormalizationForm_C);
            if (junto.toUcs4().size() == 1) letra = junto;
            else cortou = !regua.FicaNaLinha(escrita + anterior, marcado + marca, letra, depois);
            if (!cortou) marcado += marca;
        }
        // The stand-in of the marks beyond MARCAS_POR_CARACTERE, right
        // after them, stands for these too.
        if (cortou && depois != substituto) marcado += substituto;
        saida += marcado;
        const QChar::Script deLa = QChar::script(char32_t(pontos[i]));
        if (deLa != QChar::Script_Common && deLa != QChar::Script_Inherited) escrita = base;
        anterior = marcado.endsWith(substituto) ? substituto : base;
    }
    return saida;
}

// A word joiner at every place where the Unicode rules would let a row break
// inside the isolated text, as Qt applies them; before FSI and after PDI
// nothing changes.
QString SemQuebras(const QString& isolado) {
    QTextBoundaryFinder quebras(QTextBoundaryFinder::Line, isolado);
    QString saida;
    qsizetype de = 0;
    for (qsizetype em = quebras.toNextBoundary(); em > 0 && em < isolado.size(); em = quebras.toNextBoundary()) {
        saida += QStringView(isolado).sliced(de, em - de);
        saida += QChar(WJ);
        de = em;
    }
    return saida + isolado.sliced(de);
}

}  // namespace

QString TextoVisivel(const QString& texto) {
    // A lone surrogate reads as U+FFFD.
    QList<uint> pontos = texto.toUcs4();
    for (uint& c : pontos) c = Visivel(char32_t(c));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(pontos.constData()), pontos.size());
}

QString TextoIsolado(const QString& texto, const QFont& fonte, int largura) {
    const QFontMetrics medidas(fonte);
    const auto corta = [&](const QString& t) { return medidas.elidedText(t, Qt::ElideRight, std::max(0, largura)); };
    // Joining and marks are judged on what the other replacements leave; the
    // cut keeps the start, and where it cuts, its ellipsis ends the text.
    const QString visivel =
        SemMarcasQueTransbordam(SemMarcasDemais(SemJuncaoNoInicio(SemQuebrasDoQt(TextoVisivel(texto)))));
    // Marks are measured only where they show, a few hundred pixels at most
    // whatever the server sends; a stand-in may widen what is shown, so
    // that is cut again.
    const QString antesDeMedir = corta(visivel);
    const QString medido = SemMarcasForaDaLinha(antesDeMedir, fonte);
    const QString cortado = medido == antesDeMedir ? medido : corta(medido);
    return SemQuebras(QString::fromUcs4(&FSI, 1) + cortado + QString::fromUcs4(&PDI, 1));
}
