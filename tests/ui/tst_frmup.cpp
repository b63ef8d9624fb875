// The update window: its face, the download into the documents folder with
// the bar, the failures that close it, and the start of a complete installer.
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QtTest>

#include "support/tinta.h"
#include "support/update_ambiente.h"
#include "update/frmup.h"
#include "update/progressbarxp.h"

using Resposta = HttpFixture::Resposta;
using Modo = HttpFixture::Modo;

namespace {

QByteArray LeTudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

const QString kFalhou = "Não foi possivel fazer o download da atualização";
const QString kFechando = "O Quorvane será fechado para que a atualização seja feita";

}  // namespace

class TstFrmUp : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteDeAtualizacao> amb_;
    QByteArray instalador_;

    QString Destino() const { return amb_->Documentos() + "Quorvane"; }

    // An older installer of the same name, left by an earlier update.
    void GravaVelho() {
        QFile velho(Destino());
        QVERIFY(velho.open(QIODevice::WriteOnly));
        velho.write("velho");
    }

    // Opens the window as the about window does and waits for it to close.
    void Abre() {
        UpdateLink = amb_->Url("/setup");
        FrmUp up;
        up.exec();
        QVERIFY(!up.isVisible());
    }

private slots:
    void init() {
        amb_ = std::make_unique<AmbienteDeAtualizacao>();
        QVERIFY(amb_->http->Escutando());
        instalador_ = QByteArray("#!/bin/sh\n") + QByteArray(300000, 'x');
    }
    void cleanup() { amb_.reset(); }

    void rostoDaJanela() {
        FrmUp up;
        QCOMPARE(up.windowTitle(), QString(" Olvenda Update"));
        QCOMPARE(up.Label1->text(), QString("Olvenda - Update do Quorvane"));
        QCOMPARE(up.Label2->text(), QString("Fazendo o download da versão mais recente..."));
        QCOMPARE(up.ProgressBarXP1->geometry(), QRect(9, 49, 289, 13));
        QCOMPARE(up.ProgressBarXP1->Color(), CorXP(0x00C56A31));
        QCOMPARE(up.ProgressBarXP1->Scrolling(), 0);
        QCOMPARE(up.ProgressBarXP1->Value(), 0);
        QVERIFY(!(up.windowFlags() & Qt::WindowCloseButtonHint));
    }

    void tituloEmNegrito() {
        // The same words in the title's font and in the line below it: bold
        // letters leave clearly more ink, in the same family.
        FrmUp up;
        const QString texto = up.Label1->text();
        QCOMPARE(QFontInfo(up.Label1->font()).family(), QFontInfo(up.Label2->font()).family());
        QVERIFY(TintaDoTexto(up.Label1->font(), texto) > 1.3 * TintaDoTexto(up.Label2->font(), texto));
    }

    void caminhoDoInstalador() {
        QCOMPARE(FrmUp::CaminhoDoInstalador(), Destino());
        DefineTituloAplicacao("Quorvane Deluxe ");
        QCOMPARE(FrmUp::CaminhoDoInstalador(), amb_->Documentos() + "QuorvaneDeluxe");
    }

    void completoIniciaEEncerra() {
        amb_->http->Rota("/setup", Resposta::Texto(instalador_));
        // An older installer of the same name is replaced, never started.
        GravaVelho();
        int valorNoInicio = -1;
        amb_->executados.clear();
        AcoesDaAtualizacao().executaPrograma = [&](const QString& p) {
            amb_->executados << p;
            valorNoInicio = LeTudo(p) == instalador_ ? 1 : 0;
            return true;
        };
        UpdateLink = amb_->Url("/setup");
        FrmUp up;
        up.exec();
        QCOMPARE(amb_->mensagens, QStringList{kFechando});
        QCOMPARE(amb_->executados, QStringList{Destino()});
        QCOMPARE(valorNoInicio, 1);
        QCOMPARE(amb_->encerramentos, QList<int>{1});
        QVERIFY(QFileInfo(Destino()).permissions() & QFileDevice::ExeOwner);
        QCOMPARE(up.ProgressBarXP1->Value(), 100);
        QCOMPARE(QDir(amb_->Documentos()).entryList(QDir::Files | QDir::Hidden), QStringList{"Quorvane"});
    }

    void falhaAvisaEFecha_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("404") << "404";
        QTest::newRow("corte no meio") << "corte";
        QTest::newRow("parado 30 s") << "parado";
        QTest::newRow("300 sem Location, gotejando") << "300";
        // A byte every 5 s would take 58 days; under 1 KiB in 30 s is a stall.
        QTest::newRow("menos de 1 KiB em 30 s") << "lento";
        QTest::newRow("dois tamanhos") << "dois tamanhos";
        QTest::newRow("seis redirecionamentos") << "seis redirecionamentos";
        QTest::newRow("endereco fora do site") << "fora";
        QTest::newRow("endereco em outro host") << "url-outro-host";
        QTest::newRow("endereco vazio") << "vazio";
        // To libcurl a 200 of HTTP/1.0: not a redirect to follow.
        QTest::newRow("HTTP/x 302 para o instalador") << "HTTP/x 302";
        // Whole or not, a file whose length the server did not announce is not taken.
        for (const auto& [nome, resposta] : HttpFixture::Incompletas({}, 0, {})) QTest::newRow(qPrintable(nome)) << nome;
    }

    void falhaAvisaEFecha() {
        QFETCH(QString, caso);
        Resposta r = Resposta::Texto(instalador_);
        if (caso == "corte") r.modo = Modo::CortaNoMeio;
        if (caso == "parado") r = Resposta::Parada(instalador_);
        if (caso == "300") {
            // A few bytes every 100 ms for 20 s: each gap is well inside the
            // 30 s idle time-out (1.2 s here).
            r = Resposta::EmPedacos(instalador_.left(2000), 10, 100);
            r.status = 300;
        }
        if (caso == "lento") {
            // 30 bytes every 3 s (120 ms here): each well inside the idle time-out.
            r = Resposta::EmPedacos(QByteArray(1000000, 'x'), 30, 120);
        }
        if (caso == "dois tamanhos")
            r.cabecalhos.append({QByteArray("Content-Length"), QByteArray::number(instalador_.size() / 2)});
        if (caso == "HTTP/x 302") {
            r = Resposta::Redireciona("/outro");
            r.linhaDeStatus = "HTTP/x 302";
        }
        if (caso == "seis redirecionamentos")
            for (int i = 1; i <= 6; ++i)
                amb_->http->Rota(QStringLiteral("/r%1").arg(i),
                                 Resposta::Redireciona(i < 6 ? QStringLiteral("/r%1").arg(i + 1) : "/setup"));
        for (const auto& [nome, resposta] :
             HttpFixture::Incompletas(instalador_, DL::LIMITE_DOWNLOAD, amb_->http->UrlOutroHost("/outro")))
            if (nome == caso) r = resposta;
        if (caso != "404") amb_->http->Rota("/setup", r);
        amb_->http->Rota("/outro", Resposta::Texto(instalador_));
        GravaVelho();
        UpdateLink = caso == "fora"             ? QString("https://outro.example/setup")
                     : caso == "url-outro-host" ? amb_->http->UrlOutroHost("/outro").toString()
                     : caso == "vazio"          ? QString()
                     : caso == "seis redirecionamentos" ? amb_->Url("/r1")
                                                : amb_->Url("/setup");
        FrmUp up;
        QElapsedTimer relogio;
        relogio.start();
        up.exec();
        QCOMPARE(amb_->mensagens, QStringList{kFalhou});
        QVERIFY2(relogio.elapsed() < 10000, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY(amb_->executados.isEmpty());
        QVERIFY(amb_->encerramentos.isEmpty());
        QCOMPARE(LeTudo(Destino()), QByteArray("velho"));
        QVERIFY(!(QFileInfo(Destino()).permissions() & QFileDevice::ExeOwner));
        QCOMPARE(QDir(amb_->Documentos()).entryList(QDir::Files | QDir::Hidden), QStringList{"Quorvane"});
        QCOMPARE(amb_->http->Pedidos("/outro"), 0);
    }

    void destinoQueNaoSePodeGravarFalha() {
        // A folder where the installer should go: the finished file cannot be moved there.
        amb_->http->Rota("/setup", Resposta::Texto(instalador_));
        QVERIFY(QDir(amb_->Documentos()).mkdir("Quorvane"));
        Abre();
        QCOMPARE(amb_->mensagens, QStringList{kFalhou});
        QVERIFY(amb_->executados.isEmpty());
        QVERIFY(QFileInfo(Destino()).isDir());
        QCOMPARE(QDir(amb_->Documentos()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void naoFechaEBaixaUmaVezSo() {
        amb_->http->Rota("/setup", Resposta::EmPedacos(instalador_, 60000, 60));
        UpdateLink = amb_->Url("/setup");
        FrmUp up;
        QTimer::singleShot(100, &up, [&] {
            up.close();
            QTest::keyClick(&up, Qt::Key_Escape);
            QVERIFY(up.isVisible());
            QCoreApplication::sendEvent(&up, new QEvent(QEvent::WindowActivate));
            up.Form_Activate();
        });
        up.exec();
        QCOMPARE(amb_->http->Pedidos("/setup"), 1);
        QCOMPARE(amb_->executados, QStringList{Destino()});
        QCOMPARE(LeTudo(Destino()), instalador_);
    }
};

QTEST_MAIN(TstFrmUp)
#include "tst_frmup.moc"
