/*
 * Builds and runs the modal options window for the tile style, the four names, the animation speed
 * and sound. The constructor creates the controls, including two hidden previews drawn from the
 * style images, and Form_Load centres the window and copies the current values from the shared
 * Jogo into them. Choosing a style copies the matching hidden preview into the visible one. OK
 * writes every value back into Jogo, shows each name on the table through the callback and stores
 * all of them in the registry; Cancel only rejects.
 */
#include "shell/frm_opc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "controls/caixa_texto.h"
#include "controls/centraliza.h"
#include "controls/janela_padrao.h"
#include "game/jogo.h"
#include "platform/eventos.h"
#include "platform/nao_minimiza.h"
#include "platform/title_buttons.h"
#include "resources/arte.h"
#include "shell/registro.h"

namespace {

// A few tiles of the style as the table lays them, on a piece of the table's
// baize: a lying tile, a double across the line and another lying tile.
QPixmap PreviaDoEstilo(int estilo, QSize tamanho) {
    QPixmap previa(tamanho);
    // The green fill shows wherever the table picture is missing or smaller than the preview.
    previa.fill(QColor(0, 96, 0));
    QPainter p(&previa);
    const QPixmap mesa = Figura(QStringLiteral("mesa"));
    // Copies the part of the table picture that starts at (330, 260), sized to the preview.
    if (!mesa.isNull()) p.drawPixmap(QPoint(0, 0), mesa, QRect(QPoint(330, 260), tamanho));

    // The style picks the set of pip images: 0 uses those from 0, any other style uses those from
    // 7, as BasePintas does.
    const int base = estilo == 0 ? 0 : 7;
    auto deitada = [&](int x, int y, int a, int b) {
        p.drawPixmap(x, y, Figura(QStringLiteral("ImgFrenteW"), estilo));
        // Pip images sit 4 pixels in from the tile's left and 5 down; the second half starts 29
        // pixels in.
        p.drawPixmap(x + 65 / 15, y + 75 / 15, Figura(QStringLiteral("ImgW"), base + a));
        p.drawPixmap(x + 440 / 15, y + 75 / 15, Figura(QStringLiteral("ImgW"), base + b));
    };
    auto emPe = [&](int x, int y, int a, int b) {
        p.drawPixmap(x, y, Figura(QStringLiteral("ImgFrenteH"), estilo));
        p.drawPixmap(x + 65 / 15, y + 75 / 15, Figura(QStringLiteral("imgh"), base + a));
        // On an upright tile the second pip image is 30 pixels below the top instead of beside the
        // first.
        p.drawPixmap(x + 65 / 15, y + 450 / 15, Figura(QStringLiteral("imgh"), base + b));
    };
    // 56 + 29 + 56 pixels across, centred.
    const int x = (tamanho.width() - 141) / 2;
    const int meio = tamanho.height() / 2;
    deitada(x, meio - 14, 6, 2);
    // The upright tile's top is 14 pixels above those of the lying tiles, so the three line up on
    // the same middle height.
    emPe(x + 56, meio - 28, 2, 2);
    deitada(x + 85, meio - 14, 2, 5);
    return previa;
}

// A bare label positioned in its parent, later given a pixmap.
QLabel* Figurinha(QWidget* pai, const QRect& lugar) {
    auto* f = new QLabel(pai);
    f->setGeometry(lugar);
    return f;
}

}  // namespace

FrmOpc::FrmOpc(Jogo& j, MostraNome nomeNaMesa, QWidget* dono)
    : QDialog(dono, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      j_(j),
      nomeNaMesa_(std::move(nomeNaMesa)) {
    setWindowTitle(QStringLiteral("Opções"));
    setModal(true);
    setFont(FontePadrao());
    // The fixed size comes from the design's size in twips.
    setFixedSize(EmTwips(0, 0, 4380, 4890).size());
    // Before Form_Load centres the window: the manager sizes its frame from these.
    PedeBarraDeTitulo(this, BotoesDoTitulo::Nenhum);
    NaoFicaMinimizada(*this);
    CriaControles();
    Form_Load();
    // Each step of the speed bar, once drawn: "velocidade: 25" is the fastest.
    // Not connected at all while the event lines are off.
    if (lcEventos().isDebugEnabled())
        connect(HScroll1, &QScrollBar::valueChanged, this,
                [](int valor) { RelataEvento(QStringLiteral("velocidade: %1").arg(valor)); });
}

void FrmOpc::CriaControles() {
    Frame3 = Moldura(this, EmTwips(90, 90, 4215, 1305), QStringLiteral("Peças: "), kAzulMarinho);
    Option1[0] = Opcao(Frame3, EmTwips(195, 240, 990, 240), QStringLiteral("Marfim"));
    Option1[1] = Opcao(Frame3, EmTwips(210, 585, 1020, 210), QStringLiteral("Coloridas"));
    // A default style that Form_Load then replaces with the stored one.
    Option1[0]->setChecked(true);
    Image2 = Figurinha(Frame3, EmTwips(1410, 195, 2490, 990));

    Frame2 = Moldura(this, EmTwips(75, 1455, 4215, 1815), QStringLiteral("Nomes dos jogadores "));
    const QString rotulos[4] = {QStringLiteral("Seu nome:"), QStringLiteral("CPU 1:"), QStringLiteral("CPU 2:"),
                                QStringLiteral("CPU 3:")};
    // Per-row positions in twips for the name labels, their tops and the name boxes.
    const int lefts[4] = {120, 135, 150, 135};
    const int topos[4] = {315, 690, 1050, 1425};
    const int caixas[4] = {285, 645, 1005, 1365};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = RotuloAoTexto(Frame2, lefts[i], topos[i], rotulos[i]);
        Text1[i] = new CaixaTexto(Frame2);
        Text1[i]->setGeometry(EmTwips(1095, caixas[i], 2835, 315));
        // The human's name may hold 12 characters, each CPU's 10.
        Text1[i]->SetLimiteDigitacao(i == 0 ? 12 : 10);
    }

    Frame1 = Moldura(this, EmTwips(90, 3360, 4200, 1035), QStringLiteral("Velocidade da Animação"));
    HScroll1 = BarraHorizontal(Frame1, EmTwips(135, 330, 3825, 270));
    HScroll1->setRange(VELOC_MINIMA, VELOC_MAXIMA);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(5);
    // The arrow keys move the thumb the way they point, as on the system's bars.
    HScroll1->setInvertedControls(false);
    // A starting value that Form_Load replaces from Jogo's speed.
    HScroll1->setValue(5);
    Label2 = RotuloAoTexto(Frame1, 150, 675, QStringLiteral("Mais lento"));
    Label3 = RotuloAoTexto(Frame1, 3120, 675, QStringLiteral("Mais rápido"));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Check1 = new QCheckBox(QStringLiteral("Tocar som"), this);
    Check1->setGeometry(EmTwips(135, 4515, 1710, 240));
    Command2 = Botao(this, EmTwips(2040, 4455, 1155, 345), QStringLiteral("&Cancelar"));
    Command1 = Botao(this, EmTwips(3255, 4440, 1035, 345), QStringLiteral("&OK"));
    // Placed outside the window's size, so it can hold the focus without being seen.
    Picture1 = Ralo(this, EmTwips(5910, 4845, 600, 315));
    // Enter is OK wherever the focus is but on Cancel, so that what was typed
    // is kept; Escape stays Cancel.
    Command1->setDefault(true);

    // The previews are drawn at the size of the visible Image2, so they can be copied into it
    // unchanged.
    const QSize previa = Image2->size();
    Image1[0] = Figurinha(this, EmTwips(345, 5055, 2490, 990));
    Image1[1] = Figurinha(this, EmTwips(3150, 5130, 2490, 990));
    for (int estilo : {0, 1}) {
        Image1[estilo]->setPixmap(PreviaDoEstilo(estilo, previa));
        // The two previews are only stores of the drawn pixmaps and are never shown.
        Image1[estilo]->hide();
    }

    // The name boxes come first when tabbing, the human's first.
    for (int i = 0; i < 3; ++i) setTabOrder(Text1[i], Text1[i + 1]);
    setTabOrder(Text1[3], Option1[0]);
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], HScroll1);
    setTabOrder(HScroll1, Check1);
    setTabOrder(Check1, Command2);
    setTabOrder(Command2, Command1);
    Text1[0]->setFocus();

    // Each radio button passes its own index, though Option1_Click works from the checked states
    // alone.
    for (int i : {0, 1}) connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    connect(Command1, &QPushButton::clicked, this, &FrmOpc::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmOpc::Command2_Click);
}

void FrmOpc::Form_Load() {
    CentralizaForm(*this);
    // The bar runs inverted: value = maximum - Veloc + 5, so Veloc 5 puts the thumb at the maximum
    // and each unit more moves it one step left; Command1_Click applies the same formula the other
    // way.
    HScroll1->setValue(HScroll1->maximum() - j_.Veloc + 5);
    for (int i = 0; i < 4; ++i) Text1[i]->setText(QString::fromStdString(j_.Nomes[i]));
    // BasePintas 0 selects "Marfim"; any other value selects "Coloridas".
    Option1[j_.BasePintas == 0 ? 0 : 1]->setChecked(true);
    // Runs after the style is checked, so the visible preview matches the stored style.
    Image2->setPixmap(Image1[Option1[0]->isChecked() ? 0 : 1]->pixmap());
    Check1->setChecked(j_.TocarSom);
}

void FrmOpc::Option1_Click(int) {
    Image2->setPixmap(Image1[Option1[0]->isChecked() ? 0 : 1]->pixmap());
    // Moves the focus off the radio button onto the unseen widget.
    Picture1->setFocus();
}

void FrmOpc::Command1_Click() {
    const std::string base = ChaveBase(j_);
    for (int i = 0; i < 4; ++i) {
        j_.Nomes[i] = Text1[i]->text().toStdString();
        // The table label is updated at once, but only when a callback was given.
        if (nomeNaMesa_) nomeNaMesa_(i, j_.Nomes[i]);
        // Keys are "jog" for the human and "cpu1" to "cpu3"; names are stored as typed, empty ones
        // included.
        GravaRegistro(HKEY_LOCAL_MACHINE, base, i == 0 ? "jog" : "cpu" + std::to_string(i), j_.Nomes[i]);
    }
    // Reverses the Form_Load mapping, so an untouched bar returns the same Veloc.
    j_.Veloc = static_cast<int16_t>(HScroll1->maximum() - HScroll1->value() + 5);
    GravaRegistro(HKEY_LOCAL_MACHINE, base, "Veloc", std::to_string(j_.Veloc));
    j_.Pedrax = Option1[0]->isChecked() ? 0 : 1;
    GravaRegistro(HKEY_LOCAL_MACHINE, base, "PedraX", j_.Pedrax == 0 ? "0" : "1");
    // BasePintas follows Pedrax: 0 for the first style, 7 for the second, matching the preview's
    // choice of pip images.
    j_.BasePintas = j_.Pedrax == 0 ? 0 : 7;
    j_.TocarSom = Check1->isChecked();
    GravaRegistro(HKEY_LOCAL_MACHINE, base, "TocarSom", TextoDeFlag(j_.TocarSom));
    accept();
}

// Escape leaves this way too.
void FrmOpc::Command2_Click() { reject(); }
