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

// The characters of a token (RFC 9110), which is all a field's name may hold.
bool CaractereDeToken(char ch) {
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(ch);
}

bool Token(QByteArrayView texto) {
    if (texto.isEmpty()) return false;
    for (char ch : texto)
        if (!CaractereDeToken(ch)) return false;
    return true;
}

}  // namespace

bool LeLinhaDeCabecalho(CabecalhosHttp& c, QByteArrayView linha) {
    // libcurl ends the block at a line that begins with CR or LF; anything
    // but a bare line break there is malformed.
    if (linha.isEmpty() || linha.front() == '\r' || linha.front() == '\n') {
        if (linha != "\r\n" && linha != "\n") c.malformado = true;
        c.aberto = false;
        return true;
    }
    QByteArrayView texto = linha;
    if (texto.endsWith('\n')) texto.chop(1);
    if (texto.endsWith('\r')) texto.chop(1);

    if (!c.aberto) {
        c = CabecalhosHttp{};
        c.aberto = true;
        if (!texto.startsWith("HTTP/")) c.malformado = true;
        const QList<QByteArray> partes = texto.toByteArray().split(' ');
        c.status = partes.size() > 1 ? partes[1].toInt() : 0;
        return false;
    }
    // The name runs from the line's first byte to its colon, untrimmed: a
    // folded line begins with a blank, and a blank before the colon is no
    // part of a token.
    const qsizetype doisPontos = texto.indexOf(':');
    if (doisPontos < 0 || !Token(texto.first(doisPontos))) {
        c.malformado = true;
        return false;
    }
    const QByteArray nome = texto.first(doisPontos).toByteArray().toLower();
    const QByteArray valor = texto.sliced(doisPontos + 1).toByteArray().trimmed();
    if (nome == "content-length") AnotaTamanho(c, valor);
    else if (nome == "transfer-encoding") c.chunked = TerminaEmChunked(valor);
    else if (nome == "location") c.location = valor;
    return false;
}
