/*
 * Runs the scripted server behind the header's interface. Gera has openssl make a self-signed
 * certificate, and the Resposta factories build reply scripts. The constructor retries Escuta
 * until both loopback addresses listen on one port. Each accepted socket is tracked in recebido_
 * until it disconnects. Le gathers its bytes up to the blank line that ends the request head,
 * records the target and counts the path, then Responde writes a head and a body shaped by Modo.
 * The destructor aborts every socket still tracked.
 */
#include "http_fixture.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

// The key and certificate go into a temporary folder that is deleted when Gera returns, so both
// PEM files are read back before then. The process channels are merged, so erro carries whatever
// openssl printed.
CertificadoDeTeste CertificadoDeTeste::Gera(const QString& ip) {
    CertificadoDeTeste c;
    QTemporaryDir pasta;
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", pasta.filePath("chave.pem"), "-out", pasta.filePath("certificado.pem"), "-days", "2",
                   "-subj", "/CN=" + ip, "-addext", "subjectAltName=IP:" + ip});
    // waitForFinished returns false both when openssl cannot start and when it runs past 30
    // seconds; either way only erro is filled.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        c.erro = QStringLiteral("openssl: ") + openssl.errorString() + u' ' + QString::fromLocal8Bit(openssl.readAll());
        return c;
    }
    QFile certificado(pasta.filePath("certificado.pem")), chave(pasta.filePath("chave.pem"));
    if (certificado.open(QIODevice::ReadOnly)) c.certificado = QSslCertificate(certificado.readAll());
    if (chave.open(QIODevice::ReadOnly)) c.chave = QSslKey(chave.readAll(), QSsl::Ec);
    // A file that opened but did not parse leaves a null certificate or key, so this also catches
    // output that was not valid PEM.
    if (c.certificado.isNull() || c.chave.isNull()) c.erro = QStringLiteral("openssl made no usable certificate");
    return c;
}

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
    // Built on Texto, so the status stays 200 and the body is set before the piece settings are
    // added.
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

HttpFixture::Resposta HttpFixture::Resposta::CabecalhoSemFim(int pedaco, int intervaloMs) {
    Resposta r;
    r.modo = Modo::CabecalhoSemFim;
    r.pedaco = pedaco;
    r.intervaloMs = intervaloMs;
    return r;
}

// r is reused between cases: the cut case copies the first one and changes only modo, so it keeps
// semTamanho. For a 10-byte file, the 206 case sends bytes 0 to 4 with "Content-Range: bytes
// 0-4/10".
QList<QPair<QString, HttpFixture::Resposta>> HttpFixture::Incompletas(const QByteArray& arquivo, qint64 limite,
                                                                      const QUrl& outroHost) {
    QList<QPair<QString, Resposta>> casos;
    Resposta r = Resposta::Texto(arquivo);
    r.semTamanho = true;
    casos.append({QStringLiteral("sem tamanho, inteiro"), r});
    r.modo = Modo::CortaNoMeio;
    casos.append({QStringLiteral("sem tamanho, cortado no meio"), r});
    casos.append({QStringLiteral("chunked inteiro"), Resposta::EmPedacos(arquivo, 50000, 0, Modo::Chunked)});
    casos.append({QStringLiteral("chunk malformado"), Resposta::EmPedacos(arquivo, 0, 0, Modo::ChunkMalformado)});
    casos.append({QStringLiteral("Content-Length: 0"), Resposta::Texto(QByteArray())});
    // Reassigning r resets every field, so nothing carries over from the earlier cases.
    r = Resposta::Texto(QByteArray(), 204);
    r.semTamanho = true;
    casos.append({QStringLiteral("204"), r});
    const QByteArray parte = arquivo.left(arquivo.size() / 2);
    r = Resposta::Texto(parte, 206);
    r.cabecalhos.append({"Content-Range", "bytes 0-" + QByteArray::number(parte.size() - 1) + '/' +
                                              QByteArray::number(arquivo.size())});
    casos.append({QStringLiteral("206 com parte do arquivo"), r});
    // The announced length, limite + 1, replaces the body's own length, and then the reply stalls.
    r = Resposta::Parada(arquivo);
    r.tamanhoAnunciado = limite + 1;
    casos.append({QStringLiteral("tamanho acima do limite"), r});
    casos.append({QStringLiteral("redireciona para outro host"), Resposta::Redireciona(outroHost.toString())});
    return casos;
}

// Each attempt clears servidores_, which frees the earlier servers, and resets porta_ to 0, so the
// first listen gets a fresh port from the system. If all 20 attempts fail, Escutando() reports
// false.
HttpFixture::HttpFixture(const CertificadoDeTeste* tls, QObject* pai) : QObject(pai) {
    // The port the first address gets may be taken on the second: then both
    // start again on another.
    QString erro;
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        servidores_.clear();
        porta_ = 0;
        erro = Escuta(tls);
        if (erro.isEmpty()) return;
    }
    qWarning("HttpFixture: %s", qPrintable(erro));
    escutando_ = false;
}

QString HttpFixture::Escuta(const CertificadoDeTeste* tls) {
    // The first address listens on port 0 and takes whatever port the system picks. The second
    // must bind that same port, and this fails if the port is already taken there.
    for (const QString& endereco : {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")}) {
        QTcpServer* servidor;
        if (tls) {
            auto* seguro = new QSslServer;
            QSslConfiguration configuracao = QSslConfiguration::defaultConfiguration();
            configuracao.setLocalCertificate(tls->certificado);
            configuracao.setPrivateKey(tls->chave);
            configuracao.setPeerVerifyMode(QSslSocket::VerifyNone);
            seguro->setSslConfiguration(configuracao);
            servidor = seguro;
            esquema_ = QStringLiteral("https");
        } else {
            servidor = new QTcpServer;
        }
        // The server is stored before listen, so one that fails to listen is still owned and is
        // freed on the next clear.
        servidores_.emplace_back(servidor);
        if (!servidor->listen(QHostAddress(endereco), porta_))
            return QStringLiteral("cannot listen on %1:%2: %3").arg(endereco).arg(porta_).arg(servidor->errorString());
        porta_ = servidor->serverPort();
        // An encrypted connection is ready only once its handshake is done.
        connect(servidor, &QTcpServer::pendingConnectionAvailable, this, [this, servidor] { NovaConexao(servidor); });
    }
    return QString();
}

// Sockets that disconnected have already removed themselves from recebido_, so only open
// connections are aborted here.
HttpFixture::~HttpFixture() {
    const auto sockets = recebido_.keys();
    for (QTcpSocket* s : sockets) s->abort();
}

void HttpFixture::Rota(const QString& caminho, const Resposta& resposta) { rotas_.insert(caminho, resposta); }

QUrl HttpFixture::UrlEm(const QString& host, const QString& caminho) const {
    return QUrl(QStringLiteral("%1://%2:%3%4").arg(esquema_, host).arg(porta_).arg(caminho));
}

QUrl HttpFixture::Url(const QString& caminho) const { return UrlEm(QStringLiteral("127.0.0.1"), caminho); }

QUrl HttpFixture::UrlOutroHost(const QString& caminho) const { return UrlEm(QStringLiteral("127.0.0.2"), caminho); }

void HttpFixture::NovaConexao(QTcpServer* servidor) {
    // Drains every pending connection. Parenting each socket to the fixture ties its lifetime to
    // the fixture's.
    while (QTcpSocket* s = servidor->nextPendingConnection()) {
        s->setParent(this);
        recebido_.insert(s, QByteArray());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Le(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            recebido_.remove(s);
            s->deleteLater();
        });
        // Bytes may already be waiting before readyRead is connected, and no signal would announce
        // them.
        if (s->bytesAvailable() > 0) Le(s);
    }
}

void HttpFixture::Le(QTcpSocket* s) {
    QByteArray& dados = recebido_[s];
    dados += s->readAll();
    // Until the head is complete, nothing is answered. Any bytes after the blank line are
    // discarded by the clear below.
    const qsizetype fim = dados.indexOf("\r\n\r\n");
    if (fim < 0) return;
    ultimoPedido_ = dados.left(fim);
    const QList<QByteArray> linha = dados.left(dados.indexOf("\r\n")).split(' ');
    dados.clear();
    const QString alvo = linha.size() > 1 ? QString::fromUtf8(linha[1]) : QString();
    // "GET /f?x=1 HTTP/1.1" gives the target "/f?x=1" and the path "/f". Routes and counts ignore
    // the query. A request line with one field gives an empty path.
    const QString caminho = alvo.section(u'?', 0, 0);
    ultimoAlvo_ = alvo;
    ++pedidos_[caminho];
    Responde(s, rotas_.value(caminho, Resposta::Texto("nada aqui", 404)));
}

void HttpFixture::Responde(QTcpSocket* s, const Resposta& r) {
    if (r.modo == Modo::CabecalhoSemFim) {
        RespondeSemFim(s, r);
        return;
    }
    // The reason phrase is " OK" below 400 and " Erro" from 400 up, so a redirect goes out as
    // "HTTP/1.1 302 OK".
    QByteArray cabeca = !r.linhaDeStatus.isEmpty()
                            ? r.linhaDeStatus + "\r\n"
                            : "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Erro") + "\r\n";
    cabeca += "Connection: close\r\n";
    const bool chunked = r.modo == Modo::Chunked || r.modo == Modo::ChunkMalformado;
    if (chunked) cabeca += "Transfer-Encoding: chunked\r\n";
    // An announced length is sent even alongside chunked encoding. Otherwise the body's length is
    // sent, unless the reply is chunked or semTamanho is set.
    if (r.tamanhoAnunciado >= 0)
        cabeca += "Content-Length: " + QByteArray::number(r.tamanhoAnunciado) + "\r\n";
    else if (!chunked && !r.semTamanho)
        cabeca += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
    // Custom headers and raw lines follow the generated ones, so repeating a name sends it twice.
    for (const auto& [nome, valor] : r.cabecalhos) cabeca += nome + ": " + valor + "\r\n";
    for (const QByteArray& linha : r.linhas) cabeca += linha + "\r\n";
    cabeca += "\r\n";
    s->write(cabeca);

    switch (r.modo) {
    case Modo::Normal:
        s->write(r.corpo);
        s->disconnectFromHost();
        break;
    case Modo::CortaNoMeio:
        // With a 10-byte body and corteEm -1, 5 bytes go out. The abort 50 ms later drops the
        // connection without an orderly close.
        s->write(r.corpo.left(r.corteEm >= 0 ? r.corteEm : r.corpo.size() / 2));
        s->flush();
        QTimer::singleShot(50, s, [s] { s->abort(); });
        break;
    case Modo::Trava:
    case Modo::CabecalhoSemFim:  // answered above
        s->flush();  // and nothing more, until the client gives up
        break;
    case Modo::ChunkMalformado: {
        // Half the body in a proper chunk, then a size line that is no number.
        const QByteArray metade = r.corpo.left(r.corpo.size() / 2);
        s->write(QByteArray::number(metade.size(), 16) + "\r\n" + metade + "\r\n");
        s->write("zz\r\n" + r.corpo.mid(metade.size()) + "\r\n0\r\n\r\n");
        s->disconnectFromHost();
        break;
    }
    case Modo::Chunked:
    case Modo::Gotejando: {
        // Pieces go out one by one, a timer apart; a chunked body ends with its empty chunk.
        auto resto = std::make_shared<QByteArray>(r.corpo);
        // A pedaco of 0 sends the whole body in a single tick.
        const int pedaco = r.pedaco > 0 ? r.pedaco : int(r.corpo.size());
        auto* relogio = new QTimer(s);
        relogio->setInterval(r.intervaloMs);
        connect(relogio, &QTimer::timeout, s, [s, resto, pedaco, chunked, relogio, segura = r.seguraNoFimMs] {
            const QByteArray parte = resto->left(pedaco);
            resto->remove(0, parte.size());
            if (!parte.isEmpty()) {
                if (chunked) s->write(QByteArray::number(parte.size(), 16) + "\r\n" + parte + "\r\n");
                else s->write(parte);
            }
            // With no hold, the tick that empties the body also ends the reply. With a hold, one
            // more tick passes, sending an empty parte, before the end goes out.
            if (resto->isEmpty() && (segura == 0 || parte.isEmpty())) {
                relogio->stop();
                if (chunked) s->write("0\r\n\r\n");
                if (segura > 0) {
                    // On its way before the hold: the client finds it there at its next pass.
                    s->flush();
                    // msleep blocks the thread that runs the event loop, so nothing else in the
                    // process is served during the hold.
                    QThread::msleep(segura);
                }
                s->disconnectFromHost();
            }
        });
        relogio->start();
        break;
    }
    }
}

// The header line is never ended with CRLF. enviados_ adds up the bytes written for every such
// reply on the fixture.
void HttpFixture::RespondeSemFim(QTcpSocket* s, const Resposta& r) {
    s->write("HTTP/1.1 200 OK\r\nConnection: close\r\nX-Sem-Fim: ");
    if (r.intervaloMs > 0) {
        auto* relogio = new QTimer(s);
        // pedaco is raised to at least 1, so each tick sends at least one byte.
        connect(relogio, &QTimer::timeout, s, [this, s, pedaco = std::max(1, r.pedaco)] {
            enviados_ += s->write(QByteArray(pedaco, 'a'));
        });
        relogio->start(r.intervaloMs);
        return;
    }
    // Only as much as the client takes: what it does not read stays unsent,
    // not buffered here.
    const auto manda = [this, s] {
        static const QByteArray bloco(16 * 1024, 'a');
        // Tops the queue up in 16 KiB blocks while less than 64 KiB is waiting. With nothing
        // pending, four blocks go in and then it stops.
        while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 64 * 1024)
            enviados_ += s->write(bloco);
    };
    connect(s, &QTcpSocket::bytesWritten, s, manda);
    // For TLS sockets, bytes leaving as encrypted data also trigger a refill.
    if (auto* seguro = qobject_cast<QSslSocket*>(s)) connect(seguro, &QSslSocket::encryptedBytesWritten, s, manda);
    // The first fill happens here, because no write signal fires before anything has been written.
    manda();
}
