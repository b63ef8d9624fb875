// The download control against a scripted server on 127.0.0.1 (127.0.0.2 is
// another host): what counts as complete, what fails, what is refused as soon
// as the headers arrive, the idle time-out, https with a certificate made for
// the test, cancelling, the reply's lines, and the temporary and documents folders.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include "support/http_fixture.h"
#include "update/dl.h"
#include "update/pastas.h"
#include "update/servidor.h"

using Resposta = HttpFixture::Resposta;
using Modo = HttpFixture::Modo;

// Anything with a writable "Value": records what the download sets.
class Barra : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
public:
    int Value() const { return valores.isEmpty() ? 0 : valores.last(); }
    void SetValue(int v) { valores << v; }
    QList<int> valores;
};

namespace {

QByteArray Bytes(int n) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = char(QRandomGenerator::global()->bounded(256));
    return b;
}

QByteArray LeTudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// While it lives, the network stack trusts one more certificate, as if a
// certificate authority of the system had signed it.
class Confia {
public:
    explicit Confia(const QSslCertificate& certificado) : antiga_(QSslConfiguration::defaultConfiguration()) {
        QSslConfiguration nova = antiga_;
        nova.addCaCertificate(certificado);
        QSslConfiguration::setDefaultConfiguration(nova);
    }
    ~Confia() { QSslConfiguration::setDefaultConfiguration(antiga_); }

private:
    QSslConfiguration antiga_;
};

constexpr int MS_POR_SEGUNDO = 300;

}  // namespace

class TstDL : public QObject {
    Q_OBJECT

    std::unique_ptr<HttpFixture> http_;
    std::unique_ptr<QTemporaryDir> pasta_;
    QByteArray arquivo_;

    CertificadoDeTeste deste_, deOutroHost_, semConfianca_;

    QString Destino() const { return pasta_->filePath(QStringLiteral("Quorvane")); }

    // An older file of the same name, which a failed download must leave untouched.
    void GravaVelho() {
        QFile velho(Destino());
        QVERIFY(velho.open(QIODevice::WriteOnly));
        velho.write("versao antiga");
    }
    QStringList NaPasta() const { return QDir(pasta_->path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void initTestCase() {
        deste_ = CertificadoDeTeste::Gera("127.0.0.1");
        deOutroHost_ = CertificadoDeTeste::Gera("127.0.0.2");
        semConfianca_ = CertificadoDeTeste::Gera("127.0.0.1");
        QVERIFY2(deste_.erro.isEmpty(), qPrintable(deste_.erro));
        QVERIFY2(deOutroHost_.erro.isEmpty(), qPrintable(deOutroHost_.erro));
        QVERIFY2(semConfianca_.erro.isEmpty(), qPrintable(semConfianca_.erro));
    }

    void init() {
        http_ = std::make_unique<HttpFixture>();
        QVERIFY(http_->Escutando());
        pasta_ = std::make_unique<QTemporaryDir>();
        QVERIFY(DefineEnderecoDoFabricante(http_->Url(QStringLiteral("/"))));
        qputenv("TEMP", pasta_->path().toUtf8());
        // One "second" of the idle time-out lasts 300 ms here.
        DL::DefineDuracaoDoSegundo(MS_POR_SEGUNDO);
        arquivo_ = Bytes(200000);
    }

    void cleanup() {
        RestauraEnderecoDoFabricante();
        http_.reset();
    }

    void arquivoComTamanhoCompleta() {
        http_->Rota("/setup", Resposta::Texto(arquivo_));
        DL dl;
        Barra barra;
        QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra), DL_COMPLETO);
        QCOMPARE(LeTudo(Destino()), arquivo_);
        QCOMPARE(barra.Value(), 100);
        QCOMPARE(NaPasta(), QStringList{"Quorvane"});
    }

    void redirecionamentoNoMesmoHostSegue_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("gotejando");  // the redirect's own page comes in pieces
        for (int status : {301, 302, 303, 307, 308}) QTest::addRow("%d", status) << status << false;
        // The page the redirect carries never reaches the file.
        QTest::newRow("302 com corpo em pedacos") << 302 << true;
    }

    void redirecionamentoNoMesmoHostSegue() {
        QFETCH(int, status);
        QFETCH(bool, gotejando);
        Resposta redireciona = Resposta::Redireciona("/setup", status);
        if (gotejando) {
            redireciona.corpo = QByteArray(50, 'x');
            redireciona.modo = Modo::Gotejando;
            redireciona.pedaco = 10;
            redireciona.intervaloMs = 100;
        }
        http_->Rota("/setup", Resposta::Texto(arquivo_));
        http_->Rota("/antigo", redireciona);
        http_->Rota("/update.php", Resposta::Redireciona("/texto", status));
        http_->Rota("/texto", Resposta::Texto("!*!x!*!3.4.0!*!"));
        DL dl;
        Barra barra;
        QCOMPARE(dl.Download(http_->Url("/antigo").toString(), Destino(), &barra), DL_COMPLETO);
        QCOMPARE(LeTudo(Destino()), arquivo_);
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString()), QString("!*!x!*!3.4.0!*!\r\n"));
    }

    void gotejamentoLentoNaoEstoura() {
        // Ten pieces 150 ms apart: 1.5 s in all, each gap well inside the 600 ms idle limit.
        http_->Rota("/setup", Resposta::EmPedacos(arquivo_.left(10000), 1000, 150));
        DL dl;
        Barra barra;
        QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra, "Id", 2), DL_COMPLETO);
        QCOMPARE(LeTudo(Destino()), arquivo_.left(10000));
        QVERIFY(barra.valores.size() > 3);  // the bar moved along the way
    }

    void falhas_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("404") << "404";
        QTest::newRow("500 com corpo") << "500";
        QTest::newRow("corte no meio") << "corte";
        QTest::newRow("servidor parado") << "trava";
        QTest::newRow("chunked cortado") << "chunked-corte";
        QTest::newRow("redireciona para https") << "https";
        QTest::newRow("http fora do loopback") << "fora";
        QTest::newRow("endereço vazio") << "vazio";
        QTest::newRow("endereço em outro host") << "url-outro-host";
        for (const auto& [nome, resposta] : HttpFixture::Incompletas({}, 0, {})) QTest::newRow(qPrintable(nome)) << nome;
    }

    void falhas() {
        QFETCH(QString, caso);
        QString url = http_->Url("/setup").toString();
        if (caso == "404") {
            // no route: the fixture answers 404
        } else if (caso == "500") {
            http_->Rota("/setup", Resposta::Texto(arquivo_, 500));
        } else if (caso == "corte") {
            Resposta r = Resposta::Texto(arquivo_);
            r.modo = Modo::CortaNoMeio;
            http_->Rota("/setup", r);
        } else if (caso == "trava") {
            http_->Rota("/setup", Resposta::Parada(arquivo_));
        } else if (caso == "chunked-corte") {
            http_->Rota("/setup", Resposta::EmPedacos(arquivo_, 1000, 100, Modo::Chunked));
            // the server goes away mid-body
            QTimer::singleShot(350, http_.get(), [this] { http_.reset(); });
        } else if (caso == "https") {
            http_->Rota("/setup", Resposta::Redireciona(
                                      QStringLiteral("https://127.0.0.1:%1/outro").arg(http_->Porta())));
        } else if (caso == "fora") {
            url = QStringLiteral("http://example.com/setup");
        } else if (caso == "vazio") {
            url = QString();
        } else if (caso == "url-outro-host") {
            url = http_->UrlOutroHost("/outro").toString();
        }
        for (const auto& [nome, resposta] :
             HttpFixture::Incompletas(arquivo_, DL::LIMITE_DOWNLOAD, http_->UrlOutroHost("/outro")))
            if (nome == caso) http_->Rota("/setup", resposta);
        http_->Rota("/outro", Resposta::Texto(arquivo_));
        GravaVelho();
        DL dl;
        Barra barra;
        QCOMPARE(dl.Download(url, Destino(), &barra, "Id", 1), DL_FALHOU);
        QCOMPARE(LeTudo(Destino()), QByteArray("versao antiga"));
        QCOMPARE(NaPasta(), QStringList{"Quorvane"});
        QVERIFY(barra.Value() < 100);
        if (http_) QCOMPARE(http_->Pedidos("/outro"), 0);
    }

    void recusadoAssimQueChegamOsCabecalhos_data() {
        QTest::addColumn<bool>("texto");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("tamanho");  // announced; -1 for none
        QTest::addColumn<bool>("gotejando");  // the body trickles on instead of stopping
        QTest::newRow("arquivo acima do limite") << false << 200 << DL::LIMITE_DOWNLOAD + 1 << false;
        QTest::newRow("arquivo sem tamanho") << false << 200 << qint64(-1) << false;
        QTest::newRow("arquivo de tamanho 0") << false << 200 << qint64(0) << false;
        QTest::newRow("texto acima do limite") << true << 200 << DL::LIMITE_CONTEUDO + 1 << false;
        // Redirect statuses that lead nowhere, and an error page, whose bytes
        // keep coming: none of them may keep the read alive.
        for (bool texto : {true, false}) {
            const char* qual = texto ? "texto" : "arquivo";
            QTest::addRow("%s: 300 sem Location, gotejando", qual) << texto << 300 << qint64(2000) << true;
            QTest::addRow("%s: 302 sem Location, gotejando", qual) << texto << 302 << qint64(2000) << true;
            QTest::addRow("%s: 404 gotejando", qual) << texto << 404 << qint64(2000) << true;
            QTest::addRow("%s: 304", qual) << texto << 304 << qint64(-1) << false;
        }
    }

    void recusadoAssimQueChegamOsCabecalhos() {
        // Headers, then nothing, or a body that trickles for longer than the
        // test waits: only a refusal at the headers ends the read in time.
        QFETCH(bool, texto);
        QFETCH(int, status);
        QFETCH(qint64, tamanho);
        QFETCH(bool, gotejando);
        // 2000 bytes ten at a time, 100 ms apart: 20 s in all.
        Resposta r = gotejando ? Resposta::EmPedacos(arquivo_.left(2000), 10, 100) : Resposta::Parada(arquivo_);
        r.status = status;
        r.semTamanho = tamanho < 0;
        r.tamanhoAnunciado = tamanho;
        http_->Rota("/setup", r);
        DL dl;
        Barra barra;
        QElapsedTimer relogio;
        relogio.start();
        const int timeOut = 100;  // 30 s here
        if (texto) QCOMPARE(dl.GetConteudo(http_->Url("/setup").toString(), "Id", timeOut), QString());
        else QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra, "Id", timeOut), DL_FALHOU);
        QCOMPARE(dl.iStatus(), DL_FALHOU);
        QVERIFY2(relogio.elapsed() < timeOut * MS_POR_SEGUNDO / 3, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(NaPasta(), QStringList());
    }

    void esperaMaisQueOTempoLimite() {
        // A server that answers nothing after its headers: the wait ends only
        // once more than its whole time-out has gone by.
        http_->Rota("/setup", Resposta::Parada(arquivo_.left(1000)));
        for (int timeOut : {1, 2, 3}) {
            DL dl;
            Barra barra;
            QElapsedTimer relogio;
            relogio.start();
            QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra, "Id", timeOut), DL_FALHOU);
            QVERIFY2(relogio.nsecsElapsed() > timeOut * MS_POR_SEGUNDO * qint64(1000000),
                     qPrintable(QString::number(relogio.nsecsElapsed())));
            relogio.restart();
            QCOMPARE(dl.GetConteudo(http_->Url("/setup").toString(), "Id", timeOut), QString());
            QVERIFY2(relogio.nsecsElapsed() > timeOut * MS_POR_SEGUNDO * qint64(1000000),
                     qPrintable(QString::number(relogio.nsecsElapsed())));
        }
    }

    void https_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("certificado confiavel") << "confiavel" << true;
        QTest::newRow("certificado sem confianca") << "sem confianca" << false;
        QTest::newRow("certificado de outro host") << "outro host" << false;
    }

    void https() {
        QFETCH(QString, caso);
        QFETCH(bool, aceito);
        const CertificadoDeTeste& servido =
            caso == "confiavel" ? deste_ : caso == "outro host" ? deOutroHost_ : semConfianca_;
        // The site's own certificate and the other host's are trusted; the third is not.
        Confia confia(deste_.certificado);
        Confia confiaOutro(deOutroHost_.certificado);
        HttpFixture seguro(&servido);
        QVERIFY(seguro.Escutando());
        QVERIFY(DefineEnderecoDoFabricante(seguro.Url("/")));
        seguro.Rota("/setup", Resposta::Texto(arquivo_));
        seguro.Rota("/update.php", Resposta::Texto("!*!x!*!3.4.0!*!"));
        GravaVelho();
        DL dl;
        Barra barra;
        QCOMPARE(dl.Download(seguro.Url("/setup").toString(), Destino(), &barra), aceito ? DL_COMPLETO : DL_FALHOU);
        QCOMPARE(LeTudo(Destino()), aceito ? arquivo_ : QByteArray("versao antiga"));
        QCOMPARE(dl.GetConteudo(seguro.Url("/update.php").toString()), aceito ? QString("!*!x!*!3.4.0!*!\r\n") : QString());
        QCOMPARE(NaPasta(), QStringList{"Quorvane"});
        // Nothing of either was read when the certificate was refused.
        QCOMPARE(seguro.Pedidos("/setup"), aceito ? 1 : 0);
    }

    void linhasDaResposta_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("envio");  // how the server sends it: with its length, chunked, or with none
        QTest::newRow("CR LF") << QByteArray("um\r\ndois\r\ntres\r\n") << "um\r\ndois\r\ntres\r\n" << "";
        QTest::newRow("sem quebra final") << QByteArray("um\r\ndois") << "um\r\ndois\r\n" << "";
        QTest::newRow("LF sozinho fica na linha") << QByteArray("um\ndois\n") << "um\ndois\n\r\n" << "";
        QTest::newRow("CR sozinho quebra") << QByteArray("um\rdois") << "um\r\ndois\r\n" << "";
        QTest::newRow("linha vazia no meio") << QByteArray("a\r\n\r\nb") << "a\r\n\r\nb\r\n" << "";
        QTest::newRow("vazio") << QByteArray() << "" << "";
        QTest::newRow("UTF-8") << QByteArray("vers\xc3\xa3o") << "versão\r\n" << "";
        QTest::newRow("Latin-1") << QByteArray("vers\xe3o") << "versão\r\n" << "";
        // The site may send its reply either way; the text read takes both.
        const QByteArray resposta = "!*!x!*!3.4.0!*!https://www.olvenda.com.br/setup.exe!*!\r\n";
        QTest::newRow("chunked") << resposta << QString::fromLatin1(resposta) << "chunked";
        QTest::newRow("sem tamanho") << resposta << QString::fromLatin1(resposta) << "sem tamanho";
    }

    void linhasDaResposta() {
        QFETCH(QByteArray, corpo);
        QFETCH(QString, texto);
        QFETCH(QString, envio);
        Resposta r = Resposta::Texto(corpo);
        if (envio == "chunked") r = Resposta::EmPedacos(corpo, 8, 20, Modo::Chunked);
        r.semTamanho = envio == "sem tamanho";
        http_->Rota("/update.php", r);
        DL dl;
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString()), texto);
        // The reply's file in the temporary folder is gone once read.
        QCOMPARE(NaPasta(), QStringList());
    }

    void conteudoQueNaoCompletaEhVazio_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("404") << "404";
        QTest::newRow("404 gotejando") << "404 gotejando";
        QTest::newRow("grande demais") << "grande";
        QTest::newRow("parado") << "trava";
    }

    void conteudoQueNaoCompletaEhVazio() {
        QFETCH(QString, caso);
        if (caso == "grande") http_->Rota("/update.php", Resposta::Texto(QByteArray(DL::LIMITE_CONTEUDO + 1, 'x')));
        if (caso == "trava") {
            http_->Rota("/update.php", Resposta::Parada("!*!x!*!9.9.9!*!"));
        }
        if (caso == "404 gotejando") {
            // An error page ten bytes at a time, 100 ms apart (20 s in all),
            // each gap well inside the 300 ms idle time-out.
            Resposta r = Resposta::EmPedacos(QByteArray(2000, 'x'), 10, 100);
            r.status = 404;
            http_->Rota("/update.php", r);
        }
        DL dl;
        QElapsedTimer relogio;
        relogio.start();
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString(), "Id", 1), QString());
        QCOMPARE(dl.iStatus(), DL_FALHOU);
        // Over long before the trickle would have ended.
        QVERIFY2(relogio.elapsed() < 10000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(NaPasta(), QStringList());
    }

    void depoisDeUmEstouroAProximaLeituraFunciona() {
        http_->Rota("/parado", Resposta::Parada("nunca"));
        http_->Rota("/update.php", Resposta::Texto("!*!x!*!3.4.0!*!"));
        DL dl;
        QCOMPARE(dl.GetConteudo(http_->Url("/parado").toString(), "Id", 1), QString());
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString(), "Id", 1), QString("!*!x!*!3.4.0!*!\r\n"));
    }

    void cancelarDuranteALeitura() {
        http_->Rota("/setup", Resposta::EmPedacos(arquivo_.left(10000), 1000, 50));
        DL dl;
        QVERIFY(!dl.CancelDownload());  // nothing under the key yet
        bool cancelou = false;
        connect(&dl, &DL::Progress, &dl, [&](qint64 lidos, qint64, const QString& chave) {
            if (lidos >= 3000 && !cancelou) cancelou = dl.CancelDownload(chave);
        });
        Barra barra;
        QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra, "Chave"), DL_CANCELADO);
        QVERIFY(cancelou);
        QVERIFY(!QFile::exists(Destino()));
        QCOMPARE(NaPasta(), QStringList());
    }

    void outraEsperaDentroDaPrimeiraNaoAtrapalha() {
        http_->Rota("/setup", Resposta::EmPedacos(arquivo_.left(5000), 1000, 50));
        http_->Rota("/update.php", Resposta::Texto("outra"));
        DL dl;
        QString aninhada = "<nao chamada>";
        connect(&dl, &DL::Progress, &dl, [&](qint64, qint64, const QString&) {
            if (aninhada == "<nao chamada>") aninhada = dl.GetConteudo(http_->Url("/update.php").toString());
        });
        Barra barra;
        QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra), DL_COMPLETO);
        QCOMPARE(aninhada, QString());
        QCOMPARE(http_->Pedidos("/update.php"), 0);
        QCOMPARE(LeTudo(Destino()), arquivo_.left(5000));
    }

    void sempreDoServidor() {
        DL dl;
        http_->Rota("/update.php", Resposta::Texto("primeira"));
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString()), QString("primeira\r\n"));
        http_->Rota("/update.php", Resposta::Texto("segunda"));
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString()), QString("segunda\r\n"));
        QCOMPARE(http_->Pedidos("/update.php"), 2);
    }

    void pastaTemporaria() {
        QCOMPARE(PastaTemporaria(), pasta_->path() + "/");
        qputenv("TEMP", (pasta_->path() + "/nao-existe").toUtf8());
        QCOMPARE(PastaTemporaria(), QDir::tempPath() + "/");
        qunsetenv("TEMP");
        QCOMPARE(PastaTemporaria(), QDir::tempPath() + "/");
    }

    void pastaDocumentos() {
        const QByteArray casa = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", pasta_->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (pasta_->path() + "/config").toUtf8());
        QCOMPARE(PastaDocumentos(), pasta_->path() + "/");
        QVERIFY(QDir(pasta_->path()).mkdir("Documents"));
        QCOMPARE(PastaDocumentos(), pasta_->path() + "/Documents/");
        qputenv("HOME", casa);
        qputenv("XDG_CONFIG_HOME", config);
    }
};

QTEST_MAIN(TstDL)
#include "tst_dl.moc"
