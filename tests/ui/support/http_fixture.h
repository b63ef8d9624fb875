#pragma once
// A scripted HTTP server on 127.0.0.1 inside the test process. Each path gets a
// reply: a sized body, a chunked body without a length, a status with no body,
// a redirect, a connection cut halfway, a stall (headers, then nothing) or a
// slow trickle. Unknown paths get 404. It serves from the event loop the code
// under test pumps while it waits, and closes every connection when destroyed.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class HttpFixture : public QObject {
    Q_OBJECT
public:
    enum class Modo { Normal, Chunked, CortaNoMeio, Trava, Gotejando };

    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QList<QPair<QByteArray, QByteArray>> cabecalhos;
        Modo modo = Modo::Normal;
        int pedaco = 0;        // bytes per piece (Chunked, Gotejando)
        int intervaloMs = 0;   // pause between pieces (Chunked, Gotejando)

        static Resposta Texto(const QByteArray& corpo, int status = 200);
        static Resposta Redireciona(const QString& destino, int status = 302);
        // The body in pieces a pause apart: with its length (Gotejando) or chunked.
        static Resposta EmPedacos(const QByteArray& corpo, int pedaco, int intervaloMs,
                                  Modo modo = Modo::Gotejando);
        // Headers announcing the body, then nothing more.
        static Resposta Parada(const QByteArray& corpo);
    };

    explicit HttpFixture(QObject* pai = nullptr);
    ~HttpFixture() override;

    void Rota(const QString& caminho, const Resposta& resposta);
    QUrl Url(const QString& caminho) const;   // http://127.0.0.1:<port><caminho>
    quint16 Porta() const { return servidor_.serverPort(); }

    int Pedidos(const QString& caminho) const { return pedidos_.value(caminho); }
    QString UltimoAlvo() const { return ultimoAlvo_; }        // path and query of the last request
    QByteArray UltimoPedido() const { return ultimoPedido_; } // its raw head

private:
    void NovaConexao();
    void Le(QTcpSocket* s);
    void Responde(QTcpSocket* s, const Resposta& r);

    QTcpServer servidor_;
    QHash<QString, Resposta> rotas_;
    QHash<QString, int> pedidos_;
    QHash<QTcpSocket*, QByteArray> recebido_;
    QString ultimoAlvo_;
    QByteArray ultimoPedido_;
};
