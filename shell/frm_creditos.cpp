/*
 * A frameless modal credits window of 500 by 160 pixels, painted with the title background. The
 * constructor wires the timer and then runs Form_Load, which centres the window, shows the version
 * with its revision and starts the five-second timer. Either the timer's first timeout or a left
 * click released inside the window accepts it.
 */
#include "shell/frm_creditos.h"

#include <QMouseEvent>

#include "controls/centraliza.h"
#include "controls/controles.h"
#include "platform/app_info.h"
#include "platform/nao_minimiza.h"
#include "shell/frm_splash.h"

FrmCreditos::FrmCreditos(QWidget* pai) : QDialog(pai, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmCreditos"));
    setWindowTitle(QStringLiteral("Quorvane - Créditos"));
    setModal(true);
    setFixedSize(500, 160);
    NaoFicaMinimizada(*this);
    Label3 = RotuloVersao(this, 6540, 1440);
    Timer1.setInterval(5000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Form_Load();
}

void FrmCreditos::Form_Load() {
    CentralizaForm(*this);
    Label3->SetCaption(TextoVersao(VersaoPrograma(), true));
    Timer1.start();
}

void FrmCreditos::Form_Click() { accept(); }

// The splash it follows has long closed by then; only the credits go.
void FrmCreditos::Timer1_Timer() {
    // The timer repeats, so it is stopped here to keep a later timeout from calling accept again.
    Timer1.stop();
    accept();
}

void FrmCreditos::paintEvent(QPaintEvent*) { PintaFundoDoTitulo(this); }

void FrmCreditos::mouseReleaseEvent(QMouseEvent* e) {
    // Only a left-button release inside the window counts, so pressing and then releasing outside
    // does not close it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Form_Click();
}
