// The game's windows that the player must answer and that a whole game cannot
// reach in a test (the end-of-game window, the about and update windows) or
// that this test wants at once (a message box), each opened modally over a
// stand-in for the table, for tests/e2e/test_minimizar.sh, which reads what it
// does from its event lines (QT_LOGGING_RULES="quorvane.eventos.debug=true").
//
//   e2e_janelas_probe caixa|fimdejogo|sobre|up <folder>
//
// The stand-in is a borderless 800 x 600 window titled "mesa_probe", as the
// table is. The probe tells "aberta" when it opens the window and "fechada"
// when the window has closed, then keeps the stand-in up until it is ended.
// "up" downloads an installer from a site of its own on 127.0.0.1: the first
// half at once, the rest only once the file <folder>/libera exists, so that the
// test decides when the download ends. Starting the installer and ending the
// program are stand-ins that tell "executa <file>" and "encerra <status>".
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include "platform/app_info.h"
#include "platform/eventos.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "shell/frm_fim_de_jogo.h"
#include "update/acoes_externas.h"
#include "update/frmsobre.h"
#include "update/frmup.h"
#include "update/servidor.h"
#include "update/update_link.h"

namespace {

// Among the program's event lines, which the test reads.
void Diz(const QString& linha) { RelataEvento(linha); }

// The installer's site: a reply of known length whose second half waits for
// the test's word.
class Instalador : public QObject {
public:
    Instalador(const QString& libera) : libera_(libera) {
        servidor_.listen(QHostAddress::LocalHost);
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Le(s); });
            }
        });
    }
    QUrl Url(const QString& caminho) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(caminho));
    }

private:
    void Le(QTcpSocket* s) {
        recebido_ += s->readAll();
        if (!recebido_.contains("\r\n\r\n")) return;
        recebido_.clear();
        const QByteArray corpo(256 * 1024, 'x');
        s->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                 "\r\n\r\n" + corpo.left(corpo.size() / 2));
        auto* espera = new QTimer(s);
        connect(espera, &QTimer::timeout, s, [this, s, espera, resto = corpo.mid(corpo.size() / 2)] {
            if (!QFile::exists(libera_)) return;
            espera->stop();
            s->write(resto);
            s->disconnectFromHost();
        });
        espera->start(50);
    }

    QTcpServer servidor_;
    QByteArray recebido_;
    QString libera_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    InstalaRelatoDeEventos();
    CarregaFontes();
    DefineTituloAplicacao(QStringLiteral("Quorvane"));
    const QString qual = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString pasta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();

    QWidget mesa(nullptr, Qt::FramelessWindowHint);
    mesa.setWindowTitle(QStringLiteral("mesa_probe"));
    mesa.setStyleSheet(QStringLiteral("background: #2f6b3a"));
    mesa.setGeometry(112, 84, 800, 600);
    mesa.show();

    Instalador instalador(pasta + QStringLiteral("/libera"));
    AcoesDaAtualizacao().executaPrograma = [](const QString& arquivo) {
        Diz(QStringLiteral("executa ") + arquivo);
        return true;
    };
    AcoesDaAtualizacao().encerraPrograma = [](int status) { Diz(QStringLiteral("encerra %1").arg(status)); };

    QTimer::singleShot(0, &mesa, [&] {
        Diz(QStringLiteral("aberta"));
        if (qual == QLatin1String("caixa")) {
            MostraMensagem(QStringLiteral("Tavio bateu.\r\rVai ganhar 1 pts"), &mesa);
        } else if (qual == QLatin1String("fimdejogo")) {
            FrmFimdeJogo fim(&mesa);
            fim.exec();
        } else if (qual == QLatin1String("sobre")) {
            FrmSobre sobre(&mesa);
            sobre.exec();
        } else if (qual == QLatin1String("up")) {
            if (!DefineEnderecoDoFabricante(instalador.Url(QStringLiteral("/")))) {
                QApplication::exit(2);
                return;
            }
            UpdateLink = instalador.Url(QStringLiteral("/setup")).toString();
            FrmUp atualizacao(&mesa);
            atualizacao.exec();
        } else {
            Diz(QStringLiteral("no window named ") + qual);
            QApplication::exit(1);
            return;
        }
        Diz(QStringLiteral("fechada"));
    });
    return app.exec();
}
