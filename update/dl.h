#pragma once
// The download control: fetches one URL at a time into a local file and blocks
// its caller until the read ends or has been idle longer than its time-out.
// While it waits it runs a local event loop (window events are handled, the
// processor is not kept busy); a progress notice restarts the idle clock.
//
// Only addresses on the maker's site are fetched (see update/servidor.h), and
// every redirect is checked the same way. A download is complete only when the
// server answered 200 without a network error, announced a length within the
// cap and sent exactly that many bytes, and more than none; the body goes to a
// private file as it arrives. A reply read as text needs a 2xx, and the length
// only when one was announced. A reply that cannot end complete (an error page,
// a 3xx that leads nowhere) is refused as soon as its headers arrive.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The statuses a read ends with.
inline constexpr int DL_ESPERANDO = 0;
inline constexpr int DL_COMPLETO = 1;
inline constexpr int DL_CANCELADO = 2;
inline constexpr int DL_FALHOU = 3;  // failed, refused or timed out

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

    // For tests: how many milliseconds one second of the idle time-out lasts.
    static void DefineDuracaoDoSegundo(int ms);
    // The largest reply GetConteudo accepts, and the largest file Download saves.
    static constexpr qint64 LIMITE_CONTEUDO = 16 * 1024;
    static constexpr qint64 LIMITE_DOWNLOAD = qint64(1) << 30;

signals:
    void Progress(qint64 DownLoadedBytes, qint64 TotalBytes, const QString& sID);
    void Completed(qint64 Bytes, const QString& sID);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Leitura;

    void UserControl_AsyncReadProgress(qint64 lidos, qint64 esperados, const QString& sID);
    void UserControl_AsyncReadComplete();
    void UserControl_Resize();

    bool Inicia(const QString& url, const QString& sID, const QString& destino, qint64 limite);
    void VerificaCabecalhos();
    void RecebeDados();
    void Abandona();
    int Espera(int TimeOut);
    void Termina(int status);
    void MostraProgresso();

    QNetworkAccessManager* rede_ = nullptr;
    std::unique_ptr<Leitura> leitura_;  // the read in flight, with its key
    QEventLoop* espera_ = nullptr;      // the running wait
    QTimer* ocioso_ = nullptr;          // its idle clock
    QPointer<QObject> progresso_;
    QString conteudo_;                  // the temporary file of a complete reply
    int lProgress_ = 0;
    int iStatus_ = DL_ESPERANDO;
};
