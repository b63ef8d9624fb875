#pragma once
// One HTTP GET at a time through libcurl, driven by this thread's event loop
// (socket notifiers and a timer): no other thread is involved, so ending a
// transfer ends it at once and closes its connection. What a server can cost
// is bounded: the headers' size, the protocol (only the address's own scheme),
// the announced length, and certificates and host names are checked.
// Redirects are not followed here: the caller sees each reply's headers and
// decides where to go next.
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

#include "update/cabecalhos_http.h"

class QSocketNotifier;

class ClienteHttp : public QObject {
    Q_OBJECT
public:
    explicit ClienteHttp(QObject* pai = nullptr);
    ~ClienteHttp() override;

    // Called from inside the transfer as things arrive: a reply's headers,
    // then each piece of its body. An interim (1xx) block is not reported
    // unless it is malformed; a block whose status libcurl read otherwise is.
    // Returning false ends the transfer there and then. They must not start
    // or cancel a transfer.
    std::function<bool(const CabecalhosHttp&)> aoReceberCabecalhos;
    std::function<bool(const char* dados, qint64 n)> aoReceberDados;

    // Starts a GET of `url`, dropping any transfer still running; a reply
    // announcing more than `tamanhoMaximo` bytes is refused. False when it
    // could not start.
    bool Inicia(const QUrl& url, qint64 tamanhoMaximo);
    // Ends the transfer at once; nothing more is reported of it.
    void Cancela();

    // The most that one reply's headers may take, all lines together.
    static constexpr qint64 LIMITE_CABECALHOS = 100 * 1024;

signals:
    // From the event loop, outside the transfer: body bytes have arrived.
    void Recebeu();
    // From the event loop: the transfer is over. `ok` when it ended without
    // an error of the transport (a body cut short is such an error, unless
    // nothing announced where it would end).
    void Terminou(bool ok);

private:
    struct Transferencia;
    struct Vigia;

    static size_t AoCabecalho(char* dados, size_t tamanho, size_t n, void* cliente);
    static size_t AoDados(char* dados, size_t tamanho, size_t n, void* cliente);
    static int AoSocket(void* easy, int socket, int oQue, void* cliente, void* porSocket);
    static int AoRelogio(void* multi, long ms, void* cliente);

    bool Cabecalho(QByteArrayView linha);
    bool Dados(const char* dados, qint64 n);
    void Observa(int socket, int oQue);
    void Age(int socket, int eventos);
    void Relata();
    void Fecha();

    void* multi_ = nullptr;  // CURLM*, made on first use
    std::unique_ptr<Transferencia> transferencia_;
    quint64 geracao_ = 0;  // changes whenever a transfer ends or starts
    std::map<int, std::unique_ptr<Vigia>> vigias_;
    QTimer relogio_;
};
