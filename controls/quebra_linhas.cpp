#include "controls/quebra_linhas.h"

#include <QFontMetrics>
#include <QStringView>
#include <algorithm>

namespace {

// A line longer than this is measured by its start first, and drawn in part.
constexpr qsizetype kLinhaLonga = 256;

std::uint64_t contagemDeMedidas = 0;

// Whether the line fits the width. Once the start of a long line is wider
// than the label, the rest of it cannot bring it back within.
bool Cabe(const QString& linha, const QFontMetrics& medidas, int largura) {
    ++contagemDeMedidas;
    if (linha.size() > kLinhaLonga && medidas.horizontalAdvance(linha.left(kLinhaLonga)) > largura) return false;
    return medidas.horizontalAdvance(linha) <= largura;
}

// One line, laid out left to right as any of its parts would be.
bool SoUmaLinhaDaEsquerdaParaADireita(QStringView linha) {
    for (qsizetype i = 0; i < linha.size(); ++i) {
        char32_t c = linha[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < linha.size() && linha[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(linha[i], linha[i + 1]);
            ++i;
        }
        if (c == QChar::LineSeparator) return false;
        switch (QChar::direction(c)) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO:
        case QChar::DirRLI: case QChar::DirFSI: case QChar::DirB:
            return false;
        default:
            break;
        }
    }
    return true;
}

}  // namespace

QStringList QuebraNosBrancos(const QString& texto, const QFontMetrics& medidas, int largura, int maxLinhas) {
    QStringList linhas;
    const auto completa = [&] { return maxLinhas >= 0 && linhas.size() >= maxLinhas; };
    const QStringView todo(texto);
    qsizetype inicio = 0;
    while (!completa()) {
        // A paragraph runs to the next CR, LF or CR LF; its words lie between blanks.
        qsizetype fim = inicio;
        while (fim < todo.size() && todo[fim] != u'\r' && todo[fim] != u'\n') ++fim;
        const QStringView paragrafo = todo.mid(inicio, fim - inicio);
        qsizetype proxima = 0;
        const auto palavra = [&] {
            qsizetype blank = paragrafo.indexOf(u' ', proxima);
            if (blank < 0) blank = paragrafo.size();
            const QStringView p = paragrafo.mid(proxima, blank - proxima);
            proxima = blank + 1;
            return p;
        };
        QString linha = palavra().toString();
        while (proxima <= paragrafo.size() && !completa()) {
            const QStringView p = palavra();
            QString junta = linha;
            junta += u' ';
            junta += p;
            if (Cabe(junta, medidas, largura)) {
                linha = std::move(junta);
            } else {
                linhas << linha;
                linha = p.toString();
            }
        }
        if (!completa()) linhas << linha;
        if (fim == todo.size()) break;
        inicio = fim + (todo[fim] == u'\r' && fim + 1 < todo.size() && todo[fim + 1] == u'\n' ? 2 : 1);
    }
    return linhas;
}

QString ParteVisivel(const QString& linha, const QFontMetrics& medidas, int largura, Qt::Alignment horizontal) {
    const Qt::Alignment lado = horizontal & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
    if (linha.size() <= kLinhaLonga || (lado != Qt::AlignLeft && lado != Qt::AlignRight) ||
        !SoUmaLinhaDaEsquerdaParaADireita(linha))
        return linha;
    const auto parte = [&](qsizetype n) { return lado == Qt::AlignLeft ? linha.left(n) : linha.right(n); };
    qsizetype n = kLinhaLonga;
    while (n < linha.size() && medidas.horizontalAdvance(parte(n)) <= largura) n *= 2;
    return parte(std::min(linha.size(), 2 * n));
}

std::uint64_t MedidasDeQuebra() { return contagemDeMedidas; }
