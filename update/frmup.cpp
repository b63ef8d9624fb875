/*
 * Builds the update window; its work starts from the first Show or WindowActivate event.
 * Form_Activate downloads UpdateLink into CaminhoDoInstalador while driving the progress bar,
 * makes the file executable for its owner, runs it and asks the program to end. Any failure shows
 * a message and closes the window through Descarrega. That is the only way out, because reject and
 * closeEvent refuse to close until Descarrega has set descarregando_.
 */
#include "update/frmup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "game/textos.h"
#include "platform/app_info.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/nao_minimiza.h"
#include "update/acoes_externas.h"
#include "update/dl.h"
#include "update/fonte_tahoma.h"
#include "update/pastas.h"
#include "update/progressbarxp.h"
#include "update/servidor.h"
#include "update/update_link.h"

FrmUp::FrmUp(QWidget* dono) : QDialog(dono) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(307, 71);  // 4605 x 1065 twips
    NaoFicaMinimizada(*this);
    setWindowTitle(QStringLiteral(" Olvenda Update"));

    Label1 = new QLabel(this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(Tahoma(true));
    Label1->setGeometry(11, 8, 316, 17);

    Label2 = new QLabel(QStringLiteral("Fazendo o download da versão mais recente..."), this);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setFont(Tahoma());
    Label2->setGeometry(11, 27, 266, 17);

    ProgressBarXP1 = new ProgressBarXP(this);
    ProgressBarXP1->setGeometry(9, 49, 289, 13);
    ProgressBarXP1->UserControl_ReadProperties(PropertyBag{
        {QStringLiteral("font"), FonteVB(QStringLiteral("MS Sans Serif"), 8.25)},
        {QStringLiteral("brushstyle"), 0},
        {QStringLiteral("color"), qlonglong(0x00C56A31)},
    });

    DL1 = new DL(this);
    DL1->move(270, 9);

    Form_Load();
}

void FrmUp::Form_Load() { Label1->setText(QStringLiteral("Olvenda - Update do ") + TituloAplicacao()); }

QString FrmUp::CaminhoDoInstalador() {
    // Example: a title of "Meu Jogo" gives the documents folder, which already ends with a
    // separator, followed by "MeuJogo".
    return PastaDocumentos() + QString::fromStdString(SubstituiTexto(TituloAplicacao().toStdString(), " ", ""));
}

bool FrmUp::event(QEvent* e) {
    // The first time the window shows or is activated it starts its work, once
    // the event that showed it has been handled.
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &FrmUp::Form_Activate);
    return QDialog::event(e);
}

void FrmUp::Form_Activate() {
    if (iniciado_) return;
    iniciado_ = true;
    // Lets the window paint itself before Download blocks in its own event loop.
    QCoreApplication::processEvents();

    const QString caminho = CaminhoDoInstalador();
    // The wait gives up after 30 seconds without progress; while bytes arrive, the bar's "Value"
    // property receives the percent done.
    const int resultado = DL1->Download(UpdateLink, caminho, ProgressBarXP1, QStringLiteral("Id"), 30);
    if (resultado != DL_COMPLETO) {
        MostraMensagem(QStringLiteral("Não foi possivel fazer o download da atualização"), this);
        Descarrega();
        return;
    }
    // Download reports complete only after the file has been moved into place; even so, a regular
    // file must stand at the path before it is run.
    if (!QFileInfo(caminho).isFile()) {
        MostraMensagem(QStringLiteral("Não foi possivel localizar o arquivo de instalação\r\r"
                                      "Tente novamente mais tarde ou faça o download no site ") +
                           HostDoFabricante(),
                       this);
        Descarrega();
        return;
    }
    // Complete and in place: only now may it run.
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::ExeOwner);
    MostraMensagem(QStringLiteral("O ") + TituloAplicacao() +
                       QStringLiteral(" será fechado para que a atualização seja feita"),
                   this);
    AcoesDaAtualizacao().executaPrograma(caminho);
    AcoesDaAtualizacao().encerraPrograma(1);
    Descarrega();  // only a test's stand-in for the exit comes back here
}

// The flag is set first so that the close done starts gets through reject and closeEvent.
void FrmUp::Descarrega() {
    descarregando_ = true;
    done(QDialog::Rejected);
}

void FrmUp::reject() {
    // Escape and any other reject do nothing until Descarrega allows them.
    if (descarregando_) QDialog::reject();
}

void FrmUp::closeEvent(QCloseEvent* e) {
    if (!descarregando_) e->ignore();
}
