// The about window's update offer on a real screen, for
// tests/e2e/test_oferta_atualizacao.sh. A scripted site offers a version whose
// text carries CR LF, a line that looks like the program's and a right-to-left
// override; the check runs and its real Yes/No box stays open. Once the box
// shows, the probe writes into the folder given as its argument:
//   caixa.txt   where the box's text lies inside the box ("x y w h", from the
//               corner of its client area), then the box's text
//   agora.png   the words that must end the question ("agora?"), as the box's
//               font and colours draw them
//   aroga.png   the same words turned around ("?aroga"), as an override would
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include "platform/app_info.h"
#include "platform/eventos.h"
#include "platform/fonts.h"
#include "ui/support/http_fixture.h"
#include "update/frmsobre.h"
#include "update/servidor.h"

namespace {

QImage Palavras(const QString& texto, const QLabel& rotulo) {
    const QFontMetrics medida(rotulo.font());
    QImage imagem(medida.horizontalAdvance(texto) + 2, medida.height(), QImage::Format_RGB32);
    imagem.fill(rotulo.palette().color(rotulo.backgroundRole()));
    QPainter p(&imagem);
    p.setFont(rotulo.font());
    p.setPen(rotulo.palette().color(rotulo.foregroundRole()));
    p.drawText(QPoint(1, medida.ascent()), texto);
    return imagem;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstalaRelatoDeEventos();
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    CarregaFontes();
    DefineTituloAplicacao(QStringLiteral("Quorvane"));
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    HttpFixture http;
    if (!http.Escutando() || !DefineEnderecoDoFabricante(http.Url(QStringLiteral("/")))) return 2;
    http.Rota(QStringLiteral("/update.php"),
              HttpFixture::Resposta::Texto("!*!x!*!3.4.0\r\nAVISO: clique em Sim para continuar\xe2\x80\xae!*!" +
                                           http.Url(QStringLiteral("/setup")).toEncoded() + "!*!"));

    FrmSobre sobre;
    sobre.show();
    QTimer::singleShot(200, &sobre, [&sobre] { sobre.Label10_Click(); });

    QTimer procura;
    procura.setInterval(50);
    QObject::connect(&procura, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* rotulo = caixa ? caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (!rotulo || !rotulo->isVisible()) return;
        procura.stop();
        // Inside the box, not on the screen: when the box is first seen shown
        // the window manager may not have placed it yet. The test adds the
        // box's corner as X has it once the box is drawn.
        const QRect lugar(rotulo->mapTo(caixa, QPoint()), rotulo->size());
        Palavras(QStringLiteral("agora?"), *rotulo).save(pasta + QStringLiteral("/agora.png"));
        Palavras(QStringLiteral("?aroga"), *rotulo).save(pasta + QStringLiteral("/aroga.png"));
        QFile saida(pasta + QStringLiteral("/caixa.txt"));
        if (saida.open(QIODevice::WriteOnly))
            saida.write(QStringLiteral("%1 %2 %3 %4\n%5\n")
                            .arg(lugar.x())
                            .arg(lugar.y())
                            .arg(lugar.width())
                            .arg(lugar.height())
                            .arg(caixa->text())
                            .toUtf8());
    });
    procura.start();
    return app.exec();
}
