// The download control against a scripted server on 127.0.0.1: what counts as
// complete, what fails, the idle time-out, cancelling, the reply's lines, and
// the temporary and documents folders.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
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

}  // namespace

class TstDL : public QObject {
    Q_OBJECT

    std::unique_ptr<HttpFixture> http_;
    std::unique_ptr<QTemporaryDir> pasta_;
    QByteArray arquivo_;

    QString Destino() const { return pasta_->filePath(QStringLiteral("Quorvane")); }
    QStringList NaPasta() const { return QDir(pasta_->path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init() {
        http_ = std::make_unique<HttpFixture>();
        pasta_ = std::make_unique<QTemporaryDir>();
        QVERIFY(DefineEnderecoDoFabricante(http_->Url(QStringLiteral("/"))));
        qputenv("TEMP", pasta_->path().toUtf8());
        // One "second" of the idle time-out lasts 300 ms here.
        DL::DefineDuracaoDoSegundo(300);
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

    void chunkedSemTamanhoCompleta() {
        http_->Rota("/setup", Resposta::EmPedacos(arquivo_, 7000, 0, Modo::Chunked));
        DL dl;
        Barra barra;
        QCOMPARE(dl.Download(http_->Url("/setup").toString(), Destino(), &barra), DL_COMPLETO);
        QCOMPARE(LeTudo(Destino()), arquivo_);
        QCOMPARE(barra.Value(), 100);
    }

    void redirecionamentoNoMesmoHostSegue() {
        http_->Rota("/setup", Resposta::Texto(arquivo_));
        http_->Rota("/antigo", Resposta::Redireciona("/setup"));
        DL dl;
        Barra barra;
        QCOMPARE(dl.Download(http_->Url("/antigo").toString(), Destino(), &barra), DL_COMPLETO);
        QCOMPARE(LeTudo(Destino()), arquivo_);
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
        QTest::newRow("redireciona para outro host") << "outro-host";
        QTest::newRow("redireciona para https") << "https";
        QTest::newRow("http fora do loopback") << "fora";
        QTest::newRow("endereço vazio") << "vazio";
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
        } else if (caso == "outro-host") {
            http_->Rota("/setup", Resposta::Redireciona(
                                      QStringLiteral("http://localhost:%1/outro").arg(http_->Porta())));
            http_->Rota("/outro", Resposta::Texto(arquivo_));
        } else if (caso == "https") {
            http_->Rota("/setup", Resposta::Redireciona(
                                      QStringLiteral("https://127.0.0.1:%1/outro").arg(http_->Porta())));
        } else if (caso == "fora") {
            url = QStringLiteral("http://example.com/setup");
        } else if (caso == "vazio") {
            url = QString();
        }
        // An older file of the same name must survive a failed download untouched.
        {
            QFile velho(Destino());
            QVERIFY(velho.open(QIODevice::WriteOnly));
            velho.write("versao antiga");
        }
        DL dl;
        Barra barra;
        QCOMPARE(dl.Download(url, Destino(), &barra, "Id", 1), DL_FALHOU);
        QCOMPARE(LeTudo(Destino()), QByteArray("versao antiga"));
        QCOMPARE(NaPasta(), QStringList{"Quorvane"});
        QVERIFY(barra.Value() < 100);
        if (http_ && caso == "outro-host") QCOMPARE(http_->Pedidos("/outro"), 0);
    }

    void linhasDaResposta_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("CR LF") << QByteArray("um\r\ndois\r\ntres\r\n") << "um\r\ndois\r\ntres\r\n";
        QTest::newRow("sem quebra final") << QByteArray("um\r\ndois") << "um\r\ndois\r\n";
        QTest::newRow("LF sozinho fica na linha") << QByteArray("um\ndois\n") << "um\ndois\n\r\n";
        QTest::newRow("CR sozinho quebra") << QByteArray("um\rdois") << "um\r\ndois\r\n";
        QTest::newRow("linha vazia no meio") << QByteArray("a\r\n\r\nb") << "a\r\n\r\nb\r\n";
        QTest::newRow("vazio") << QByteArray() << "";
        QTest::newRow("UTF-8") << QByteArray("vers\xc3\xa3o") << "versão\r\n";
        QTest::newRow("Latin-1") << QByteArray("vers\xe3o") << "versão\r\n";
    }

    void linhasDaResposta() {
        QFETCH(QByteArray, corpo);
        QFETCH(QString, texto);
        http_->Rota("/update.php", Resposta::Texto(corpo));
        DL dl;
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString()), texto);
        // The reply's file in the temporary folder is gone once read.
        QCOMPARE(NaPasta(), QStringList());
    }

    void conteudoQueNaoCompletaEhVazio_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("404") << "404";
        QTest::newRow("grande demais") << "grande";
        QTest::newRow("parado") << "trava";
    }

    void conteudoQueNaoCompletaEhVazio() {
        QFETCH(QString, caso);
        if (caso == "grande") http_->Rota("/update.php", Resposta::Texto(QByteArray(DL::LIMITE_CONTEUDO + 1, 'x')));
        if (caso == "trava") {
            http_->Rota("/update.php", Resposta::Parada("!*!x!*!9.9.9!*!"));
        }
        DL dl;
        QCOMPARE(dl.GetConteudo(http_->Url("/update.php").toString(), "Id", 1), QString());
        QCOMPARE(dl.iStatus(), DL_FALHOU);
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
