#pragma once
// What the download control needs of a reply's headers, read one line at a
// time as the transport hands them over: the status, the announced length,
// whether the body is chunked, and where a redirect points.
#include <QByteArray>
#include <QByteArrayView>

struct CabecalhosHttp {
    int status = 0;
    qint64 tamanho = -1;           // Content-Length; -1 when none was sent
    bool tamanhoInvalido = false;  // lengths that disagree, or one that is no number
    bool chunked = false;          // the body ends with its empty chunk
    QByteArray location;

    // The length that frames the body: none when it is chunked.
    qint64 TamanhoAnunciado() const { return chunked ? -1 : tamanho; }
};

// Takes one header line with its line break. A status line starts a new
// block; true when the line is the blank one that ends a block.
bool LeLinhaDeCabecalho(CabecalhosHttp& c, QByteArrayView linha);
