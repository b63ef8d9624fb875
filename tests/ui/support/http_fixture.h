#pragma once
// A scripted HTTP server inside the test process, on 127.0.0.1 and, on the same
// port, on 127.0.0.2 (another host). Each path gets a reply: a sized body, a
// chunked body without a length (well formed or with a malformed chunk), a
// body with no length at all, a status with no body, a redirect, a connection
// cut halfway (or after a given byte), a stall (headers, then nothing), a slow
// trickle, or a header that never ends (as fast as the client reads it, or a
// piece at a time); any reply may announce a length of its own, or several,
// and carry its status line and header lines written byte for byte. Unknown paths get 404. Given
// a certificate it speaks https instead. It serves from the event loop the
// code under test pumps while it waits, and closes every connection when
// destroyed.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <memory>
#include <vector>

#include <QSslCertificate>
#include <QSslKey>

class QTcpSocket;

// A self-signed certificate for an IP address, made by openssl for the test.
struct CertificadoDeTeste {
    QSslCertificate certificado;
    QSslKey chave;
    QString erro;  // why it could not be made; empty when it was
    static CertificadoDeTeste Gera(const QString& ip);
};

class HttpFixture : public QObject {
    Q_OBJECT
public:
    enum class Modo { Normal, Chunked, ChunkMalformado, CortaNoMeio, Trava, Gotejando, CabecalhoSemFim };

    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QList<QPair<QByteArray, QByteArray>> cabecalhos;
        Modo modo = Modo::Normal;
        int pedaco = 0;        // bytes per piece (Chunked, Gotejando, CabecalhoSemFim)
        int intervaloMs = 0;   // pause between pieces (Chunked, Gotejando, CabecalhoSemFim)
        qint64 corteEm = -1;   // CortaNoMeio: the bytes of the body sent before the cut; -1 for half
        bool semTamanho = false;          // no Content-Length: the body ends when the connection does
        qint64 tamanhoAnunciado = -1;     // the length announced, when not the body's
        QList<QByteArray> linhas;         // header lines sent as they are, after the others
        // Sent as it is in place of "HTTP/1.1 <status> OK", when not empty;
        // it may hold interim blocks before the reply's own status line.
        QByteArray linhaDeStatus;
        // Chunked, Gotejando: the end (the last chunk, the close) goes out a
        // tick after the body, and then the server holds the whole thread this
        // long, so that whatever the client has due by then lands in one pass.
        int seguraNoFimMs = 0;

        static Resposta Texto(const QByteArray& corpo, int status = 200);
        static Resposta Redireciona(const QString& destino, int status = 302);
        // The body in pieces a pause apart: with its length (Gotejando) or chunked.
        static Resposta EmPedacos(const QByteArray& corpo, int pedaco, int intervaloMs,
                                  Modo modo = Modo::Gotejando);
        // Headers announcing the body, then nothing more.
        static Resposta Parada(const QByteArray& corpo);
        // A status line, then one header whose value never ends: `pedaco`
        // bytes every `intervaloMs`, or with 0 as fast as the client reads.
        static Resposta CabecalhoSemFim(int pedaco = 0, int intervaloMs = 0);
    };

    // Replies for a file that must never count as downloaded whole, each named
    // for a test row: no length (whole or cut), chunked (whole or malformed),
    // a length of 0, a 204, a 206 with part of the file, a length above
    // `limite`, and a redirect to the other host. `outroHost` is where that
    // redirect points (the fixture's own Url on 127.0.0.2).
    static QList<QPair<QString, Resposta>> Incompletas(const QByteArray& arquivo, qint64 limite,
                                                       const QUrl& outroHost);

    explicit HttpFixture(const CertificadoDeTeste* tls = nullptr, QObject* pai = nullptr);
    ~HttpFixture() override;

    void Rota(const QString& caminho, const Resposta& resposta);
    QUrl Url(const QString& caminho) const;       // http(s)://127.0.0.1:<port><caminho>
    QUrl UrlOutroHost(const QString& caminho) const;  // the same on 127.0.0.2
    quint16 Porta() const { return porta_; }
    // Both addresses took the port; otherwise the other-host cases prove nothing.
    bool Escutando() const { return escutando_; }

    int Pedidos(const QString& caminho) const { return pedidos_.value(caminho); }
    QString UltimoAlvo() const { return ultimoAlvo_; }        // path and query of the last request
    QByteArray UltimoPedido() const { return ultimoPedido_; } // its raw head
    qint64 BytesEnviados() const { return enviados_; }        // of every header that never ends

private:
    // Listens on both addresses on one port; the reason when it cannot.
    QString Escuta(const CertificadoDeTeste* tls);
    void NovaConexao(QTcpServer* servidor);
    void Le(QTcpSocket* s);
    void Responde(QTcpSocket* s, const Resposta& r);
    void RespondeSemFim(QTcpSocket* s, const Resposta& r);
    QUrl UrlEm(const QString& host, const QString& caminho) const;

    std::vector<std::unique_ptr<QTcpServer>> servidores_;
    quint16 porta_ = 0;
    bool escutando_ = true;
    QString esquema_ = QStringLiteral("http");
    QHash<QString, Resposta> rotas_;
    QHash<QString, int> pedidos_;
    QHash<QTcpSocket*, QByteArray> recebido_;
    QString ultimoAlvo_;
    QByteArray ultimoPedido_;
    qint64 enviados_ = 0;
};
