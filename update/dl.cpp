#include "update/dl.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTimer>
#include <cmath>
#include <deque>
#include <filesystem>

#include "update/cliente_http.h"
#include "update/pastas.h"
#include "update/servidor.h"

namespace {

int msPorSegundo = 1000;

bool Http2xx(int status) { return status >= 200 && status <= 299; }

// The statuses whose Location is followed, when it can be read.
bool Redirecionamento(const CabecalhosHttp& c) {
    switch (c.status) {
    case 301: case 302: case 303: case 307: case 308:
        return QUrl::fromEncoded(c.location).isValid() && !c.location.isEmpty();
    default:
        return false;
    }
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
    QUrl url;                                 // where the current request went
    std::unique_ptr<QTemporaryFile> arquivo;  // private until the read is complete
    QString destino;                          // empty for a reply read as text
    qint64 lidos = 0;
    qint64 limite = 0;
    CabecalhosHttp cabecalhos;                // of the reply taken
    bool aceita = false;                      // its headers were taken
    bool falhou = false;                      // refused headers or redirect, size cap, write error
    QUrl proximo;                             // a redirect to follow once this reply is dropped
    int redirecionamentos = 0;
    std::deque<qint64> amostras;              // bytes read at each second of the body
};

DL::DL(QWidget* pai) : QWidget(pai) {
    cliente_ = new ClienteHttp(this);
    cliente_->aoReceberCabecalhos = [this](const CabecalhosHttp& c) { return VerificaCabecalhos(c); };
    cliente_->aoReceberDados = [this](const char* dados, qint64 n) { return RecebeDados(dados, n); };
    connect(cliente_, &ClienteHttp::Recebeu, this, &DL::Recebeu);
    connect(cliente_, &ClienteHttp::Terminou, this, &DL::UserControl_AsyncReadComplete);
    velocidade_ = new QTimer(this);
    velocidade_->setTimerType(Qt::PreciseTimer);
    connect(velocidade_, &QTimer::timeout, this, &DL::MedeVelocidade);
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
    const int status = Espera(TimeOut);
    // The reply's file is read, or removed, whatever ended the wait.
    const QString caminho = std::exchange(conteudo_, QString());
    if (status != DL_COMPLETO) {
        if (!caminho.isEmpty()) QFile::remove(caminho);
        return QString();
    }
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
    l->url = endereco;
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
    leitura_ = std::move(l);
    if (!cliente_->Inicia(endereco, limite)) {
        leitura_.reset();
        iStatus_ = DL_FALHOU;
        return false;
    }
    return true;
}

// Runs inside the transfer: decides on a reply as soon as its headers are in.
bool DL::VerificaCabecalhos(const CabecalhosHttp& c) {
    Leitura* l = leitura_.get();
    if (!l || l->falhou) return false;
    // A reply that libcurl may read otherwise than we do is neither taken
    // nor followed.
    if (c.malformado) {
        l->falhou = true;
        return false;
    }
    // A redirect is dropped here, its own page unread, and followed once
    // checked; any other 3xx (a 300, a 304, one without a Location) is a
    // reply like the rest.
    if (Redirecionamento(c)) {
        l->proximo = l->url.resolved(QUrl::fromEncoded(c.location));
        return false;
    }
    // A reply that cannot end complete is refused before its body is read, so
    // no error page, however slowly it trickles, keeps the wait alive. A file
    // is taken only whole, with one length announced and within the cap; a
    // text needs a success and, when it announces a length, one within the cap.
    const qint64 tamanho = c.TamanhoAnunciado();
    const bool aceita = !c.tamanhoInvalido &&
                        (l->destino.isEmpty() ? Http2xx(c.status) && tamanho <= l->limite
                                              : c.status == 200 && tamanho > 0 && tamanho <= l->limite);
    if (!aceita) {
        l->falhou = true;
        return false;
    }
    l->cabecalhos = c;
    l->aceita = true;
    // From here the body must keep its minimum pace.
    l->amostras.assign(1, 0);
    velocidade_->start(msPorSegundo);
    return true;
}

// Runs inside the transfer: each piece of the body goes straight to its file.
bool DL::RecebeDados(const char* dados, qint64 n) {
    Leitura* l = leitura_.get();
    if (!l || l->falhou || !l->aceita) return false;
    l->lidos += n;
    if (l->lidos > l->limite || l->arquivo->write(dados, n) != n) {
        l->falhou = true;
        return false;
    }
    return true;
}

void DL::Recebeu() {
    if (!leitura_) return;
    // Only the length a whole file's reply announced measures it: not an
    // error page's or a part's.
    const CabecalhosHttp& c = leitura_->cabecalhos;
    const qint64 anunciado = c.status == 200 ? c.TamanhoAnunciado() : -1;
    UserControl_AsyncReadProgress(leitura_->lidos, anunciado > 0 ? anunciado : 0, leitura_->chave);
}

void DL::MedeVelocidade() {
    if (!leitura_) {
        velocidade_->stop();
        return;
    }
    std::deque<qint64>& amostras = leitura_->amostras;
    amostras.push_back(leitura_->lidos);
    if (amostras.size() <= size_t(JANELA_EM_SEGUNDOS)) return;
    const qint64 naJanela = amostras.back() - amostras.front();
    amostras.pop_front();
    if (naJanela < MINIMO_NA_JANELA) {
        Abandona();
        Termina(DL_FALHOU);
    }
}

void DL::UserControl_AsyncReadProgress(qint64 lidos, qint64 esperados, const QString& sID) {
    emit Progress(lidos, esperados, sID);
    if (lidos != 0 && esperados != 0)
        lProgress_ = static_cast<int>(std::nearbyint(100.0 / (double(esperados) / double(lidos))));
    if (ocioso_) ocioso_->start();
    MostraProgresso();
}

bool DL::SegueRedirecionamento() {
    Leitura& l = *leitura_;
    const QUrl alvo = std::exchange(l.proximo, QUrl());
    if (++l.redirecionamentos > MAXIMO_DE_REDIRECIONAMENTOS || !EnderecoPermitido(alvo)) return false;
    l.url = alvo;
    return cliente_->Inicia(alvo, l.limite);
}

void DL::UserControl_AsyncReadComplete(bool ok) {
    if (!leitura_) return;
    if (!leitura_->proximo.isEmpty() && SegueRedirecionamento()) return;
    std::unique_ptr<Leitura> l = std::move(leitura_);
    velocidade_->stop();

    // A file is complete only as a whole (200) of the length its server
    // announced, and not empty: a 204 or 206 is not the file. A text is
    // complete where its server said it would end: at its length, or at its
    // last chunk (the transport reports a chunked body cut short as an error).
    const qint64 anunciado = l->cabecalhos.TamanhoAnunciado();
    const bool terminouComoAnunciado = anunciado >= 0 ? anunciado == l->lidos : l->cabecalhos.chunked;
    bool completo = ok && l->aceita && !l->falhou && terminouComoAnunciado &&
                    (l->destino.isEmpty() || l->lidos > 0);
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
    velocidade_->stop();
    if (!leitura_) return;
    cliente_->Cancela();
    leitura_.reset();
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

// The first ending of a wait is the one it ends with. An idle time-out, a
// stall and the transfer's own end can all fall due in one pass of the event
// loop, and the loop only stops once that pass is over: whatever ends it next
// finds the read already settled, and leaves it so.
void DL::Termina(int status) {
    if (iStatus_ != DL_ESPERANDO) return;
    iStatus_ = status;
    if (ocioso_) ocioso_->stop();
    if (espera_) espera_->quit();
}

void DL::MostraProgresso() {
    if (progresso_) progresso_->setProperty("Value", lProgress_);
}
