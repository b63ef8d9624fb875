// The download control against a scripted server on 127.0.0.1 (127.0.0.2 is
// another host): what counts as complete, what fails, what is refused as soon
// as the headers arrive, the idle time-out, https with a certificate made for
// the test, cancelling, the reply's lines, and the temporary and documents folders.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/resource.h>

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

// While it lives, the download trusts these certificates, as if a
// certificate authority of the system had signed them, and no others.
class Confia {
public:
    explicit Confia(const QList<QSslCertificate>& certificados) {
        QByteArray pem;
        for (const QSslCertificate& c : certificados) pem += c.toPem();
        DefineCertificadosConfiaveis(pem);
    }
    ~Confia() { DefineCertificadosConfiaveis({}); }
};

// The processor time this process has used, in seconds.
double Processador() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The memory this process holds now, in KiB.
qint64 MemoriaKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmRSS:")) return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// A chain of `n` same-host redirects, /r1 to /r<n>, ending at `fim`.
void Cadeia(HttpFixture& http, int n, const QString& fim) {
    for (int i = 1; i <= n; ++i)
        http.Rota(QStringLiteral("/r%1").arg(i),
                  Resposta::Redireciona(i < n ? QStringLiteral("/r%1").arg(i + 1) : fim, i % 2 ? 302 : 301));
}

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
        Confia confia({deste_.certificado, deOutroHost_.certificado});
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
        // A reply that ends only when its connection does may have been cut
        // anywhere: whole or not, it is not taken.
        QTest::newRow("sem tamanho") << resposta << QString() << "sem tamanho";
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
        QTest::newRow("sem tamanho, cortado") << "sem tamanho, cortado";
        QTest::newRow("chunked cortado") << "chunked cortado";
        QTest::newRow("dois tamanhos") << "dois tamanhos";
    }

    void conteudoQueNaoCompletaEhVazio() {
        QFETCH(QString, caso);
        const QByteArray resposta = "!*!x!*!3.4.0!*!https://www.olvenda.com.br/setup-3.4.0-full.exe!*!\r\n";
        if (caso == "sem tamanho, cortado") {
            // The connection dropped inside the address, without a byte changed.
            Resposta r = Resposta::Texto(resposta);
            r.semTamanho = true;
            r.modo = Modo::CortaNoMeio;
            r.corteEm = resposta.indexOf("setup") + 5;
            http_->Rota("/update.php", r);
        }
        if (caso == "chunked cortado") {
            // One whole chunk, then the connection drops before the last one.
            Resposta r = Resposta::Texto("8\r\n!*!x!*!3\r\n");
            r.modo = Modo::CortaNoMeio;
            r.corteEm = r.corpo.size();
            r.semTamanho = true;
            r.cabecalhos.append({QByteArray("Transfer-Encoding"), QByteArray("chunked")});
            http_->Rota("/update.php", r);
        }
        if (caso == "dois tamanhos") {
            Resposta r = Resposta::Texto(resposta);
            r.cabecalhos.append({QByteArray("Content-Length"), QByteArray::number(resposta.indexOf("setup") + 5)});
            http_->Rota("/update.php", r);
        }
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

    void redirecionamentosEmCadeia_data() {
        QTest::addColumn<int>("redirecionamentos");
        QTest::addColumn<bool>("texto");
        QTest::addColumn<bool>("completo");
        for (bool texto : {false, true}) {
            const char* qual = texto ? "texto" : "arquivo";
            QTest::addRow("%s: 1", qual) << 1 << texto << true;
            QTest::addRow("%s: 5 seguidos", qual) << 5 << texto << true;
            QTest::addRow("%s: o sexto recusado", qual) << 6 << texto << false;
        }
    }

    void redirecionamentosEmCadeia() {
        QFETCH(int, redirecionamentos);
        QFETCH(bool, texto);
        QFETCH(bool, completo);
        Cadeia(*http_, redirecionamentos, texto ? "/texto" : "/setup");
        http_->Rota("/setup", Resposta::Texto(arquivo_));
        http_->Rota("/texto", Resposta::Texto("!*!x!*!3.4.0!*!"));
        DL dl;
        Barra barra;
        if (texto) {
            QCOMPARE(dl.GetConteudo(http_->Url("/r1").toString()), completo ? QString("!*!x!*!3.4.0!*!\r\n") : QString());
        } else {
            QCOMPARE(dl.Download(http_->Url("/r1").toString(), Destino(), &barra), completo ? DL_COMPLETO : DL_FALHOU);
            QCOMPARE(LeTudo(Destino()), completo ? arquivo_ : QByteArray("<sem arquivo>"));
        }
        // Each link of the chain once; past the fifth nothing more is asked for.
        for (int i = 1; i <= std::min(redirecionamentos, DL::MAXIMO_DE_REDIRECIONAMENTOS + 1); ++i)
            QCOMPARE(http_->Pedidos(QStringLiteral("/r%1").arg(i)), 1);
        QCOMPARE(http_->Pedidos(texto ? "/texto" : "/setup"), completo ? 1 : 0);
        QCOMPARE(NaPasta(), completo && !texto ? QStringList{"Quorvane"} : QStringList());
    }

    void tamanhosAnunciados_data() {
        QTest::addColumn<bool>("texto");
        QTest::addColumn<QByteArray>("outro");  // a second Content-Length, besides the true one
        QTest::addColumn<bool>("completo");
        for (bool texto : {false, true}) {
            const char* qual = texto ? "texto" : "arquivo";
            QTest::addRow("%s: dois tamanhos, o segundo menor", qual) << texto << QByteArray("MENOR") << false;
            QTest::addRow("%s: dois tamanhos, o segundo maior", qual) << texto << QByteArray("MAIOR") << false;
            QTest::addRow("%s: o mesmo tamanho duas vezes", qual) << texto << QByteArray("IGUAL") << true;
            QTest::addRow("%s: lista com o mesmo tamanho", qual) << texto << QByteArray("IGUAL, IGUAL") << true;
            QTest::addRow("%s: lista com tamanhos diferentes", qual) << texto << QByteArray("IGUAL, MENOR") << false;
            QTest::addRow("%s: tamanho que nao e numero", qual) << texto << QByteArray("12abc") << false;
        }
    }

    void tamanhosAnunciados() {
        // Lengths that disagree cannot say where the body ends: refused, not
        // taken at the first (a shorter prefix) or at the last.
        QFETCH(bool, texto);
        QFETCH(QByteArray, outro);
        QFETCH(bool, completo);
        const QByteArray corpo = texto ? QByteArray("!*!x!*!3.4.0!*!https://www.olvenda.com.br/setup-3.4.0-full.exe!*!")
                                       : arquivo_;
        outro.replace("IGUAL", QByteArray::number(corpo.size()))
            .replace("MENOR", QByteArray::number(corpo.size() / 2))
            .replace("MAIOR", QByteArray::number(corpo.size() * 2));
        Resposta r = Resposta::Texto(corpo);
        r.cabecalhos.append({"Content-Length", outro});
        http_->Rota("/setup", r);
        GravaVelho();
        DL dl;
        Barra barra;
        if (texto) {
            QCOMPARE(dl.GetConteudo(http_->Url("/setup").toString()),
                     completo ? QString::fromLatin1(corpo + "\r\n") : QString());
        } else {
            QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra), completo ? DL_COMPLETO : DL_FALHOU);
            QCOMPARE(LeTudo(Destino()), completo ? arquivo_ : QByteArray("versao antiga"));
        }
        QCOMPARE(NaPasta(), QStringList{"Quorvane"});
    }

    void cabecalhosLidosComoOCurlLe_data() {
        // A reply's status line (the fixture's own when empty), header lines
        // added to it, and how its body is framed: with the length the
        // fixture announces ("tamanho"), with none and whole ("sem tamanho"),
        // with none and cut after ".../setup" ("cortado"), as a whole chunked
        // body whose framing is announced only by the lines ("chunked cru"),
        // or cut inside it ("chunked cru cortado"), as a second block and the
        // text after it, up to the connection's close ("segundo bloco", whole
        // or "cortado"), or as a 302 to /outro ("redireciona").
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArrayList>("linhas");
        QTest::addColumn<QString>("envio");
        QTest::addColumn<bool>("texto");    // GetConteudo takes it
        QTest::addColumn<bool>("arquivo");  // Download saves it
        const QByteArray propria;
        // libcurl does not read these lines as Transfer-Encoding and reads to
        // the connection's close, so the cut text must not pass for one that
        // ended at its last chunk.
        QTest::newRow("blank antes dos dois pontos") << propria << QByteArrayList{"Transfer-Encoding : chunked"} << "cortado" << false << false;
        QTest::newRow("tab antes dos dois pontos") << propria << QByteArrayList{"Transfer-Encoding\t: chunked"} << "cortado" << false << false;
        QTest::newRow("dobrada com blank") << propria << QByteArrayList{"X-Algo: a", " Transfer-Encoding: chunked"} << "cortado" << false << false;
        QTest::newRow("dobrada com tab") << propria << QByteArrayList{"X-Algo: a", "\tTransfer-Encoding: chunked"} << "cortado" << false << false;
        QTest::newRow("dobrada logo depois do status") << propria << QByteArrayList{" Transfer-Encoding: chunked"} << "cortado" << false << false;
        // The same faults anywhere make the whole reply malformed, whatever it frames.
        QTest::newRow("Content-Length com blank") << propria << QByteArrayList{"Content-Length : LEN"} << "sem tamanho" << false << false;
        QTest::newRow("outro campo com blank") << propria << QByteArrayList{"X-Qualquer : valor"} << "tamanho" << false << false;
        QTest::newRow("linha so de brancos") << propria << QByteArrayList{"   "} << "tamanho" << false << false;
        QTest::newRow("linha sem dois pontos") << propria << QByteArrayList{"Sem dois pontos"} << "tamanho" << false << false;
        // libcurl takes a line that begins with CR as the end of the block.
        QTest::newRow("CR a mais no fim do bloco") << propria << QByteArrayList{"\r"} << "tamanho" << false << false;
        QTest::newRow("redirecionamento dobrado") << propria << QByteArrayList{"X-Algo: a", " b"} << "redireciona" << false << false;
        // Status lines libcurl reads otherwise: "HTTP/2" and the digits after
        // it are a code to libcurl (101, after which the body runs to the
        // close; 100, an interim block), "HTTP/x" a 200 of HTTP/1.0, two
        // blanks one; it refuses four digits or two, and reads a code run
        // into its reason.
        const QByteArrayList chunked{"Transfer-Encoding: chunked"};
        QTest::newRow("HTTP/2101, chunked cortado") << QByteArray("HTTP/2101 200 OK") << chunked << "chunked cru cortado" << false << false;
        QTest::newRow("HTTP/2101, chunked inteiro") << QByteArray("HTTP/2101 200 OK") << chunked << "chunked cru" << false << false;
        QTest::newRow("HTTP/2100, chunked cortado") << QByteArray("HTTP/2100 200 OK") << chunked << "segundo bloco cortado" << false << false;
        QTest::newRow("HTTP/2100, chunked inteiro") << QByteArray("HTTP/2100 200 OK") << chunked << "segundo bloco" << false << false;
        QTest::newRow("HTTP/x 302") << QByteArray("HTTP/x 302") << QByteArrayList{} << "redireciona" << false << false;
        QTest::newRow("dois blanks antes do codigo") << QByteArray("HTTP/1.1  200") << QByteArrayList{} << "tamanho" << false << false;
        QTest::newRow("codigo de quatro digitos") << QByteArray("HTTP/1.1 2000") << QByteArrayList{} << "tamanho" << false << false;
        QTest::newRow("codigo de dois digitos") << QByteArray("HTTP/1.1 20") << QByteArrayList{} << "tamanho" << false << false;
        QTest::newRow("codigo colado ao motivo") << QByteArray("HTTP/1.1 200OK") << QByteArrayList{} << "tamanho" << false << false;
        // An interim block is held to the same rules as the final one.
        QTest::newRow("100 com dois blanks, depois 200")
            << QByteArray("HTTP/1.1  100\r\n\r\nHTTP/1.1 200 OK") << QByteArrayList{} << "tamanho" << false << false;
        QTest::newRow("103 com linha dobrada, depois 200")
            << QByteArray("HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n b\r\n\r\nHTTP/1.1 200 OK") << QByteArrayList{} << "tamanho" << false << false;
        // Well-formed lines, read as ever.
        QTest::newRow("minusculas sem espaco") << propria << QByteArrayList{"transfer-encoding:chunked"} << "chunked cru" << true << false;
        QTest::newRow("brancos em volta do valor") << propria << QByteArrayList{"Content-Length: \t LEN \t"} << "sem tamanho" << true << true;
        QTest::newRow("valor com dois pontos") << propria << QByteArrayList{"X-Hora: 10:20:30"} << "tamanho" << true << true;
        QTest::newRow("nome com toda a pontuacao") << propria << QByteArrayList{"X-a.b_c~d!#$%&'*+^`|: 1"} << "tamanho" << true << true;
        QTest::newRow("redirecionamento com outro campo") << propria << QByteArrayList{"X-Algo: a"} << "redireciona" << true << true;
        QTest::newRow("HTTP/1.0 com tamanho") << QByteArray("HTTP/1.0 200 OK") << QByteArrayList{} << "tamanho" << true << true;
        QTest::newRow("sem motivo") << QByteArray("HTTP/1.1 200") << QByteArrayList{} << "tamanho" << true << true;
        QTest::newRow("HTTP/2") << QByteArray("HTTP/2 200") << QByteArrayList{} << "tamanho" << true << true;
        // As libcurl writes the status line of a reply that came over HTTP/2.
        QTest::newRow("HTTP/2 com motivo vazio") << QByteArray("HTTP/2 200 ") << QByteArrayList{} << "tamanho" << true << true;
        QTest::newRow("100 Continue e depois 200")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK") << QByteArrayList{} << "tamanho" << true << true;
        QTest::newRow("103 Early Hints e depois 200")
            << QByteArray("HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\nHTTP/1.1 200 OK") << QByteArrayList{} << "tamanho" << true << true;
        QTest::newRow("302 Found e depois o instalador") << QByteArray("HTTP/1.1 302 Found") << QByteArrayList{} << "redireciona" << true << true;
    }

    void cabecalhosLidosComoOCurlLe() {
        QFETCH(QByteArray, status);
        QFETCH(QByteArrayList, linhas);
        QFETCH(QString, envio);
        QFETCH(bool, texto);
        QFETCH(bool, arquivo);
        const QByteArray corpo = "!*!x!*!3.4.0!*!https://www.olvenda.com.br/setup-3.4.0-full.exe!*!";
        for (QByteArray& linha : linhas) linha.replace("LEN", QByteArray::number(corpo.size()));
        Resposta r = Resposta::Texto(corpo);
        if (envio.startsWith("chunked cru")) r.corpo = QByteArray::number(corpo.size(), 16) + "\r\n" + corpo + "\r\n0\r\n\r\n";
        if (envio.startsWith("segundo bloco")) r.corpo = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + corpo;
        if (envio == "redireciona") r = Resposta::Redireciona("/outro");
        r.semTamanho = envio != "tamanho" && envio != "redireciona";
        if (envio.endsWith("cortado")) {
            r.modo = Modo::CortaNoMeio;
            r.corteEm = r.corpo.indexOf("setup") + 5;
        }
        r.linhaDeStatus = status;
        r.linhas = linhas;
        http_->Rota("/setup", r);
        http_->Rota("/outro", Resposta::Texto(corpo));
        GravaVelho();
        DL dl;
        QCOMPARE(dl.GetConteudo(http_->Url("/setup").toString()), texto ? QString::fromLatin1(corpo + "\r\n") : QString());
        QCOMPARE(dl.iStatus(), texto ? DL_COMPLETO : DL_FALHOU);
        Barra barra;
        QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra), arquivo ? DL_COMPLETO : DL_FALHOU);
        QCOMPARE(LeTudo(Destino()), arquivo ? corpo : QByteArray("versao antiga"));
        QCOMPARE(NaPasta(), QStringList{"Quorvane"});
        // A malformed redirect is not followed.
        if (envio == "redireciona") QCOMPARE(http_->Pedidos("/outro"), texto ? 2 : 0);
    }

    void fimEEstouroNaMesmaPassagem() {
        // The chunked text's last chunk arrives alone, and the server then
        // holds the thread past the idle time-out: at the next pass of the
        // event loop the socket and the time-out are both due. The socket's
        // turn comes first; its ending wins, and the time-out's changes
        // nothing, nor leaves the reply's file behind.
        const QByteArray corpo = "!*!x!*!3.4.0!*!https://www.olvenda.com.br/setup-3.4.0-full.exe!*!";
        constexpr int TIME_OUT = 3;  // 900 ms here
        Resposta r = Resposta::EmPedacos(corpo, 16, 20, Modo::Chunked);
        r.seguraNoFimMs = 2 * TIME_OUT * MS_POR_SEGUNDO;
        http_->Rota("/update.php", r);
        DL dl;
        int completos = 0;
        connect(&dl, &DL::Completed, &dl, [&] { ++completos; });
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString(), "Id", TIME_OUT), QString::fromLatin1(corpo + "\r\n"));
        QCOMPARE(dl.iStatus(), DL_COMPLETO);
        QCOMPARE(completos, 1);
        QCOMPARE(NaPasta(), QStringList());
    }

    void lentoDemaisEhParado_data() {
        QTest::addColumn<bool>("texto");
        QTest::addColumn<int>("pedaco");  // bytes every 3 s
        QTest::addColumn<bool>("parado");
        // Under 1 KiB in any 30 s: stalled, though each piece restarts the idle clock.
        QTest::newRow("arquivo: 50 bytes a cada 3 s") << false << 50 << true;
        QTest::newRow("texto: 1 byte a cada 3 s") << true << 1 << true;
        // Over 1 KiB in every 30 s: slow, but it goes on to the end.
        QTest::newRow("arquivo: 300 bytes a cada 3 s") << false << 300 << false;
    }

    void lentoDemaisEhParado() {
        QFETCH(bool, texto);
        QFETCH(int, pedaco);
        QFETCH(bool, parado);
        // Here one second lasts 100 ms: the 30 s window is 3 s.
        constexpr int MS = 100;
        DL::DefineDuracaoDoSegundo(MS);
        // The stalled ones announce far more than they will send in the test
        // (a million bytes at 50 every 3 s would take 58 days; a text is
        // refused above 16 KiB); the other sends 4500 bytes in 45 s.
        const QByteArray corpo = !parado ? arquivo_.left(4500) : QByteArray(texto ? 10000 : 1000000, 'x');
        http_->Rota("/setup", Resposta::EmPedacos(corpo, pedaco, 3 * MS));
        GravaVelho();
        DL dl;
        Barra barra;
        QElapsedTimer relogio;
        relogio.start();
        if (texto) QCOMPARE(dl.GetConteudo(http_->Url("/setup").toString(), "Id", 8), QString());
        else QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra, "Id", 30), parado ? DL_FALHOU : DL_COMPLETO);
        const qint64 segundos = relogio.elapsed() / MS;
        if (parado) {
            QVERIFY2(segundos >= DL::JANELA_EM_SEGUNDOS && segundos < DL::JANELA_EM_SEGUNDOS + 15,
                     qPrintable(QString::number(segundos)));
            QCOMPARE(LeTudo(Destino()), QByteArray("versao antiga"));
        } else {
            QCOMPARE(LeTudo(Destino()), corpo);
        }
        QCOMPARE(NaPasta(), QStringList{"Quorvane"});
    }

    void cabecalhoSemFimNaoCustaNada_data() {
        QTest::addColumn<int>("intervaloMs");
        // As fast as the client reads, and a piece at a time: neither is ever
        // a progress notice, so the wait ends at its time-out or sooner.
        QTest::newRow("depressa") << 0;
        QTest::newRow("gota a gota") << 20;
    }

    void cabecalhoSemFimNaoCustaNada() {
        // Once the waits are over, nothing goes on reading: five seconds later
        // the process has spent next to no processor time or memory, and the
        // server has sent nothing more.
        QFETCH(int, intervaloMs);
        constexpr int MS = 100;  // 8 s is 0.8 s here, 30 s is 3 s
        DL::DefineDuracaoDoSegundo(MS);
        http_->Rota("/update.php", Resposta::CabecalhoSemFim(256, intervaloMs));
        http_->Rota("/setup", Resposta::CabecalhoSemFim(256, intervaloMs));
        auto dl = std::make_unique<DL>();
        Barra barra;
        QElapsedTimer relogio;
        relogio.start();
        QCOMPARE(dl->GetConteudo(http_->Url("/update.php").toString()), QString());
        QVERIFY2(relogio.elapsed() < 8 * MS + 1000, qPrintable(QString::number(relogio.elapsed())));
        relogio.restart();
        QCOMPARE(dl->Download(http_->Url("/setup").toString(), Destino(), &barra, "Id", 30), DL_FALHOU);
        QVERIFY2(relogio.elapsed() < 30 * MS + 1000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(http_->Pedidos("/update.php"), 1);
        QCOMPARE(http_->Pedidos("/setup"), 1);

        QTest::qWait(200);  // the server notices the closed connections
        const double processador = Processador();
        const qint64 memoria = MemoriaKiB();
        const qint64 enviados = http_->BytesEnviados();
        QTest::qWait(5000);
        const double gasto = Processador() - processador;
        const qint64 cresceu = MemoriaKiB() - memoria;
        QVERIFY2(gasto < 0.5, qPrintable(QString::number(gasto)));
        QVERIFY2(cresceu < 4 * 1024, qPrintable(QString::number(cresceu)));
        QCOMPARE(http_->BytesEnviados(), enviados);
        relogio.restart();
        dl.reset();
        QVERIFY2(relogio.elapsed() < 200, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(NaPasta(), QStringList());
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
