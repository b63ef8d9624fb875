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

bool Digito(char ch) { return ch >= '0' && ch <= '9'; }

// "HTTP/" and a digit, perhaps "." and another, a blank and three digits, then
// a blank and the reason (empty, as libcurl writes a reply that came over
// HTTP/2) or nothing more. libcurl reads looser lines otherwise than their
// second word says ("HTTP/2101 200" is a 101 to it, "HTTP/x 302" a 200), so
// any other line has no code here: -1.
int CodigoDaLinhaDeStatus(QByteArrayView linha) {
    if (!linha.startsWith("HTTP/")) return -1;
    qsizetype i = 5;
    if (i >= linha.size() || !Digito(linha[i++])) return -1;
    if (i + 1 < linha.size() && linha[i] == '.' && Digito(linha[i + 1])) i += 2;
    if (i + 4 > linha.size() || linha[i] != ' ') return -1;
    const QByteArrayView codigo = linha.sliced(i + 1, 3);
    for (char ch : codigo)
        if (!Digito(ch)) return -1;
    i += 4;
    if (i < linha.size() && linha[i] != ' ') return -1;
    return (codigo[0] - '0') * 100 + (codigo[1] - '0') * 10 + (codigo[2] - '0');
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
        c.status = CodigoDaLinhaDeStatus(texto);
        if (c.status < 0) {
            c.status = 0;
            c.malformado = true;
        }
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
