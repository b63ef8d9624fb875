/*
 * Builds the about window by hand at fixed pixel positions; Form_Load then fills in the title and
 * version line, sets the hand cursors and hides the support and update links for one distributor.
 * The licence text lies below the designed height and shows only when Label9 grows the window.
 * Label10 runs a blocking check through the hidden DL control, whose wait handles events. done and
 * Label10_Click share two flags, so closing the window mid-check cancels the read under the key
 * "Id" and its outcome is dropped. When a newer version is offered and accepted, UpdateLink is set
 * and FrmUp opens.
 */
#include "update/frmsobre.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "controls/rotulo_clicavel.h"
#include "game/servicos.h"
#include "platform/app_info.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/nao_minimiza.h"
#include "resources/arte.h"
#include "shell/registro.h"
#include "update/acoes_externas.h"
#include "update/contrato.h"
#include "update/dl.h"
#include "update/fonte_tahoma.h"
#include "update/frmup.h"
#include "update/update_link.h"
#include "update/verificacao.h"

namespace {

constexpr int LARGURA = 430;  // 6450 twips

// Labels are plain text, so any text that looks like markup shows exactly as written.
QLabel* Rotulo(QWidget* pai, const QRect& lugar, const QString& texto, bool negrito = false) {
    auto* r = new QLabel(pai);
    r->setTextFormat(Qt::PlainText);
    r->setFont(Tahoma(negrito));
    r->setGeometry(lugar);
    r->setText(texto);
    return r;
}

// A clickable label drawn as a link: it is underlined, and its fixed text colour is set through
// the palette's WindowText role, not the style's link colour.
RotuloClicavel* Link(QWidget* pai, const QRect& lugar, const QString& texto) {
    auto* r = new RotuloClicavel(pai);
    QFont f = Tahoma();
    f.setUnderline(true);
    r->setFont(f);
    QPalette paleta = r->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
    r->setPalette(paleta);
    r->setGeometry(lugar);
    r->setText(texto);
    return r;
}

}  // namespace

FrmSobre::FrmSobre(QWidget* dono) : QDialog(dono) {
    // A tool window with only a title and a close button; Qt::CustomizeWindowHint is what drops
    // the other title-bar buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(LARGURA, ALTURA_CURTA);
    NaoFicaMinimizada(*this);

    Image1 = new QLabel(this);
    Image1->setGeometry(12, 9, 74, 145);
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(1);
    Image1->setScaledContents(true);
    Image1->setPixmap(Figura(QStringLiteral("sobre")));

    // Label1 starts empty; Form_Load gives it the title and version line.
    Label1 = Rotulo(this, {104, 11, 316, 17}, QString(), true);
    Label2 = Rotulo(this, {104, 26, 149, 17}, QStringLiteral("Para  Windows 98 ou Superior"));
    Label6 = Rotulo(this, {104, 48, 262, 17}, QStringLiteral("© Olvenda. Todos os direitos reservados."));

    Line1 = new QFrame(this);
    Line1->setGeometry(104, 129, 320, 1);
    Line1->setAutoFillBackground(true);
    QPalette linha = Line1->palette();
    linha.setColor(QPalette::Window, Qt::black);
    Line1->setPalette(linha);

    Label9 = Link(this, {186, 135, 99, 17}, QStringLiteral("Contrato de licença"));
    Label7 = Link(this, {289, 135, 79, 17}, QStringLiteral("Suporte técnico"));
    Label10 = Link(this, {376, 135, 46, 17}, QStringLiteral("Atualizar"));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setFont(Tahoma());
    Command1->setGeometry(347, 157, 73, 24);
    Command1->setDefault(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setFont(Tahoma());
    // The agreement box starts at y 190, just below ALTURA_CURTA (189), so it stays hidden until
    // Label9_Click grows the window to ALTURA_COM_CONTRATO (393), which fits all 199 of its pixels
    // (190 + 199 = 389).
    Text1->setGeometry(3, 190, 424, 199);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setPlainText(TextoDoContrato());

    // DL hides itself and keeps a fixed 33-pixel square, so this position has no visible effect;
    // the control serves GetUpdate.
    DL1 = new DL(this);
    DL1->move(375, 80);

    connect(Command1, &QPushButton::clicked, this, &FrmSobre::Command1_Click);
    connect(Label7, &RotuloClicavel::Click, this, &FrmSobre::Label7_Click);
    connect(Label9, &RotuloClicavel::Click, this, &FrmSobre::Label9_Click);
    connect(Label10, &RotuloClicavel::Click, this, &FrmSobre::Label10_Click);

    Form_Load();
}

void FrmSobre::Form_Load() {
    const QString titulo = TituloAplicacao();
    setWindowTitle(QStringLiteral(" Sobre o ") + titulo);
    // Reads the machine-wide "Url" setting under the title's key; the only value that changes
    // anything here is one equal to DISTRIBUIDOR_SEM_LINKS.
    const std::string url = LeRegistro(HKEY_LOCAL_MACHINE, "Software\\Olvenda\\" + titulo.toStdString(),
                                       "Url", "ZT");
    if (url == DISTRIBUIDOR_SEM_LINKS) {
        Label7->hide();
        Label10->hide();
    }
    const QCursor mao = CursorMao();
    Label7->setCursor(mao);
    Label9->setCursor(mao);
    Label10->setCursor(mao);
    Label1->setText(LinhaDoTitulo(VersaoPrograma(), titulo));
}

void FrmSobre::Command1_Click() { accept(); }

void FrmSobre::Label7_Click() { AcoesDaAtualizacao().abreComShell(EnderecoDoSuporte().toString()); }

void FrmSobre::Label9_Click() {
    // A toggle: any height other than ALTURA_COM_CONTRATO grows the window to that height, and
    // that height shrinks it back to ALTURA_CURTA.
    setFixedSize(LARGURA, height() != ALTURA_COM_CONTRATO ? ALTURA_COM_CONTRATO : ALTURA_CURTA);
}

void FrmSobre::Label10_Click() {
    // The check pumps events while it waits: a second click meanwhile does nothing.
    if (verificando_) return;
    verificando_ = true;
    fechadoNaVerificacao_ = false;
    // OK is disabled while the check waits, so the dialog cannot be accepted from inside the wait;
    // closing from the title bar or with Escape still reaches done.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Command1->setEnabled(false);
    const QString r = GetUpdate();
    QGuiApplication::restoreOverrideCursor();
    Command1->setEnabled(true);
    verificando_ = false;
    if (fechadoNaVerificacao_) return;  // the window was closed while it waited

    // A reply whose first field is not "Link" is shown to the user as it stands.
    if (CampoDaResposta(r, 1) != QLatin1String("Link")) {
        MostraMensagem(r, this);
        return;
    }
    // Field 3 is offered beside the running version; field 4 becomes UpdateLink, which FrmUp
    // downloads as soon as it shows.
    if (!PerguntaSimNao(TextoDaOferta(VersaoPrograma(), CampoDaResposta(r, 3)), this)) return;
    UpdateLink = CampoDaResposta(r, 4);
    FrmUp atualizacao(this);
    atualizacao.exec();
}

QString FrmSobre::GetUpdate() {
    const QString titulo = TituloAplicacao();
    // By default GetConteudo uses the key "Id" and an 8-second idle time-out. It returns "" for
    // any read that did not complete, so on a cancel, a refusal or a time-out
    // ResultadoDaVerificacao receives "".
    const QString resposta = DL1->GetConteudo(EnderecoDaVerificacao(titulo).toString(QUrl::FullyEncoded));
    return ResultadoDaVerificacao(resposta, VersaoPrograma(), titulo);
}

bool FrmSobre::MaiorVersion(const QString& vLocal, const QString& vRemota) {
    return ::MaiorVersion(vLocal, vRemota);
}

void FrmSobre::done(int resultado) {
    // Closing during a check ends the check at once; its outcome is dropped.
    if (verificando_) {
        fechadoNaVerificacao_ = true;
        // The key matches GetConteudo's default, so the running wait ends as cancelled and
        // GetUpdate returns; Label10_Click then sees fechadoNaVerificacao_ and stops.
        DL1->CancelDownload(QStringLiteral("Id"));
    }
    QDialog::done(resultado);
}
