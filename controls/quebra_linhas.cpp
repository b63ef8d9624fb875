#include "controls/quebra_linhas.h"

#include <QFontMetrics>
#include <QRegularExpression>

QStringList QuebraNosBrancos(const QString& texto, const QFontMetrics& medidas, int largura) {
    static const QRegularExpression kQuebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas;
    for (const QString& paragrafo : texto.split(kQuebra)) {
        const QStringList palavras = paragrafo.split(QLatin1Char(' '));
        QString linha = palavras.first();
        for (qsizetype i = 1; i < palavras.size(); ++i) {
            const QString junta = linha + QLatin1Char(' ') + palavras[i];
            if (medidas.horizontalAdvance(junta) <= largura) {
                linha = junta;
            } else {
                linhas << linha;
                linha = palavras[i];
            }
        }
        linhas << linha;
    }
    return linhas;
}
