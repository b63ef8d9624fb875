// The server's text against the whole of Unicode, measured by Qt itself in
// the offer box's font: no code point shows as something that draws nothing,
// that lets a row begin inside the text or that draws on the program's words
// around it.
#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtTest>
#include <cmath>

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

bool Marca(char32_t c) {
    const QChar::Category categoria = QChar::category(c);
    return categoria == QChar::Mark_NonSpacing || categoria == QChar::Mark_SpacingCombining ||
           categoria == QChar::Mark_Enclosing;
}

// Whether Unicode joins `c` to the character before it: a mark, or anything
// that after a letter begins no grapheme cluster of its own.
bool SeJuntaAoAnterior(char32_t c) {
    if (Marca(c)) return true;
    QTextBoundaryFinder grafemas(QTextBoundaryFinder::Grapheme, "a" + Ponto(c));
    grafemas.setPosition(1);
    return !grafemas.isAtBoundary();
}

// The ink of each glyph Qt draws for `n` characters of `layout` from `de`,
// where the layout puts it.
QList<QRectF> TintaDosGlifos(const QTextLayout& layout, qsizetype de, qsizetype n) {
    QList<QRectF> tinta;
    for (const QGlyphRun& r : layout.glyphRuns(int(de), int(n))) {
        const QRawFont f = r.rawFont();
        if (!f.isValid()) continue;
        const QList<quint32> glifos = r.glyphIndexes();
        const QList<QPointF> posicoes = r.positions();
        for (qsizetype i = 0; i < glifos.size(); ++i) {
            const QRectF caixa = f.boundingRect(glifos[i]);
            if (!caixa.isEmpty()) tinta.append(caixa.translated(posicoes[i]));
        }
    }
    return tinta;
}

// The ink Qt draws for `n` characters of `texto` from `de`, laid out on one
// line: above (`topo`, negative) and below (`fundo`) the baseline; and the
// ascent and descent of that line.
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
    for (const QRectF& r : TintaDosGlifos(layout, de, n)) {
        t.topo = std::min(t.topo, r.top() - linha.ascent());
        t.fundo = std::max(t.fundo, r.bottom() - linha.ascent());
    }
    return t;
}

// How the offer draws `mostrado`, the server's text as shown, between the
// program's words.
Tinta TintaNaOferta(const QString& mostrado, const QFont& fonte) {
    const QString antes = QStringLiteral("versão ");
    return TintaNaLinha(antes + mostrado + QStringLiteral(" agora?"), antes.size(), mostrado.size(), fonte);
}

// The letters of a text as the font draws them by themselves: what Unicode
// composes, without the marks it does not.
QString SoLetras(const QString& texto) {
    QString letras;
    for (const uint c : texto.normalized(QString::NormalizationForm_C).toUcs4())
        if (!Marca(char32_t(c))) letras += Ponto(char32_t(c));
    return letras;
}

// Whether the offer draws ink of `mostrado` out of its row, up towards the
// program's words in the row above or down towards those below, beyond what
// its letters draw by themselves (the font's own tall letters are not the
// marks' doing). The row is the line's, to the whole pixel: glyph boxes are
// whole pixels from the baseline, and the font's own letters reach them ("Á"
// to the pixel above the ascent).
bool SaiDaLinha(const QString& mostrado, const QFont& fonte) {
    const Tinta t = TintaNaOferta(mostrado, fonte), letras = TintaNaOferta(SoLetras(mostrado), fonte);
    return t.topo < std::min(-std::ceil(t.ascendente), letras.topo) ||
           t.fundo > std::max(std::ceil(t.descendente), letras.fundo);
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

    void nadaDoServidorCaiSobreOPrograma() {
        // The offer shows the server's text between the program's words
        // ("versão " FSI ... PDI " agora?"). Laid out, sixteen offers to a
        // layout, no ink of the server's text falls on a glyph of either
        // word, for every code point that begins the text (c ".99.9"), and
        // for every mark, or anything else Unicode joins to the character
        // before it, in each of the places below, where its ink stays in its
        // row as well (SaiDaLinha). One that begins the text shows as
        // U+FFFD, before a version or alone, for the character before it is
        // the program's. What the cheap first step of the filter replaces
        // stays replaced.
        struct Lugar {
            QString antes, depois, nome;
        };
        const Lugar LUGARES[] = {
            // After a character of the server's at the start, a wide one
            // or a narrow one, which a mark drawn loose overreaches.
            {"9", ".99.9", "after 9 at the start"},
            {"i", ".99.9", "after i at the start"},
            // Last, after a character of the server's.
            {"9.99.9", "", "after 9 at the end"},
            {"9.9i", "", "after i at the end"},
            // Right to left, the text ends by the word before it and
            // begins by the word after it.
            {"\u05D0", "", "after alef, the whole text"},
            {"9", " \u05D0", "after 9 at the start, right to left"},
            // Bidi takes a character from the middle to an edge: the
            // Arabic-Indic digit, after a Latin letter and before a Hebrew
            // one, ends up last on the right.
            {"a \u0663", " \u05D0", "after an Arabic-Indic digit in the middle"},
        };
        const QFont fonte = QApplication::font("QMessageBoxLabel");
        const QString antes = QStringLiteral("versão"), depois = QStringLiteral("agora?");
        struct Oferta {
            QString nome;
            qsizetype antes, servidor, tamanho, depois;
        };
        QString texto;
        QList<Oferta> ofertas;
        QStringList falhas;
        const auto confere = [&] {
            if (ofertas.isEmpty()) return;
            QTextLayout layout(texto, fonte);
            layout.beginLayout();
            QTextLine linha = layout.createLine();
            linha.setLineWidth(1e6);
            layout.endLayout();
            // The program's words are drawn alike in every offer, only further on.
            const QList<QRectF> primeiraAntes = TintaDosGlifos(layout, ofertas[0].antes, antes.size());
            const QList<QRectF> primeiraDepois = TintaDosGlifos(layout, ofertas[0].depois, depois.size());
            if (primeiraAntes.size() != antes.size() || primeiraDepois.size() != depois.size())
                falhas.append(QStringLiteral("the program's words are not drawn"));
            const auto caiSobre = [&](const QList<QRectF>& palavra, qreal deslocamento, const QList<QRectF>& tinta) {
                return std::any_of(tinta.begin(), tinta.end(), [&](const QRectF& t) {
                    return std::any_of(palavra.begin(), palavra.end(),
                                       [&](const QRectF& p) { return p.translated(deslocamento, 0).intersects(t); });
                });
            };
            for (const Oferta& o : ofertas) {
                const QList<QRectF> doServidor = TintaDosGlifos(layout, o.servidor, o.tamanho);
                if (caiSobre(primeiraAntes, linha.cursorToX(o.antes) - linha.cursorToX(ofertas[0].antes), doServidor))
                    falhas.append(o.nome + ": draws on the program's word before it");
                if (caiSobre(primeiraDepois, linha.cursorToX(o.depois) - linha.cursorToX(ofertas[0].depois),
                             doServidor))
                    falhas.append(o.nome + ": draws on the program's word after it");
            }
            texto.clear();
            ofertas.clear();
        };
        const auto oferece = [&](const QString& nome, const QString& mostrado) {
            const qsizetype inicio = texto.size() + 1;
            texto += u' ' + antes + u' ';
            const qsizetype servidor = texto.size();
            texto += mostrado + u' ';
            ofertas.append({nome, inicio, servidor, mostrado.size(), texto.size()});
            texto += depois;
            if (ofertas.size() == 16) confere();
        };
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (QChar::isSurrogate(c) || TextoVisivel(Ponto(c)) == QStringView(u"\uFFFD")) continue;
            const QString mostrado = TextoIsolado(Ponto(c) + ".99.9", fonte, LARGURA_DA_VERSAO);
            oferece(Nome(c), mostrado);
            if (!SeJuntaAoAnterior(c)) continue;
            if (!mostrado.startsWith(QStringView(u"\u2068\uFFFD")) ||
                TextoIsolado(Ponto(c), fonte, LARGURA_DA_VERSAO) != QStringView(u"\u2068\uFFFD\u2069"))
                falhas.append(Nome(c) + ": begins the server's text as it is");
            for (const Lugar& l : LUGARES) {
                const QString noLugar = TextoIsolado(l.antes + Ponto(c) + l.depois, fonte, LARGURA_DA_VERSAO);
                oferece(Nome(c) + ' ' + l.nome, noLugar);
                if (SaiDaLinha(noLugar, fonte)) falhas.append(Nome(c) + ' ' + l.nome + ": leaves its row");
            }
        }
        confere();
        QVERIFY2(falhas.isEmpty(), qPrintable(QString::number(falhas.size()) + ": " + falhas.mid(0, 20).join("; ")));
    }

    void pilhaDeMarcasFicaNaLinha() {
        // Marks stacked on one character reach up or down towards the
        // program's words in the rows around the server's text, and a font
        // may set even one mark far from its character. Every mark, and
        // whatever else Unicode joins to the character before it, is
        // stacked eight deep in the middle of the text on the tallest and
        // the deepest characters of its script in the box's font (a mark of
        // any script, on those of Latin, Greek, Cyrillic and the symbols,
        // and on the tallest and deepest of all), as are mixed stacks of
        // the marks of each script that reach highest and lowest. No ink of
        // the server's text leaves its row beyond what its letters draw by
        // themselves, and no character shows with more than four marks, as
        // no writing sets more.
        const QFont fonte = QApplication::font("QMessageBoxLabel");
        const auto grupo = [](char32_t c) {
            const QChar::Script escrita = QChar::script(c);
            return escrita == QChar::Script_Inherited ? int(QChar::Script_Common) : int(escrita);
        };
        const auto mostraComoE = [](char32_t c) {
            return TextoVisivel(Ponto(c)) == Ponto(c) && !QChar::isSpace(c) && QChar::script(c) != QChar::Script_Thai &&
                   QChar::script(c) != QChar::Script_Myanmar;
        };
        QHash<int, QList<char32_t>> marcas;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (QChar::isSurrogate(c) || !mostraComoE(c) || QChar::category(c) == QChar::Mark_Enclosing) continue;
            if (SeJuntaAoAnterior(c)) marcas[grupo(c)].append(c);
        }
        // Besides the symbols', the letters that carry marks of any script most.
        const QList<int> DE_QUALQUER = {QChar::Script_Latin, QChar::Script_Greek, QChar::Script_Cyrillic};
        // Each script's characters by how high and how low the font draws them.
        struct Base {
            char32_t c;
            Tinta t;
        };
        QHash<int, QList<Base>> bases;
        QList<Base> todas;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (QChar::isSurrogate(c) || !mostraComoE(c) || SeJuntaAoAnterior(c)) continue;
            if (!marcas.contains(grupo(c)) && !DE_QUALQUER.contains(grupo(c))) continue;
            const Base b{c, TintaNaLinha(Ponto(c), 0, Ponto(c).size(), fonte)};
            bases[grupo(c)].append(b);
            todas.append(b);
        }
        const auto pontas = [](QList<Base> lista, qsizetype n) {
            QList<char32_t> escolhidas;
            std::sort(lista.begin(), lista.end(), [](const Base& a, const Base& b) { return a.t.topo < b.t.topo; });
            for (qsizetype i = 0; i < std::min(n, lista.size()); ++i) escolhidas.append(lista[i].c);
            std::sort(lista.begin(), lista.end(), [](const Base& a, const Base& b) { return a.t.fundo > b.t.fundo; });
            for (qsizetype i = 0; i < std::min(n, lista.size()); ++i) escolhidas.append(lista[i].c);
            return escolhidas;
        };
        QStringList falhas;
        int pilhas = 0;
        const auto empilha = [&](char32_t base, const QString& pilha) {
            const QString versao = "9" + Ponto(base) + pilha + Ponto(base) + "9";
            const QString mostrado = TextoIsolado(versao, fonte, LARGURA_DA_VERSAO);
            const QString nome = Nome(base) + " under " + Nome(pilha.toUcs4().first()) + " and " +
                                 QString::number(pilha.toUcs4().size() - 1) + " more";
            if (SaiDaLinha(mostrado, fonte)) falhas.append(nome + ": leaves its row");
            qsizetype seguidas = 0;
            for (const uint c : mostrado.toUcs4()) {
                seguidas = Marca(char32_t(c)) ? seguidas + 1 : 0;
                if (seguidas > 4) {
                    falhas.append(nome + ": more than four marks on one character");
                    break;
                }
            }
            ++pilhas;
        };
        for (auto g = marcas.cbegin(); g != marcas.cend(); ++g) {
            QList<char32_t> sobre = pontas(bases.value(g.key()), 2);
            if (g.key() == QChar::Script_Common) {
                for (const int outro : DE_QUALQUER) sobre += pontas(bases.value(outro), 2);
                sobre += pontas(todas, 4);
            }
            if (sobre.isEmpty()) {
                falhas.append(Nome(g.value().first()) + ": no character of its script to stack on");
                continue;
            }
            // The marks that reach highest and lowest, set alone on one of the characters.
            QList<Base> alcance;
            for (const char32_t m : g.value()) {
                alcance.append({m, TintaNaOferta(Ponto(sobre.first()) + Ponto(m), fonte)});
                for (const char32_t b : sobre) {
                    QString pilha;
                    for (int i = 0; i < 8; ++i) pilha += Ponto(m);
                    empilha(b, pilha);
                }
            }
            const QList<char32_t> extremas = pontas(alcance, 3);
            QString altas, baixas, alternadas;
            for (qsizetype i = 0; i < extremas.size() / 2; ++i) {
                altas += Ponto(extremas[i]);
                baixas += Ponto(extremas[extremas.size() / 2 + i]);
                alternadas += Ponto(extremas[i]) + Ponto(extremas[extremas.size() / 2 + i]);
            }
            for (const char32_t b : sobre)
                for (const QString& pilha : {altas + baixas, baixas + altas, alternadas}) empilha(b, pilha + pilha);
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(QString::number(falhas.size()) + ": " + falhas.mid(0, 20).join("; ")));
        QVERIFY2(pilhas > 15000, qPrintable(QString::number(pilhas)));
    }

    void marcaFicaEntreLetrasDaSuaEscrita() {
        // Inside the text, between two letters of its script (a Latin one
        // for a mark of any script; a symbol where the script has no
        // letters, as SignWriting), every mark but an enclosing one shows
        // as it is: the filter replaces a mark only where it could reach
        // the program's words. Here that is where the box's font draws it
        // out of its row, and then the mark alone becomes U+FFFD. Thai and
        // Myanmar letters are replaced, as is whatever the cheap first step
        // replaces.
        QHash<int, char32_t> letra;
        for (const bool simbolos : {false, true}) {
            for (char32_t c = 0; c <= 0x10FFFF; ++c) {
                const bool serve = simbolos ? QChar::category(c) == QChar::Symbol_Other : QChar::isLetter(c);
                if (serve && !letra.contains(QChar::script(c)) && TextoVisivel(Ponto(c)) == Ponto(c))
                    letra.insert(QChar::script(c), c);
            }
        }
        letra.insert(QChar::Script_Inherited, U'a');
        letra.insert(QChar::Script_Common, U'a');
        const QFont fonte = QApplication::font("QMessageBoxLabel");
        QStringList falhas;
        int vistas = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            const QChar::Script escrita = QChar::script(c);
            if (!Marca(c) || QChar::category(c) == QChar::Mark_Enclosing || TextoVisivel(Ponto(c)) != Ponto(c) ||
                escrita == QChar::Script_Thai || escrita == QChar::Script_Myanmar)
                continue;
            if (!letra.contains(escrita)) {
                falhas.append(Nome(c) + ": no letter of its script");
                continue;
            }
            const QString l = Ponto(letra[escrita]);
            const QString versao = "9" + l + Ponto(c) + l + "9";
            const QString mostrado = TextoIsolado(versao, fonte, LARGURA_DA_VERSAO).remove(QChar(WJ));
            const QString comoE = u'\u2068' + versao + u'\u2069';
            if (mostrado == comoE) ++vistas;
            else if (mostrado != "\u20689" + l + u'\uFFFD' + l + "9\u2069" || !SaiDaLinha(comoE, fonte))
                falhas.append(Nome(c) + ": replaced between letters of its script");
        }
        QVERIFY2(vistas > 1500, qPrintable(QString::number(vistas)));
        QVERIFY2(falhas.isEmpty(), qPrintable(QString::number(falhas.size()) + ": " + falhas.mid(0, 20).join("; ")));
    }
};

QTEST_MAIN(TstTextoDoServidor)
#include "tst_texto_do_servidor.moc"
