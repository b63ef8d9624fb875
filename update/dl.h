#pragma once
// The download control: fetches one URL at a time into a local file and blocks
// its caller until the read ends, has been idle longer than its time-out, or
// has stalled. While it waits it runs a local event loop (window events are
// handled, the processor is not kept busy); a progress notice restarts the
// idle clock. A read that brings less than 1 KiB in 30 seconds has stalled,
// and ends as an idle one does.
//
// Only addresses on the maker's site are fetched (see update/servidor.h), and
// every redirect is checked the same way before it is followed; five in a row
// at most. A download is complete only when the server answered 200 without a
// transport error, announced one length within the cap and sent exactly that
// many bytes, and more than none; the body goes to a private file as it
// arrives. A reply read as text needs a 2xx, and an end the server announced:
// its length, or the last chunk; one that ended only because the connection
// did may have been cut anywhere. A reply that cannot end complete (an error
// page, a 3xx that leads nowhere, lengths that disagree) is refused as soon as
// its headers arrive, and so is, redirect or not, one with a header line that
// libcurl could read otherwise than we do (see update/cabecalhos_http.h), or
// a status other than the one libcurl reports.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class ClienteHttp;
class QEventLoop;
class QTimer;
struct CabecalhosHttp;

// The statuses a read ends with.
inline constexpr int DL_ESPERANDO = 0;
inline constexpr int DL_COMPLETO = 1;
inline constexpr int DL_CANCELADO = 2;
inline constexpr int DL_FALHOU = 3;  // failed, refused, stalled or timed out

class DL : public QWidget {
    Q_OBJECT
public:
    explicit DL(QWidget* pai = nullptr);
    ~DL() override;

    // Cancels the read under the key; false when no read runs under it.
    bool CancelDownload(const QString& sID = QStringLiteral("Id"));
    // The reply as text, each line ended by CR LF; "" unless the read completed.
    QString GetConteudo(const QString& sWWWFile, const QString& sID = QStringLiteral("Id"),
                        int TimeOut = 8);
    // Saves the URL at sDestination and returns the final status. The file only
    // appears, replacing what was there, once the read is complete. While it
    // waits it sets objprogress's "Value" property to the percent done.
    int Download(const QString& sWWWFile, const QString& sDestination, QObject* objprogress,
                 const QString& sID = QStringLiteral("Id"), int TimeOut = 8);

    int iStatus() const { return iStatus_; }

    // For tests: how many milliseconds one second of the idle time-out, and of
    // the window in which a read must bring its minimum, lasts.
    static void DefineDuracaoDoSegundo(int ms);
    // The largest reply GetConteudo accepts, and the largest file Download saves.
    static constexpr qint64 LIMITE_CONTEUDO = 16 * 1024;
    static constexpr qint64 LIMITE_DOWNLOAD = qint64(1) << 30;
    // A read that brings fewer bytes than this in this many seconds has stalled.
    static constexpr qint64 MINIMO_NA_JANELA = 1024;
    static constexpr int JANELA_EM_SEGUNDOS = 30;
    // Redirects followed in one read; the next one is refused.
    static constexpr int MAXIMO_DE_REDIRECIONAMENTOS = 5;

signals:
    void Progress(qint64 DownLoadedBytes, qint64 TotalBytes, const QString& sID);
    void Completed(qint64 Bytes, const QString& sID);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Leitura;

    void UserControl_AsyncReadProgress(qint64 lidos, qint64 esperados, const QString& sID);
    void UserControl_AsyncReadComplete(bool ok);
    void UserControl_Resize();

    bool Inicia(const QString& url, const QString& sID, const QString& destino, qint64 limite);
    bool VerificaCabecalhos(const CabecalhosHttp& c);
    bool RecebeDados(const char* dados, qint64 n);
    void Recebeu();
    bool SegueRedirecionamento();
    void MedeVelocidade();
    void Abandona();
    int Espera(int TimeOut);
    void Termina(int status);
    void MostraProgresso();

    ClienteHttp* cliente_ = nullptr;
    std::unique_ptr<Leitura> leitura_;  // the read in flight, with its key
    QEventLoop* espera_ = nullptr;      // the running wait
    QTimer* ocioso_ = nullptr;          // its idle clock
    QTimer* velocidade_ = nullptr;      // a tick each second of a body, to find a stall
    QPointer<QObject> progresso_;
    QString conteudo_;                  // the temporary file of a complete reply
    int lProgress_ = 0;
    int iStatus_ = DL_ESPERANDO;
};
