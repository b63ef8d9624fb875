#include "table/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>

#include "controls/centraliza.h"
#include "controls/twips.h"
#include "game/linha.h"
#include "game/novo_jogo.h"
#include "game/pedras.h"
#include "platform/app_info.h"
#include "platform/message_box.h"
#include "platform/program_exit.h"
#include "platform/screen.h"
#include "platform/window_drag.h"
#include "resources/arte.h"
#include "shell/registro.h"
#include "table/caminho_app.h"
#include "table/resolucao.h"

namespace {
const QColor kTextoMenu(224, 224, 224);
const QColor kPreto(0, 0, 0);
}  // namespace

Form1::Form1(Jogo& jogo, QWidget* pai, Controles quando) : QWidget(pai), j_(jogo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Quorvane"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(800, 600);
    if (quando == Controles::Agora) CriaControles();
}

void Form1::ConstroiControles() {
    if (!Picture2) CriaControles();
}

Form1::~Form1() = default;

CaixaFigura* Form1::NovaCaixa(QWidget* pai, double left, double top, double width, double height) {
    auto* c = new CaixaFigura(pai);
    c->Move(left, top);
    c->Resize(width, height);
    return c;
}

void Form1::CriaControles() {
    // The icon is needed only once the window shows, so it is decoded with the controls.
    setWindowIcon(IconePrograma());
    // The table surface lies one pixel left of the window's edge.
    Picture2 = NovaCaixa(this, -15, 0, 12000, 9000);
    Picture2->setAttribute(Qt::WA_OpaquePaintEvent);
    Picture2->MouseMove = [this](int b, int s, double x, double y) { Picture2_MouseMove(b, s, x, y); };
    QWidget* p2 = Picture2;

    // Lightweight controls first (images, then labels), so that every picture box lies above them.
    Image3 = NovaCaixa(p2, -45, -15, 10230, 900);
    Image4 = NovaCaixa(p2, 10350, 405, 375, 375);
    Image2 = NovaCaixa(p2, 10740, 375, 450, 465);
    Image1 = NovaCaixa(p2, 11175, 390, 450, 435);
    for (CaixaFigura* area : {Image1, Image2, Image3, Image4}) area->SetAjustaAFigura(false);
    Image3->setMouseTracking(true);
    Image3->MouseMove = [this](int b, int s, double x, double y) { Image3_MouseMove(b, s, x, y); };
    // The system move needs the button still down, so the drag starts on the press,
    // with the buttons then held (a right button already down blocks it).
    Image3->MouseDown = [this](int, int s, double x, double y) {
        Image3_MouseMove(BotoesVB(QGuiApplication::mouseButtons()), s, x, y);
    };
    Image1->Click = [this] { Image1_Click(); };
    Image2->Click = [this] { Image2_Click(); };
    Image4->Click = [this] { Image4_Click(); };

    ImageArea = NovaCaixa(p2, AREA_LEFT, AREA_TOP, AREA_WIDTH, AREA_HEIGHT);
    ImageArea->SetAjustaAFigura(false);
    ImageArea->hide();

    for (int i = 1; i <= 7; ++i) {
        ImgMac1[i] = NovaCaixa(p2, 105, 6135 - 495.0 * (i - 1), 870, 465);
        ImgMac2[i] = NovaCaixa(p2, 4215 + 510.0 * (i - 1), 1095, 480, 870);
        ImgMac3[i] = NovaCaixa(p2, 11070, 3255 + 495.0 * (i - 1), 870, 465);
        for (auto* img : {ImgMac1[i], ImgMac2[i], ImgMac3[i]}) img->hide();
    }
    ImgMontao[0] = NovaCaixa(p2, 3690, 2535, 540, 915);
    ImgMontao[0]->hide();

    const QString novoJogo = QStringLiteral("Novo Jogo |");
    const QString opcoes = QStringLiteral("Opções |");
    const auto centro = Qt::AlignHCenter;
    auto rotulo = [&](const QString& texto, double left, double top, double w, double h, double pontos,
                      const QColor& cor, Qt::Alignment al) {
        auto* r = new Rotulo(p2, texto, pontos, cor, al);
        r->Move(left, top);
        r->Resize(w, h);
        return r;
    };
    // Each shadow is made before its text, so the text lies above it.
    Label7 = rotulo(novoJogo, 435, 1095, 1035, 195, 8.25, kPreto, centro);
    Label2 = rotulo(novoJogo, 420, 1080, 1035, 195, 8.25, kTextoMenu, centro);
    Label6 = rotulo(opcoes, 1470, 1095, 840, 195, 8.25, kPreto, centro);
    Label1 = rotulo(opcoes, 1455, 1080, 840, 195, 8.25, kTextoMenu, centro);
    Label5 = rotulo(QStringLiteral("Ajuda"), 2355, 1095, 660, 195, 8.25, kPreto, Qt::AlignLeft);
    Label4 = rotulo(QStringLiteral("Ajuda"), 2340, 1080, 660, 195, 8.25, kTextoMenu, Qt::AlignLeft);
    Label1->Click = [this] { Label1_Click(); };
    Label2->Click = [this] { Label2_Click(); };
    Label4->Click = [this] { Label4_Click(); };

    const QString passar = QStringLiteral("Passar a vez");
    Label3[1] = rotulo(passar, 7935, 8175, 810, 480, 9, QColor(0, 0, 64), centro);
    Label3[0] = rotulo(passar, 7920, 8160, 810, 495, 9, kTextoMenu, centro);

    const QString instrucao = QStringLiteral(
        "Clique na pedra que quer jogar e arraste para a àrea verde e então solte");
    Label10 = rotulo(instrucao, 3345, 5925, 5910, 570, 11.25, QColor(0, 192, 0), centro);
    Label9 = rotulo(instrucao, 3345, 5910, 5910, 570, 11.25, kPreto, centro);

    const QString escolha = QStringLiteral("Escolha as suas peças");
    Label11 = rotulo(escolha, 1065, 7200, 9870, 285, 12, QColor(0, 128, 0), centro);
    Label8 = rotulo(escolha, 1080, 7185, 9870, 285, 12, kPreto, centro);
    for (Rotulo* r : {Label3[0], Label3[1], Label9, Label10, Label8, Label11}) r->hide();

    LbPlayer[0] = rotulo(QString(), 4155, 8340, 45, 225, 9, kTextoMenu, Qt::AlignRight);
    LbPlayer[0]->SetAutoSize(true);
    LbPlayer[1] = rotulo(QString(), 150, 2790, 795, 255, 9, kTextoMenu, Qt::AlignLeft);
    LbPlayer[2] = rotulo(QString(), 7980, 1155, 1020, 255, 9, kTextoMenu, Qt::AlignLeft);
    LbPlayer[3] = rotulo(QString(), 11070, 6765, 795, 255, 9, kTextoMenu, Qt::AlignRight);
    const QString zero = QStringLiteral("0 pts");
    LbPontos[0] = rotulo(zero, 3510, 8070, 675, 255, 9, kTextoMenu, Qt::AlignRight);
    LbPontos[1] = rotulo(zero, 150, 2535, 690, 255, 9, kTextoMenu, Qt::AlignLeft);
    LbPontos[2] = rotulo(zero, 7995, 1410, 735, 255, 9, kTextoMenu, Qt::AlignLeft);
    LbPontos[3] = rotulo(zero, 11100, 7035, 750, 255, 9, kTextoMenu, Qt::AlignRight);
    for (Rotulo* r : LbPontos) r->hide();

    // Picture boxes, from the bottom of the stack up.
    for (int i = 1; i <= 7; ++i) {
        PicJog[i] = NovaCaixa(p2, 4305 + 495.0 * (i - 1), 7995, 495, 900);
        imgjog1[i] = new CaixaFigura(PicJog[i]);
        ImgJog2[i] = new CaixaFigura(PicJog[i]);
        PicJog[i]->hide();
    }
    PicJog[7]->raise();
    PicMatrisH[0] = NovaCaixa(p2, 765, 7980, 405, 810);
    ImgMatrisH1[0] = NovaCaixa(PicMatrisH[0], 90, 75, 240, 270);
    ImgMatrisH2[0] = NovaCaixa(PicMatrisH[0], 90, 480, 240, 270);
    PicMatrisH[0]->hide();
    PicMove = NovaCaixa(p2, 225, 7905, 480, 930);
    PicMove->hide();
    PicJog[6]->raise();   // its place in the stack is between PicMove and PicM(0)
    PicM[0] = NovaCaixa(p2, 1305, 7905, 405, 810);
    ImgM1[0] = NovaCaixa(PicM[0], 75, 75, 255, 300);
    ImgM2[0] = NovaCaixa(PicM[0], 75, 450, 255, 300);
    PicM[0]->hide();
    PicMover = NovaCaixa(p2, 11430, 7995, 405, 810);
    ImgMover1 = NovaCaixa(PicMover, 75, 75, 255, 300);
    ImgMover2 = NovaCaixa(PicMover, 60, 450, 255, 300);
    PicMover->hide();

    // Last, so that the table's picture, decoded meanwhile on another thread, is ready.
    Picture2->SetPicture(Figura(QStringLiteral("mesa")));

    TimerMsg.setInterval(2000);
    TimerPisca.setInterval(250);
    ConectaPlacar();
    ConectaJogador();
}

bool Form1::Form_Load() {
    // Only the height is tested.
    const double altura = std::nearbyint(AlturaTelaTwips());
    const double twipsPorPixel = std::nearbyint(TwipsPorPixelY());
    if (twipsPorPixel <= 0 || std::floor(altura / twipsPorPixel) < 600) {
        MostraMensagem(QStringLiteral("É necessário resolução minima de 800 x 600"));
        return false;
    }
    resize(800, 600);
    DefineTituloAplicacao(QStringLiteral("Quorvane"));
    j_.TituloApp = "Quorvane";
    j_.CaminhoApp = CaminhoSemBarraFinal(PastaPrograma().toStdString());
    RegistraAoEncerrar(RestauraResolucao);
    CarregaConfig(j_);
    // The table's controls are built while the splash shows, within its two seconds.
    if (MostraSplash) MostraSplash([this] { ConstroiControles(); });
    ConstroiControles();

    const QCursor mao = CursorMao();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label4, Label3[0], Image1, Image2,
                                                      Image4, ImgMontao[0]})
        w->setCursor(mao);

    // The first table tile is centred in the play area; the line of play starts from its corner.
    CaixaFigura* p0 = PicMatrisH[0];
    p0->SetTop(ImageArea->Height() / 2 + ImageArea->Top() - p0->Height() / 2);
    p0->SetLeft(ImageArea->Width() / 2 + ImageArea->Left() - p0->Width() / 2);
    return true;
}

void Form1::Form_Activate() {
    if (ativado_) return;   // later activations, after a modal window closes, start nothing
    ativado_ = true;
    CentralizaForm(*this);
    repaint();
    QCoreApplication::processEvents();
    j_.TopJog = 8010;
    // At start-up the new-game window's third button reads "Sair" and ends the
    // program, so the first deal always follows.
    InitGame(j_, true);
    NovoJogo(j_);
}

void Form1::Form_Unload() { EncerraPrograma(0); }

void Form1::closeEvent(QCloseEvent* e) {
    e->accept();
    Form_Unload();
}

bool Form1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

void Form1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Without a window manager the window may never be activated: the first
    // activation then follows the first show.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void Form1::Image1_Click() {
    TocaSom(j_, "clic3.wav");
    close();
}

void Form1::Image4_Click() { MinimizaJanela(this); }

void Form1::Image3_MouseMove(int Button, int, double, double) {
    if (Button == 1) ArrastaJanela(this);
}

void Form1::Picture2_MouseMove(int, int, double, double) {}

void Form1::Image2_Click() {
    auto& r = Resolusao();
    if (r.ResolucaoAlterada) {
        r.ResolucaoAlterada = false;
        MudaResolucao(r.LarguraOriginal, r.AlturaOriginal);
        CentralizaForm(*this);
    } else {
        AjustaResolucao();
        move(0, 0);
    }
}

void Form1::Descarrega(std::map<int, CaixaFigura*>& arranjo, int indice) {
    auto it = arranjo.find(indice);
    if (it == arranjo.end()) return;   // never created: nothing to do
    it->second->hide();
    it->second->deleteLater();
    arranjo.erase(it);
}
