// The paint of the table's name labels holding a 300 KB name, against an
// ordinary name: the median time of one paint of the label, over RUNS paints,
// on the offscreen platform (the drawing is the toolkit's own raster drawing,
// as on a real screen).
//
//   bench_rotulo_nome [runs, default 50]
//
// The long names are words ("Bartolomeu Souza " again and again) or a single
// word with no blank; the seats are the left-aligned one (1) and the
// right-aligned one (3), both of a fixed size that breaks lines, and the
// human's (0), which grows to its text and breaks none.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/jogo.h"
#include "platform/fonts.h"
#include "platform/toolkit_env.h"
#include "table/form1.h"

namespace {

constexpr qsizetype kTamanhoLongo = 300 * 1024;

QString Repete(const QString& pedaco) {
    QString texto;
    texto.reserve(kTamanhoLongo + pedaco.size());
    while (texto.size() < kTamanhoLongo) texto += pedaco;
    texto.truncate(kTamanhoLongo);
    return texto.trimmed();
}

// Milliseconds of one paint of what shows of the label in the table window,
// the median over `vezes` paints. The human's label grows to its text and runs
// out of the window with a long name; a paint on screen covers only what shows.
double MedianaDaPintura(Rotulo* rotulo, int vezes) {
    const QRect janela(rotulo->mapFromParent(QPoint(0, 0)), rotulo->parentWidget()->size());
    const QRect mostrada = rotulo->rect() & janela;
    QImage imagem(mostrada.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        imagem.fill(Qt::transparent);
        QElapsedTimer relogio;
        relogio.start();
        rotulo->render(&imagem, QPoint(), QRegion(mostrada), QWidget::RenderFlags());
        ms.push_back(relogio.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparaToolkit();
    QApplication app(argc, argv);
    CarregaFontes();
    const int vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    Jogo j;
    Form1 mesa(j);
    struct Nome {
        const char* descricao;
        QString texto;
    };
    const Nome nomes[] = {
        {"ordinary name", QStringLiteral("Bartolomeu")},
        {"300 KB name of words", Repete(QStringLiteral("Bartolomeu Souza "))},
        {"300 KB name of one word", Repete(QStringLiteral("Bartolomeu"))},
    };
    for (int lugar : {1, 3, 0}) {
        Rotulo* rotulo = mesa.LbPlayer[lugar];
        for (const Nome& nome : nomes) {
            rotulo->SetCaption(nome.texto);
            std::printf("seat %d (%s), %-24s %9.3f ms a paint\n", lugar,
                        lugar == 0 ? "grows to its text" : lugar == 1 ? "left-aligned" : "right-aligned",
                        nome.descricao, MedianaDaPintura(rotulo, vezes));
        }
    }
    return 0;
}
