#pragma once
// What the download control needs of a reply's headers, read one line at a
// time as the transport hands them over: the status, the announced length,
// whether the body is chunked, and where a redirect points.
//
// A field's name is read exactly as libcurl reads it, from the start of its
// line to the colon, so that both always agree on how the body is framed. A
// line that the two could read differently (folded onto the line before it,
// with a blank before its colon, or no field at all) makes the reply
// malformed, and so does a status line of any shape but "HTTP/1.1 200 OK",
// "HTTP/2 200" and their like: the version, a blank and three digits, then a
// blank and the reason, or nothing.
#include <QByteArray>
#include <QByteArrayView>

struct CabecalhosHttp {
    int status = 0;                // 0 when the status line is malformed
    qint64 tamanho = -1;           // Content-Length; -1 when none was sent
    bool tamanhoInvalido = false;  // lengths that disagree, or one that is no number
    bool malformado = false;       // a line that is no status line, field or end of the block
    bool chunked = false;          // the body ends with its empty chunk
    QByteArray location;
    bool aberto = false;           // a status line began this block, and no blank line has ended it

    // The length that frames the body: none when it is chunked.
    qint64 TamanhoAnunciado() const { return chunked ? -1 : tamanho; }
};

// Takes one header line with its line break. The first line of a block is its
// status line, and starts it anew; true when the line is the blank one that
// ends a block.
bool LeLinhaDeCabecalho(CabecalhosHttp& c, QByteArrayView linha);
