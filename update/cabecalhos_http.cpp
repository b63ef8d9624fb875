#include "update/cabecalhos_http.h"

#include <QList>

namespace {

// A length is decimal digits only; a list ("5, 5") must repeat one value.
// Two values that differ, in one header or in several, cannot frame a body.
void AnotaTamanho(CabecalhosHttp& c, QByteArrayView valor) {
    for (const QByteArray& parte : valor.toByteArray().split(',')) {
        const QByteArray numero = parte.trimmed();
        bool ok = !numero.isEmpty() && numero.size() <= 18;
        for (char ch : numero) ok = ok && ch >= '0' && ch <= '9';
        if (!ok) {
            c.tamanhoInvalido = true;
            return;
        }
        const qint64 n = numero.toLongLong();
        if (c.tamanho >= 0 && c.tamanho != n) c.tamanhoInvalido = true;
        c.tamanho = n;
    }
}

// The last coding applied is the one that frames the body.
bool TerminaEmChunked(QByteArrayView valor) {
    const QList<QByteArray> codificacoes = valor.toByteArray().split(',');
    return codificacoes.last().trimmed().toLower() == "chunked";
}

}  // namespace

bool LeLinhaDeCabecalho(CabecalhosHttp& c, QByteArrayView linha) {
    const QByteArray texto = linha.toByteArray().trimmed();
    if (texto.isEmpty()) return true;
    if (texto.startsWith("HTTP/")) {
        c = CabecalhosHttp{};
        const QList<QByteArray> partes = texto.split(' ');
        c.status = partes.size() > 1 ? partes[1].toInt() : 0;
        return false;
    }
    const qsizetype doisPontos = texto.indexOf(':');
    if (doisPontos <= 0) return false;
    const QByteArray nome = texto.left(doisPontos).trimmed().toLower();
    const QByteArray valor = texto.mid(doisPontos + 1).trimmed();
    if (nome == "content-length") AnotaTamanho(c, valor);
    else if (nome == "transfer-encoding") c.chunked = TerminaEmChunked(valor);
    else if (nome == "location") c.location = valor;
    return false;
}
