#include "shell/frm_splash.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "controls/centraliza.h"
#include "controls/controles.h"
#include "controls/fundo.h"
#include "game/servicos.h"
#include "platform/fonts.h"

namespace {
constexpr int kDuracaoMs = 2000;
// Should the window system never draw the splash (an unmapped screen), it
// still goes away after its two seconds.
constexpr int kEsperaPinturaMs = 1000;
}  // namespace

QString TextoVersao(const Versao& v, bool comRevisao) {
    QString texto = QStringLiteral("v ") + QString::number(v.major) + u'.' + QString::number(v.minor);
    if (comRevisao || v.revision > 0) texto += u'.' + QString::number(v.revision);
    return texto;
}

void PintaFundoDoTitulo(QWidget* janela) {
    QPainter p(janela);
    PintaFundo(p, *janela, QStringLiteral("splash"));
}

Rotulo* RotuloVersao(QWidget* janela, double left, double top) {
    // Arial, which the table uses too: the splash then needs no font registered
    // beyond the system's, and draws the sooner.
    auto* r = new Rotulo(janela, QString(), 8.25, QColor(128, 128, 128), Qt::AlignLeft);
    r->setFont(FonteVB(QStringLiteral("Arial"), 8.25));
    r->Move(left, top);
    r->SetAutoSize(true);
    return r;
}

FrmSplash::FrmSplash(Relogio& relogio, QWidget* pai)
    : QDialog(pai, Qt::SplashScreen | Qt::FramelessWindowHint), relogio_(relogio) {
    setObjectName(QStringLiteral("FrmSplash"));
    setWindowTitle(QStringLiteral("Quorvane - Abertura"));
    setModal(true);
    setFixedSize(500, 160);
    Label3 = RotuloVersao(this, 6570, 1455);
    Form_Load();
}

void FrmSplash::Form_Load() {
    Label3->SetCaption(TextoVersao(VersaoPrograma(), false));
    CentralizaForm(*this);
}

void FrmSplash::Form_Activate() {
    if (ativado_) return;
    ativado_ = true;
    relogio_.Bombeia();
    int resta = kDuracaoMs;
    if (Enquanto) {
        QElapsedTimer t;
        t.start();
        Enquanto();
        resta = std::max<qint64>(0, kDuracaoMs - t.elapsed());
    }
    relogio_.Pausa(resta);
    descarregando_ = true;
    done(QDialog::Accepted);
}

void FrmSplash::paintEvent(QPaintEvent*) {
    PintaFundoDoTitulo(this);
    if (!ativado_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void FrmSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    QTimer::singleShot(kEsperaPinturaMs, this, [this] { Form_Activate(); });
}

// The splash stays its two seconds whatever the user does.
void FrmSplash::closeEvent(QCloseEvent* e) {
    if (descarregando_)
        QDialog::closeEvent(e);
    else
        e->ignore();
}

void FrmSplash::reject() {
    if (descarregando_) QDialog::reject();
}
