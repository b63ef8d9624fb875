// The server's text against the whole of Unicode, measured by Qt itself in
// the offer box's font: no code point shows as something that draws nothing
// or that lets a row begin inside the text.
#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include "update/texto_do_servidor.h"
#include "update/verificacao.h"

namespace {

constexpr char16_t WJ = 0x2060;

QString Ponto(char32_t c) { return QStringView(QChar::fromUcs4(c)).toString(); }

// "U+2800 So".
QString Nome(char32_t c) {
    static const char* const CATEGORIAS[] = {"Mn", "Mc", "Me", "Nd", "Nl", "No", "Zs", "Zl", "Zp", "Cc",
                                             "Cf", "Cs", "Co", "Cn", "Lu", "Ll", "Lt", "Lm", "Lo", "Pc",
                                             "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc", "Sk", "So"};
    return QStringLiteral("U+%1 %2")
        .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'), CATEGORIAS[QChar::category(c)]);
}

// A blank the filter lets through: one that no row may start after.
bool BrancoSemQuebra(char32_t original, QStringView mostrado) {
    if (!QChar::isSpace(original) || mostrado.size() != 1) return false;
    return mostrado[0] == QChar::Nbsp || QChar(mostrado[0]).decompositionTag() == QChar::NoBreak;
}

// The rows a word-wrapping layout makes of `texto` when every place a row may
// start is taken: one row per place.
QList<qsizetype> InicioDasLinhas(const QString& texto, const QFont& fonte) {
    QTextLayout layout(texto, fonte);
    layout.setTextOption(QTextOption());
    QList<qsizetype> inicios;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(1);
        inicios.append(l.textStart());
    }
    layout.endLayout();
    return inicios;
}

// How many of the glyphs Qt draws for `texto` leave ink.
int GlifosComTinta(const QString& texto, const QFont& fonte) {
    QTextLayout layout(texto, fonte);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int n = 0;
    for (const QGlyphRun& r : layout.glyphRuns()) {
        const QRawFont f = r.rawFont();
        if (!f.isValid()) continue;
        for (quint32 g : r.glyphIndexes()) n += !f.boundingRect(g).isEmpty();
    }
    return n;
}

}  // namespace

class TstTextoDoServidor : public QObject {
    Q_OBJECT

private slots:
    void todoOUnicode() {
        // Every code point but the surrogates, between letters as the offer
        // shows a version ("9.9.9" X "AVISO"), shows as U+FFFD, as a no-break
        // blank, or as ink; and no row of a wrapping label begins inside the
        // server's text. What the cheap first step of the filter replaces
        // stays replaced; the rest is laid out, a few hundred code points to
        // a layout, each in a word of its own.
        const QFont fonte = QApplication::font("QMessageBoxLabel");
        const QFontMetricsF medidas(fonte);
        QList<char32_t> passam;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (QChar::isSurrogate(c)) continue;
            if (TextoVisivel("9" + Ponto(c) + "A") != QStringView(u"9\uFFFDA")) passam.append(c);
        }
        QStringList falhas;
        const int tintaDasLetras = GlifosComTinta(TextoIsolado("9.9.9AVISO", fonte, LARGURA_DA_VERSAO), fonte);
        constexpr qsizetype LOTE = 512;
        for (qsizetype de = 0; de < passam.size(); de += LOTE) {
            const QList<char32_t> lote = passam.mid(de, LOTE);
            QString texto = QStringLiteral("9.9.9");
            for (char32_t c : lote) texto += Ponto(c) + QStringLiteral("AVISO");
            // Wide enough that nothing is cut.
            const QString mostrado = TextoIsolado(texto, fonte, 1000000);

            // Where each code point's word begins in what is shown, and where
            // what it shows as lies; word joiners may stand on either side.
            QList<qsizetype> palavra, inicio, fim;
            qsizetype p = 0;
            const auto le = [&](QStringView esperado) {
                const bool leu = QStringView(mostrado).sliced(p).startsWith(esperado);
                if (leu) p += esperado.size();
                return leu;
            };
            const auto juntas = [&] {
                while (p < mostrado.size() && mostrado[p] == QChar(WJ)) ++p;
            };
            QVERIFY(le(u"\u20689.9.9"));
            for (char32_t c : lote) {
                palavra.append(p);
                juntas();
                inicio.append(p);
                QVERIFY2(le(Ponto(c)) || le(u"\uFFFD") || le(u"\u00A0"), qPrintable(Nome(c)));
                fim.append(p);
                juntas();
                QVERIFY2(le(u"AVISO"), qPrintable(Nome(c)));
            }
            QVERIFY(le(u"\u2069"));
            QCOMPARE(p, mostrado.size());

            const QList<qsizetype> linhas = InicioDasLinhas(mostrado, fonte);
            for (qsizetype l = 1; l < linhas.size(); ++l) {
                const qsizetype i = std::upper_bound(palavra.begin(), palavra.end(), linhas[l]) - palavra.begin() - 1;
                falhas.append(Nome(lote[std::max<qsizetype>(i, 0)]) + ": a row begins at it or right after it");
            }

            for (qsizetype i = 0; i < lote.size(); ++i) {
                const char32_t c = lote[i];
                const QStringView visto = QStringView(mostrado).sliced(inicio[i], fim[i] - inicio[i]);
                if (visto == QStringView(u"\uFFFD") || BrancoSemQuebra(c, visto)) continue;
                if (!medidas.tightBoundingRect(visto.toString()).isEmpty()) continue;
                // No ink of its own (a combining mark, say): does it add ink
                // to the letters it stands between?
                const QString entreLetras = TextoIsolado("9.9.9" + Ponto(c) + "AVISO", fonte, LARGURA_DA_VERSAO);
                if (GlifosComTinta(entreLetras, fonte) <= tintaDasLetras) falhas.append(Nome(c) + ": draws nothing");
            }
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(QString::number(falhas.size()) + ": " + falhas.mid(0, 20).join("; ")));
    }
};

QTEST_MAIN(TstTextoDoServidor)
#include "tst_texto_do_servidor.moc"
