/*
 * Builds and runs the modal rules window: game type, scoring rule with its points limit, direction
 * of play, the opening player and the closing rule. MostraFrmRegra creates it on the stack and
 * runs it, and the constructor creates the controls and loads their states from the shared Jogo.
 * Radio-button arrays are indexed by the value each option stands for, so a stored value picks its
 * button directly. Each scoring rule has its own points group, shown only while that rule is
 * checked, with read-only boxes changed only by arrow buttons. OK writes the choices into Jogo and
 * stores them in the registry.
 */
#include "shell/frm_regra.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/centraliza.h"
#include "controls/janela_padrao.h"
#include "controls/rotulo_clicavel.h"
#include "game/jogo.h"
#include "platform/nao_minimiza.h"
#include "platform/title_buttons.h"
#include "shell/registro.h"

namespace {

// The number a spinner's box begins with; a box that holds none counts as 0.
int NumeroDaCaixa(const QLineEdit* caixa) {
    return ConverteNumero(caixa->text().toStdString()).value_or(0);
}

// Read-only, so the points can change only through the arrow buttons and always stay within their
// steps.
QLineEdit* CaixaDePontos(QWidget* pai, const QRect& lugar) {
    auto* t = new QLineEdit(pai);
    t->setGeometry(lugar);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

// A clickable wrapped label beside a blank radio button; clicking it checks that button.
RotuloClicavel* RotuloDaRegra(QWidget* pai, const QRect& lugar, const QString& texto) {
    auto* r = new RotuloClicavel(pai);
    r->setFont(FontePadrao());
    r->setWordWrap(true);
    r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    r->setGeometry(lugar);
    r->setText(texto);
    CorDaJanela(r);
    return r;
}

}  // namespace

// The default target of FrmNovoJogo::JanelaRegras; it returns only after the window closes.
void MostraFrmRegra(Jogo& j, QWidget* dono) {
    FrmRegra janela(j, dono);
    janela.exec();
}

FrmRegra::FrmRegra(Jogo& j, QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint),
      j_(j) {
    setWindowTitle(QStringLiteral("Definição das Regras"));
    setModal(true);
    setFont(FontePadrao());
    setFixedSize(EmTwips(0, 0, 9645, 3450).size());
    // Before Form_Load centres the window: the manager sizes its frame from these.
    PedeBarraDeTitulo(this, BotoesDoTitulo::Fechar);
    NaoFicaMinimizada(*this);
    CriaControles();
    Form_Load();
}

void FrmRegra::CriaControles() {
    Frame1 = Moldura(this, EmTwips(60, 30, 4800, 600), QStringLiteral("Tipo de jogo"), kAzulMarinho);
    // Indices 1 and 2 match the stored TipoJogo values 1 and 2.
    Option1[1] = Opcao(Frame1, EmTwips(105, 255, 1125, 195), QStringLiteral("Individual"));
    Option1[2] = Opcao(Frame1, EmTwips(1485, 270, 1020, 195), QStringLiteral("Duplas"));
    Option1[1]->setChecked(true);

    Frame2 = Moldura(this, EmTwips(60, 660, 4800, 2745), QStringLiteral("Escolha a regra desejada:"), kAzulMarinho);
    // The first scoring option has no text of its own; the three lines of Label1 describe it.
    Option2[1] = Opcao(Frame2, EmTwips(150, 300, 225, 240), QString());
    const QString linhas[3] = {QStringLiteral("Batida simples vale 1 ponto"),
                               QStringLiteral("Batida dupla ou carroção vale 2 pontos"),
                               QStringLiteral("Batida dupla \"e\" carroção vale 4 pontos")};
    const int topos[3] = {285, 495, 705};
    for (int i = 0; i < 3; ++i) Label1[i] = RotuloDaRegra(Frame2, EmTwips(375, topos[i], 3840, 225), linhas[i]);
    Label4 = RotuloAoTexto(Frame2, 375, 1005, QStringLiteral("Ganha o jogo quem primeiro fizer"));
    Command3[0] = Botao(Frame2, EmTwips(2835, 975, 180, 285), QStringLiteral("<"));
    Text2 = CaixaDePontos(Frame2, EmTwips(2985, 975, 435, 285));
    Command3[1] = Botao(Frame2, EmTwips(3390, 975, 180, 285), QStringLiteral(">"));
    Label5 = RotuloAoTexto(Frame2, 3675, 1005, QStringLiteral("pontos"));

    Option2[2] = Opcao(Frame2, EmTwips(150, 1635, 210, 210), QString());
    Label2 = RotuloDaRegra(Frame2, EmTwips(375, 1620, 4275, 495),
                           QStringLiteral("Cada pinta nas peças que restaram dos adversários valerá um ponto "
                                          "para a dupla ou jogador que bateu"));
    Label3 = RotuloAoTexto(Frame2, 375, 2115, QStringLiteral("Ganha o jogo quem primeiro fizer"));
    Command4[0] = Botao(Frame2, EmTwips(2835, 2085, 180, 285), QStringLiteral("<"));
    Text3 = CaixaDePontos(Frame2, EmTwips(2985, 2085, 435, 285));
    Command4[1] = Botao(Frame2, EmTwips(3390, 2085, 180, 285), QStringLiteral(">"));
    Label6 = RotuloAoTexto(Frame2, 3675, 2115, QStringLiteral("pontos"));

    Frame4 = Moldura(this, EmTwips(4920, 30, 4665, 600), QStringLiteral("Sentido do jogo:"), kAzulMarinho);
    Option4[0] = Opcao(Frame4, EmTwips(135, 240, 1545, 240), QStringLiteral("Sentido horário"));
    Option4[1] = Opcao(Frame4, EmTwips(1965, 255, 1350, 255), QStringLiteral("Anti-horário"));
    Option4[0]->setChecked(true);

    Frame3 = Moldura(this, EmTwips(4920, 660, 4665, 1740), QStringLiteral("Inicio:"), kAzulMarinho);
    Option3[1] = Opcao(Frame3, EmTwips(120, 270, 4365, 375),
                       QStringLiteral("Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for "
                                      "o vencedor da rodada anterior"));
    Option3[2] = Opcao(Frame3, EmTwips(120, 750, 4335, 375), QStringLiteral("Sempre iniciará quem possuir o 6:6"));
    Option3[3] = Opcao(Frame3, EmTwips(120, 1200, 4320, 375),
                       QStringLiteral("Na primeira rodada iniciará quem possuir o 6:6, depois será feito um "
                                      "rodízio"));

    Check1 = new QCheckBox(QStringLiteral("Permitir fechar o jogo somente no natural"), this);
    Check1->setGeometry(EmTwips(4935, 2460, 4455, 420));
    Command2 = Botao(this, EmTwips(6915, 2940, 1170, 330), QStringLiteral("&Cancelar"));
    Command1 = Botao(this, EmTwips(8160, 2940, 1170, 330), QStringLiteral("&OK"));
    Picture1 = Ralo(this, EmTwips(210, 6315, 300, 225));
    // Enter is OK wherever the focus is but on Cancel; a spinner never takes
    // Enter for itself, or each Enter would step the points limit.
    Command1->setDefault(true);
    // Only the arrow buttons are excluded, so Command1 keeps the default role.
    for (QPushButton* seta : {Command3[0], Command3[1], Command4[0], Command4[1]}) seta->setAutoDefault(false);

    for (int i : {1, 2})
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            if (marcado) Option2_Click(i);
        });
    for (int i = 0; i < 3; ++i) connect(Label1[i], &RotuloClicavel::Click, this, [this, i] { Label1_Click(i); });
    connect(Label2, &RotuloClicavel::Click, this, &FrmRegra::Label2_Click);
    for (int i : {0, 1}) {
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
    connect(Command1, &QPushButton::clicked, this, &FrmRegra::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmRegra::Command2_Click);
}

void FrmRegra::Form_Load() {
    CentralizaForm(*this);
    // The new-game window brings hand-edited rules into range before this window
    // can open; anything else still selects the first choice rather than none.
    const int tipoJogo = j_.TipoJogo == 2 ? 2 : 1;
    const int tipoRegra = j_.TipoRegra == 2 ? 2 : 1;
    const int tipoInicio = j_.TipoInicio >= 1 && j_.TipoInicio <= 3 ? j_.TipoInicio : 1;
    Option1[tipoJogo]->setChecked(true);
    // No scoring option is checked yet, so checking one runs Option2_Click,
    // which shows that rule's points group and fills the points boxes.
    Option2[tipoRegra]->setChecked(true);
    Option3[tipoInicio]->setChecked(true);
    Check1->setChecked(j_.FecharSoNoNatural);
    // Direction uses indices 0 for clockwise and 1 for anticlockwise.
    Option4[j_.SentidoHorario ? 0 : 1]->setChecked(true);
}

void FrmRegra::Option2_Click(int) {
    // Shows the points group of the checked rule and hides the other one.
    const bool regra1 = Option2[1]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Command3[0], Text2, Command3[1], Label5})
        w->setVisible(regra1);
    // Both boxes are refilled from Jogo on each switch; a PontosLimit of 150 gives "4" in the
    // first box and "150" in the second, and 7 gives "7" and "100".
    Text2->setText(QString::number(j_.PontosLimit < 11 ? j_.PontosLimit : 4));
    const bool regra2 = Option2[2]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Command4[0], Text3, Command4[1], Label6})
        w->setVisible(regra2);
    Text3->setText(QString::number(j_.PontosLimit >= 50 ? j_.PontosLimit : 100));
}

void FrmRegra::Label1_Click(int) { Option2[1]->setChecked(true); }

void FrmRegra::Label2_Click() { Option2[2]->setChecked(true); }

void FrmRegra::Command3_Click(int Index) {
    const int n = NumeroDaCaixa(Text2);
    // The first rule's limit steps by 1 and stays between 4 and 10.
    if (Index == 1 && n < 10) Text2->setText(QString::number(n + 1));
    if (Index == 0 && n > 4) Text2->setText(QString::number(n - 1));
    // Moves the focus off the arrow button onto the unseen widget.
    Picture1->setFocus();
}

void FrmRegra::Command4_Click(int Index) {
    const int n = NumeroDaCaixa(Text3);
    // The second rule's limit steps by 50 between 50 and 250: from 100, the right arrow gives 150,
    // and at 250 it does nothing.
    if (Index == 1 && n < 250) Text3->setText(QString::number(n + 50));
    if (Index == 0 && n > 50) Text3->setText(QString::number(n - 50));
    Picture1->setFocus();
}

void FrmRegra::Command1_Click() {
    j_.TipoJogo = Option1[1]->isChecked() ? 1 : 2;
    j_.TipoRegra = Option2[1]->isChecked() ? 1 : 2;
    // The opener is 1 or 2 when those are checked; anything else is 3.
    j_.TipoInicio = Option3[1]->isChecked() ? 1 : Option3[2]->isChecked() ? 2 : 3;
    j_.SentidoHorario = Option4[0]->isChecked();
    j_.FecharSoNoNatural = Check1->isChecked();
    // Takes the limit from the box of the chosen rule only; the other box is ignored.
    j_.PontosLimit = static_cast<int16_t>(NumeroDaCaixa(j_.TipoRegra == 1 ? Text2 : Text3));

    const std::string chave = ChaveRegras(j_);
    GravaRegistro(HKEY_LOCAL_MACHINE, chave, "TipoJogo", std::to_string(j_.TipoJogo));
    GravaRegistro(HKEY_LOCAL_MACHINE, chave, "TipoRegra", std::to_string(j_.TipoRegra));
    GravaRegistro(HKEY_LOCAL_MACHINE, chave, "SentidoHorario", TextoDeFlag(j_.SentidoHorario));
    GravaRegistro(HKEY_LOCAL_MACHINE, chave, "TipoInicio", std::to_string(j_.TipoInicio));
    GravaRegistro(HKEY_LOCAL_MACHINE, chave, "FecharSoNoNatural", TextoDeFlag(j_.FecharSoNoNatural));
    GravaRegistro(HKEY_LOCAL_MACHINE, chave, "PontosLimit", std::to_string(j_.PontosLimit));
    // The registry and Jogo are updated before accepting; the caller rebuilds its summary from
    // Jogo.
    accept();
}

// The close box and Escape leave this way too.
void FrmRegra::Command2_Click() { reject(); }
