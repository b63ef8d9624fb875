#include "http_fixture.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

HttpFixture::Resposta HttpFixture::Resposta::Texto(const QByteArray& corpo, int status) {
    Resposta r;
    r.status = status;
    r.corpo = corpo;
    return r;
}

HttpFixture::Resposta HttpFixture::Resposta::Redireciona(const QString& destino, int status) {
    Resposta r;
    r.status = status;
    r.cabecalhos.append({"Location", destino.toUtf8()});
    return r;
}

HttpFixture::Resposta HttpFixture::Resposta::EmPedacos(const QByteArray& corpo, int pedaco, int intervaloMs,
                                                       Modo modo) {
    Resposta r = Texto(corpo);
    r.modo = modo;
    r.pedaco = pedaco;
    r.intervaloMs = intervaloMs;
    return r;
}

HttpFixture::Resposta HttpFixture::Resposta::Parada(const QByteArray& corpo) {
    Resposta r = Texto(corpo);
    r.modo = Modo::Trava;
    return r;
}

HttpFixture::HttpFixture(QObject* pai) : QObject(pai) {
    servidor_.listen(QHostAddress::LocalHost, 0);
    connect(&servidor_, &QTcpServer::newConnection, this, &HttpFixture::NovaConexao);
}

HttpFixture::~HttpFixture() {
    const auto sockets = recebido_.keys();
    for (QTcpSocket* s : sockets) s->abort();
}

void HttpFixture::Rota(const QString& caminho, const Resposta& resposta) { rotas_.insert(caminho, resposta); }

QUrl HttpFixture::Url(const QString& caminho) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(Porta()).arg(caminho));
}

void HttpFixture::NovaConexao() {
    while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        s->setParent(this);
        recebido_.insert(s, QByteArray());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Le(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            recebido_.remove(s);
            s->deleteLater();
        });
    }
}

void HttpFixture::Le(QTcpSocket* s) {
    QByteArray& dados = recebido_[s];
    dados += s->readAll();
    const qsizetype fim = dados.indexOf("\r\n\r\n");
    if (fim < 0) return;
    ultimoPedido_ = dados.left(fim);
    const QList<QByteArray> linha = dados.left(dados.indexOf("\r\n")).split(' ');
    dados.clear();
    const QString alvo = linha.size() > 1 ? QString::fromUtf8(linha[1]) : QString();
    const QString caminho = alvo.section(u'?', 0, 0);
    ultimoAlvo_ = alvo;
    ++pedidos_[caminho];
    Responde(s, rotas_.value(caminho, Resposta::Texto("nada aqui", 404)));
}

void HttpFixture::Responde(QTcpSocket* s, const Resposta& r) {
    QByteArray cabeca = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Erro") + "\r\n";
    cabeca += "Connection: close\r\n";
    if (r.modo == Modo::Chunked) cabeca += "Transfer-Encoding: chunked\r\n";
    else cabeca += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
    for (const auto& [nome, valor] : r.cabecalhos) cabeca += nome + ": " + valor + "\r\n";
    cabeca += "\r\n";
    s->write(cabeca);

    switch (r.modo) {
    case Modo::Normal:
        s->write(r.corpo);
        s->disconnectFromHost();
        break;
    case Modo::CortaNoMeio:
        s->write(r.corpo.left(r.corpo.size() / 2));
        s->flush();
        QTimer::singleShot(50, s, [s] { s->abort(); });
        break;
    case Modo::Trava:
        s->flush();  // and nothing more, until the client gives up
        break;
    case Modo::Chunked:
    case Modo::Gotejando: {
        // Pieces go out one by one, a timer apart; a chunked body ends with its empty chunk.
        auto resto = std::make_shared<QByteArray>(r.corpo);
        const int pedaco = r.pedaco > 0 ? r.pedaco : int(r.corpo.size());
        const bool chunked = r.modo == Modo::Chunked;
        auto* relogio = new QTimer(s);
        relogio->setInterval(r.intervaloMs);
        connect(relogio, &QTimer::timeout, s, [s, resto, pedaco, chunked, relogio] {
            const QByteArray parte = resto->left(pedaco);
            resto->remove(0, parte.size());
            if (!parte.isEmpty()) {
                if (chunked) s->write(QByteArray::number(parte.size(), 16) + "\r\n" + parte + "\r\n");
                else s->write(parte);
            }
            if (resto->isEmpty()) {
                relogio->stop();
                if (chunked) s->write("0\r\n\r\n");
                s->disconnectFromHost();
            }
        });
        relogio->start();
        break;
    }
    }
}
