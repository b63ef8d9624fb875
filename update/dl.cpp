#include "update/dl.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTimer>
#include <cmath>
#include <filesystem>

#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#endif

#include "update/pastas.h"
#include "update/servidor.h"

namespace {

int msPorSegundo = 1000;

// What the network stack may hold of a reply before it is written to its file:
// past this the server is held back, so memory stays small however fast it sends.
constexpr qint64 BUFFER_DE_LEITURA = 64 * 1024;

bool Http200(const QNetworkReply* r) {
    return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

bool Http2xx(const QNetworkReply* r) {
    const int http = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return http >= 200 && http <= 299;
}

// Whether the network stack will follow the reply elsewhere: only these
// statuses, and only with a Location it can read. Its own mark of a redirect
// is set after the headers have been announced, so it cannot be asked here.
bool SeraRedirecionada(const QNetworkReply* r) {
    switch (r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()) {
    case 301: case 302: case 303: case 305: case 307: case 308:
        return QUrl::fromEncoded(r->rawHeader("Location")).isValid();
    default:
        return false;
    }
}

// The length the server announced, or -1 when it announced none.
qint64 TamanhoAnunciado(const QNetworkReply* r) {
    const QVariant tamanho = r->header(QNetworkRequest::ContentLengthHeader);
    return tamanho.isValid() ? tamanho.toLongLong() : -1;
}

constexpr int LADO_PIXELS = 33;  // 495 twips

// The reply's text: UTF-8 when it is valid UTF-8, else the Windows code page
// the site has always written in (its Latin-1 subset).
QString Decodifica(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (!utf8.hasError()) return texto;
    return QString::fromLatin1(bytes);
}

// A line ends at CR LF or at a lone CR (a lone LF stays inside its line); each
// line comes back followed by CR LF, and a final break opens no empty line.
// The file is deleted once read.
QString LeArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.exists()) return QString();
    QByteArray bytes;
    if (arquivo.open(QIODevice::ReadOnly)) bytes = arquivo.readAll();
    arquivo.close();
    QFile::remove(caminho);

    const QString texto = Decodifica(bytes);
    QString saida, linha;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'\r') {
            saida += linha + QStringLiteral("\r\n");
            linha.clear();
            if (i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
        } else {
            linha += texto[i];
        }
    }
    if (!linha.isEmpty()) saida += linha + QStringLiteral("\r\n");
    return saida;
}

}  // namespace

struct DL::Leitura {
    QString chave;
    QPointer<QNetworkReply> resposta;
    std::unique_ptr<QTemporaryFile> arquivo;  // private until the read is complete
    QString destino;                          // empty for a reply read as text
    qint64 lidos = 0;
    qint64 limite = 0;
    bool falhou = false;                      // refused redirect, size cap, write error
};

DL::DL(QWidget* pai) : QWidget(pai) {
    rede_ = new QNetworkAccessManager(this);
    rede_->setAutoDeleteReplies(false);
    setFixedSize(LADO_PIXELS, LADO_PIXELS);
    // The control has no behaviour of its own to show.
    setVisible(false);
}

DL::~DL() { Abandona(); }

void DL::DefineDuracaoDoSegundo(int ms) { msPorSegundo = ms > 0 ? ms : 1000; }

void DL::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    UserControl_Resize();
}

void DL::UserControl_Resize() {
    if (size() != QSize(LADO_PIXELS, LADO_PIXELS)) resize(LADO_PIXELS, LADO_PIXELS);
}

bool DL::CancelDownload(const QString& sID) {
    if (!leitura_ || leitura_->chave != sID) return false;
    Abandona();
    Termina(DL_CANCELADO);
    return true;
}

QString DL::GetConteudo(const QString& sWWWFile, const QString& sID, int TimeOut) {
    // One wait at a time: a call from inside a running wait leaves it alone.
    if (espera_) return QString();
    lProgress_ = 0;
    iStatus_ = DL_ESPERANDO;
    if (!Inicia(sWWWFile, sID, QString(), LIMITE_CONTEUDO)) return QString();
    if (Espera(TimeOut) != DL_COMPLETO) return QString();
    const QString caminho = std::exchange(conteudo_, QString());
    return LeArquivo(caminho);
}

int DL::Download(const QString& sWWWFile, const QString& sDestination, QObject* objprogress,
                 const QString& sID, int TimeOut) {
    if (espera_) return DL_FALHOU;
    lProgress_ = 0;
    iStatus_ = DL_ESPERANDO;
    progresso_ = objprogress;
    MostraProgresso();
    if (sDestination.isEmpty() || !Inicia(sWWWFile, sID, sDestination, LIMITE_DOWNLOAD)) {
        progresso_ = nullptr;
        return DL_FALHOU;
    }
    const int status = Espera(TimeOut);
    if (status == DL_COMPLETO) MostraProgresso();
    progresso_ = nullptr;
    return status;
}

bool DL::Inicia(const QString& url, const QString& sID, const QString& destino, qint64 limite) {
    const QUrl endereco(url.trimmed(), QUrl::StrictMode);
    if (!EnderecoPermitido(endereco)) {
        iStatus_ = DL_FALHOU;
        return false;
    }

    auto l = std::make_unique<Leitura>();
    l->chave = sID;
    l->destino = destino;
    l->limite = limite;
    // The partial file lives beside its destination under a name of its own, so
    // the final move is one rename on the same file system.
    const QString modelo = destino.isEmpty()
                               ? PastaTemporaria() + QStringLiteral("temp01.XXXXXX")
                               : QFileInfo(destino).absolutePath() + QStringLiteral("/.") +
                                     QFileInfo(destino).fileName() + QStringLiteral(".XXXXXX.part");
    l->arquivo = std::make_unique<QTemporaryFile>(modelo);
    if (!l->arquivo->open()) {
        iStatus_ = DL_FALHOU;
        return false;
    }

    QNetworkRequest pedido(endereco);
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::UserVerifiedRedirectPolicy);
    pedido.setMaximumRedirectsAllowed(5);
    pedido.setRawHeader("Cache-Control", "no-cache");
    pedido.setRawHeader("Pragma", "no-cache");
    // Bytes arrive as the server counts them, so the announced length can be checked.
    pedido.setRawHeader("Accept-Encoding", "identity");
    // HTTP/1.1, whose connection stops while the read buffer is full; HTTP/2
    // would keep taking the server's data regardless.
    pedido.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
#if QT_CONFIG(ssl)
    if (endereco.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        pedido.setSslConfiguration(tls);
    }
#endif

    QNetworkReply* resposta = rede_->get(pedido);
    resposta->setReadBufferSize(BUFFER_DE_LEITURA);
    l->resposta = resposta;
    leitura_ = std::move(l);

    connect(resposta, &QNetworkReply::metaDataChanged, this, [this] { VerificaCabecalhos(); });
    connect(resposta, &QNetworkReply::readyRead, this, [this] { RecebeDados(); });
    connect(resposta, &QNetworkReply::downloadProgress, this, [this, resposta](qint64 lidos, qint64 total) {
        if (!leitura_) return;
        // Only the length a whole file's reply announced measures it: not an
        // error page's or a part's, nor the count the network stack makes up at
        // the end of a reply that announced none.
        const bool medido = Http200(resposta) && TamanhoAnunciado(resposta) >= 0;
        UserControl_AsyncReadProgress(lidos, medido && total > 0 ? total : 0, leitura_->chave);
    });
    connect(resposta, &QNetworkReply::redirected, this, [this, resposta](const QUrl& alvo) {
        if (EnderecoPermitido(resposta->url().resolved(alvo))) {
            if (leitura_ && leitura_->arquivo) {
                leitura_->arquivo->resize(0);
                leitura_->arquivo->seek(0);
                leitura_->lidos = 0;
            }
            emit resposta->redirectAllowed();
        } else {
            if (leitura_) leitura_->falhou = true;
            resposta->abort();
        }
    });
    connect(resposta, &QNetworkReply::finished, this, [this] { UserControl_AsyncReadComplete(); });
    return true;
}

void DL::VerificaCabecalhos() {
    if (!leitura_ || !leitura_->resposta || leitura_->falhou) return;
    QNetworkReply* r = leitura_->resposta;
    // A redirect that will be followed is checked where it is followed; any
    // other 3xx (a 300, a 304, one without a Location) is a reply like the rest.
    if (SeraRedirecionada(r)) return;
    const qint64 tamanho = TamanhoAnunciado(r);
    // A reply that cannot end complete is refused before its body is read, so
    // no error page, however slowly it trickles, keeps the wait alive. A file
    // is taken only whole, with its length announced and within the cap; a
    // text needs a success and, when it announces a length, one within the cap.
    const bool aceita = leitura_->destino.isEmpty()
                            ? Http2xx(r) && tamanho <= leitura_->limite
                            : Http200(r) && tamanho > 0 && tamanho <= leitura_->limite;
    if (!aceita) {
        leitura_->falhou = true;
        r->abort();
    }
}

void DL::RecebeDados() {
    if (!leitura_ || !leitura_->resposta) return;
    QNetworkReply* r = leitura_->resposta;
    if (!r->isOpen()) return;
    const QByteArray bytes = r->readAll();
    if (ocioso_) ocioso_->start();
    if (bytes.isEmpty() || leitura_->falhou) return;
    leitura_->lidos += bytes.size();
    if (leitura_->lidos > leitura_->limite ||
        leitura_->arquivo->write(bytes) != bytes.size()) {
        leitura_->falhou = true;
        r->abort();
    }
}

void DL::UserControl_AsyncReadProgress(qint64 lidos, qint64 esperados, const QString& sID) {
    emit Progress(lidos, esperados, sID);
    if (lidos != 0 && esperados != 0)
        lProgress_ = static_cast<int>(std::nearbyint(100.0 / (double(esperados) / double(lidos))));
    if (ocioso_) ocioso_->start();
    MostraProgresso();
}

void DL::UserControl_AsyncReadComplete() {
    if (!leitura_) return;
    RecebeDados();
    std::unique_ptr<Leitura> l = std::move(leitura_);
    QNetworkReply* r = l->resposta;
    if (!r) return;
    r->disconnect(this);
    r->deleteLater();

    // A file is complete only as a whole (200) of the length its server
    // announced, and not empty: a reply with no length may have been cut
    // anywhere, and a 204 or 206 is not the file. A reply read as text needs
    // no length, but one it announced must be met.
    const qint64 anunciado = TamanhoAnunciado(r);
    bool completo = r->error() == QNetworkReply::NoError && !l->falhou &&
                    (l->destino.isEmpty() ? Http2xx(r) && (anunciado < 0 || anunciado == l->lidos)
                                          : Http200(r) && anunciado == l->lidos && l->lidos > 0);
    if (completo) completo = l->arquivo->flush();
    l->arquivo->close();
    if (completo) {
        if (l->destino.isEmpty()) {
            conteudo_ = l->arquivo->fileName();
            l->arquivo->setAutoRemove(false);
        } else {
            std::error_code erro;
            std::filesystem::rename(QFile::encodeName(l->arquivo->fileName()).toStdString(),
                                    QFile::encodeName(l->destino).toStdString(), erro);
            completo = !erro;
            if (completo) l->arquivo->setAutoRemove(false);
        }
    }
    emit Completed(l->lidos, l->chave);
    if (completo) lProgress_ = 100;
    Termina(completo ? DL_COMPLETO : DL_FALHOU);
}

void DL::Abandona() {
    if (!leitura_) return;
    std::unique_ptr<Leitura> l = std::move(leitura_);
    if (QNetworkReply* r = l->resposta) {
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

int DL::Espera(int TimeOut) {
    QEventLoop laco;
    QTimer ocioso;
    // A coarse timer may fire up to 5% early; the wait must last its whole time-out.
    ocioso.setTimerType(Qt::PreciseTimer);
    ocioso.setSingleShot(true);
    ocioso.setInterval(std::max(0, TimeOut) * msPorSegundo);
    connect(&ocioso, &QTimer::timeout, this, [this] {
        Abandona();
        Termina(DL_FALHOU);
    });
    espera_ = &laco;
    ocioso_ = &ocioso;
    ocioso.start();
    if (iStatus_ == DL_ESPERANDO) laco.exec();
    espera_ = nullptr;
    ocioso_ = nullptr;
    // The loop also ends when the application quits: the read is given up.
    if (iStatus_ == DL_ESPERANDO) {
        Abandona();
        iStatus_ = DL_FALHOU;
    }
    return iStatus_;
}

void DL::Termina(int status) {
    iStatus_ = status;
    if (espera_) espera_->quit();
}

void DL::MostraProgresso() {
    if (progresso_) progresso_->setProperty("Value", lProgress_);
}
