/*
 * Builds the end-of-game window over the "fimdejogo" background: the winner line, four ranking
 * rows of name, score and score shadow, and "OK" with its shadow. Positions are in the units Move
 * and Resize take. The banner's picture box drags the window while the left button is held, and
 * either OK label accepts. Callers set the captions after construction and then exec it.
 */
#include "shell/frm_fim_de_jogo.h"

#include <QGuiApplication>
#include <QPainter>

#include "controls/centraliza.h"
#include "controls/controles.h"
#include "controls/fundo.h"
#include "controls/twips.h"
#include "platform/nao_minimiza.h"
#include "platform/window_drag.h"
#include "resources/arte.h"

namespace {
const QColor kTexto(224, 224, 224);
const QColor kSombra(64, 64, 64);
// Row tops for names and scores. The shadows sit 30 units lower and, at left 2115 against 2100, 15
// units to the right.
constexpr double kTopos[4] = {1440, 1815, 2175, 2550};
constexpr double kToposSombra[4] = {1470, 1845, 2205, 2580};

Rotulo* NovoRotulo(QWidget* pai, const QString& texto, double left, double top, double pontos, const QColor& cor) {
    auto* r = new Rotulo(pai, texto, pontos, cor, Qt::AlignLeft);
    r->Move(left, top);
    r->SetAutoSize(true);
    return r;
}
}  // namespace

FrmFimdeJogo::FrmFimdeJogo(QWidget* pai) : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmFimdeJogo"));
    setWindowTitle(QStringLiteral("Quorvane - Fim de jogo"));
    setModal(true);
    setFixedSize(384, 256);
    NaoFicaMinimizada(*this);

    Image3 = new CaixaFigura(this);
    Image3->SetAjustaAFigura(false);
    Image3->Move(0, 0);
    Image3->Resize(5715, 765);
    Image3->setMouseTracking(true);
    // A move drags the window only when the button state passed in is 1.
    Image3->MouseMove = [this](int b, int s, double x, double y) { Image3_MouseMove(b, s, x, y); };
    // The move follows the mouse only while the button is down, so it starts on the press.
    Image3->MouseDown = [this](int, int s, double x, double y) {
        // The press reads which buttons are down at that moment, because the picture box's own
        // button argument is ignored.
        Image3_MouseMove(BotoesVB(QGuiApplication::mouseButtons()), s, x, y);
    };

    Label2 = NovoRotulo(this, QStringLiteral("O vencedor foi "), 495, 915, 14.25, kTexto);
    QFont sublinhada = Label2->font();
    sublinhada.setUnderline(true);
    Label2->setFont(sublinhada);
    Label2->SetCaption(Label2->Caption());   // sized again in its underlined font

    const QString barra = QStringLiteral("|");
    for (int k = 0; k < 4; ++k) {
        Label1[k] = new Rotulo(this, barra, 12, kTexto, Qt::AlignLeft);
        Label1[k]->Move(510, kTopos[k]);
        // The first name row is 30 units narrower than the other three.
        Label1[k]->Resize(k == 0 ? 1245 : 1275, 345);
        // Each shadow first, so that its score lies above it.
        Label3[k] = NovoRotulo(this, barra, 2115, kToposSombra[k], 12, kSombra);
        Label4[k] = NovoRotulo(this, barra, 2100, kTopos[k], 12, kTexto);
    }
    // The black shadow is created before the light "OK" so the text lies above it, 30 units left
    // and 45 up from the shadow.
    Lbcaption[3] = NovoRotulo(this, QStringLiteral("OK"), 4560, 3435, 11.25, Qt::black);
    Lbcaption[2] = NovoRotulo(this, QStringLiteral("OK"), 4530, 3390, 11.25, kTexto);
    for (int i : {2, 3}) Lbcaption[i]->Click = [this, i] { Lbcaption_Click(i); };
    Form_Load();
}

void FrmFimdeJogo::Form_Load() {
    CentralizaForm(*this);
    Lbcaption[2]->setCursor(CursorMao());
}

void FrmFimdeJogo::Image3_MouseMove(int Button, int, double, double) {
    // Button 1 is the left button; every other state leaves the window where it is.
    if (Button == 1) ArrastaJanela(this);
}

// The index is ignored, so clicking the text or its shadow closes the window alike.
void FrmFimdeJogo::Lbcaption_Click(int) { accept(); }

void FrmFimdeJogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PintaFundo(p, *this, QStringLiteral("fimdejogo"));
}
