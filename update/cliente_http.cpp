#include "update/cliente_http.h"

#include <QPointer>
#include <QSocketNotifier>
#include <curl/curl.h>

#include "update/servidor.h"

namespace {

// What curl reads from the socket at one go before handing it over.
constexpr long BUFFER_DE_LEITURA = 64 * 1024;

bool CurlPronto() {
    static const bool pronto = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return pronto;
}

// A notifier may be told to go from inside its own signal: it stops at once
// and is deleted once control is back in the event loop.
void Solta(QSocketNotifier* n) {
    if (!n) return;
    n->setEnabled(false);
    n->deleteLater();
}

}  // namespace

struct ClienteHttp::Transferencia {
    CURL* easy = nullptr;
    curl_slist* pedido = nullptr;
    CabecalhosHttp cabecalhos;
    qint64 bytesDeCabecalho = 0;
    bool cabecalhosRelatados = false;  // what comes after them is a chunked body's trailer
    qint64 recebidos = 0;
    qint64 relatados = 0;
};

struct ClienteHttp::Vigia {
    QPointer<QSocketNotifier> leitura, escrita;
    ~Vigia() {
        Solta(leitura);
        Solta(escrita);
    }
};

ClienteHttp::ClienteHttp(QObject* pai) : QObject(pai) {
    relogio_.setSingleShot(true);
    connect(&relogio_, &QTimer::timeout, this, [this] { Age(CURL_SOCKET_TIMEOUT, 0); });
}

ClienteHttp::~ClienteHttp() {
    Fecha();
    if (multi_) {
        // Nothing is watched any more while curl lets go of its connections.
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, static_cast<curl_socket_callback>(nullptr));
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, static_cast<curl_multi_timer_callback>(nullptr));
        curl_multi_cleanup(multi_);
    }
}

bool ClienteHttp::Inicia(const QUrl& url, qint64 tamanhoMaximo) {
    Cancela();
    if (!CurlPronto()) return false;
    if (!multi_) {
        multi_ = curl_multi_init();
        if (!multi_) return false;
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &ClienteHttp::AoSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &ClienteHttp::AoRelogio);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    }

    auto t = std::make_unique<Transferencia>();
    t->easy = curl_easy_init();
    if (!t->easy) return false;
    CURL* e = t->easy;
    // Only the scheme the address was vetted for, also after a redirect.
    const QByteArray esquema = url.scheme().toLower().toLatin1();
    const QByteArray endereco = url.toEncoded();
    for (const char* linha : {"Cache-Control: no-cache", "Pragma: no-cache",
                              // Bytes arrive as the server counts them, so its length can be checked.
                              "Accept-Encoding: identity"})
        t->pedido = curl_slist_append(t->pedido, linha);
    bool ok = curl_easy_setopt(e, CURLOPT_URL, endereco.constData()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, esquema.constData()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, esquema.constData()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_MAXREDIRS, 0L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(tamanhoMaximo)) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
              t->pedido && curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->pedido) == CURLE_OK;
    const QByteArray autoridades = CertificadosConfiaveis();
    if (ok && !autoridades.isEmpty()) {
        curl_blob blob{const_cast<char*>(autoridades.constData()), size_t(autoridades.size()), CURL_BLOB_COPY};
        ok = curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob) == CURLE_OK;
    }
    if (!ok) {
        curl_slist_free_all(t->pedido);
        curl_easy_cleanup(e);
        return false;
    }
    // HTTP/1.1, whose end of a body is its length or its last chunk.
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // One connection per transfer: nothing stays open once it ends.
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, BUFFER_DE_LEITURA);
    // A proxy's own reply to CONNECT is not the server's.
    curl_easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // What the site has always seen.
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Mozilla/5.0");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &ClienteHttp::AoCabecalho);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &ClienteHttp::AoDados);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);

    transferencia_ = std::move(t);
    ++geracao_;
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
        Fecha();
        return false;
    }
    return true;
}

void ClienteHttp::Cancela() { Fecha(); }

void ClienteHttp::Fecha() {
    if (!transferencia_) return;
    std::unique_ptr<Transferencia> t = std::move(transferencia_);
    ++geracao_;
    curl_multi_remove_handle(multi_, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->pedido);
    // Its connection was closed with it; nothing is left to watch or time.
    vigias_.clear();
    relogio_.stop();
}

size_t ClienteHttp::AoCabecalho(char* dados, size_t tamanho, size_t n, void* cliente) {
    const size_t total = tamanho * n;
    return static_cast<ClienteHttp*>(cliente)->Cabecalho(QByteArrayView(dados, qsizetype(total))) ? total : 0;
}

size_t ClienteHttp::AoDados(char* dados, size_t tamanho, size_t n, void* cliente) {
    const size_t total = tamanho * n;
    return static_cast<ClienteHttp*>(cliente)->Dados(dados, qint64(total)) ? total : 0;
}

bool ClienteHttp::Cabecalho(QByteArrayView linha) {
    Transferencia* t = transferencia_.get();
    if (!t) return false;
    t->bytesDeCabecalho += linha.size();
    if (t->bytesDeCabecalho > LIMITE_CABECALHOS) return false;
    if (t->cabecalhosRelatados) return true;
    if (!LeLinhaDeCabecalho(t->cabecalhos, linha)) return true;
    // libcurl frames the body by the code it read itself: a block whose code
    // it read otherwise is malformed, and so reported, interim or not.
    long codigo = 0;
    if (curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &codigo) != CURLE_OK || codigo != t->cabecalhos.status)
        t->cabecalhos.malformado = true;
    // An interim reply (100 Continue, 103) is followed by the real one.
    if (!t->cabecalhos.malformado && codigo >= 100 && codigo <= 199) return true;
    t->cabecalhosRelatados = true;
    return !aoReceberCabecalhos || aoReceberCabecalhos(t->cabecalhos);
}

bool ClienteHttp::Dados(const char* dados, qint64 n) {
    Transferencia* t = transferencia_.get();
    if (!t) return false;
    t->recebidos += n;
    return !aoReceberDados || aoReceberDados(dados, n);
}

int ClienteHttp::AoSocket(void*, int socket, int oQue, void* cliente, void*) {
    static_cast<ClienteHttp*>(cliente)->Observa(socket, oQue);
    return 0;
}

int ClienteHttp::AoRelogio(void*, long ms, void* cliente) {
    QTimer& relogio = static_cast<ClienteHttp*>(cliente)->relogio_;
    if (ms < 0) relogio.stop();
    else relogio.start(int(std::min<long>(ms, 24L * 3600 * 1000)));
    return 0;
}

void ClienteHttp::Observa(int socket, int oQue) {
    if (oQue == CURL_POLL_REMOVE) {
        vigias_.erase(socket);
        return;
    }
    std::unique_ptr<Vigia>& v = vigias_[socket];
    if (!v) v = std::make_unique<Vigia>();
    const auto ajusta = [this, socket](QPointer<QSocketNotifier>& n, QSocketNotifier::Type tipo, bool quer) {
        if (!quer) {
            if (n) n->setEnabled(false);
            return;
        }
        if (!n) {
            n = new QSocketNotifier(socket, tipo, this);
            const int evento = tipo == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
            connect(n, &QSocketNotifier::activated, this, [this, socket, evento] { Age(socket, evento); });
        }
        n->setEnabled(true);
    };
    ajusta(v->leitura, QSocketNotifier::Read, oQue & CURL_POLL_IN);
    ajusta(v->escrita, QSocketNotifier::Write, oQue & CURL_POLL_OUT);
}

void ClienteHttp::Age(int socket, int eventos) {
    if (!multi_ || !transferencia_) return;
    int ativas = 0;
    curl_multi_socket_action(multi_, socket, eventos, &ativas);
    Relata();
}

void ClienteHttp::Relata() {
    // The notices go out from here, outside curl: whoever hears them may
    // cancel the transfer, start another, or delete this client.
    QPointer<ClienteHttp> vivo(this);
    const quint64 geracao = geracao_;
    Transferencia* t = transferencia_.get();
    if (!t) return;
    if (t->recebidos != t->relatados) {
        t->relatados = t->recebidos;
        emit Recebeu();
        if (!vivo || geracao_ != geracao) return;
    }
    int restantes = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &restantes)) {
        if (m->msg != CURLMSG_DONE || m->easy_handle != t->easy) continue;
        const bool ok = m->data.result == CURLE_OK;
        Fecha();
        emit Terminou(ok);
        return;
    }
}
