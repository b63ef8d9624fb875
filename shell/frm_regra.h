#pragma once
// The rules window: game type, scoring rule with its points limit, opener rule,
// direction of play and the closing rule. Its OK sets the rule variables and
// stores them at once; Cancel and the close box change nothing. Opened modally
// by the new-game window's "Modificar regras".
#include <QDialog>
#include <array>

struct Jogo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RotuloClicavel;

class FrmRegra : public QDialog {
    Q_OBJECT
public:
    // Runs Form_Load from the rule variables as they are now.
    explicit FrmRegra(Jogo& j, QWidget* dono = nullptr);

    // Controls, named as the window's design names them. The option index is the
    // rule's value; unused elements stay null.
    QGroupBox* Frame1 = nullptr;                 // "Tipo de jogo"
    std::array<QRadioButton*, 3> Option1{};      // 1 "Individual", 2 "Duplas"
    QGroupBox* Frame2 = nullptr;                 // "Escolha a regra desejada:"
    std::array<QRadioButton*, 3> Option2{};      // scoring rule 1, 2 (no text)
    std::array<RotuloClicavel*, 3> Label1{};     // the rule-1 lines
    RotuloClicavel* Label2 = nullptr;            // the rule-2 text
    QLabel* Label4 = nullptr;                    // rule-1 group: "Ganha o jogo quem primeiro fizer"
    std::array<QPushButton*, 2> Command3{};      // rule-1 group: "<", ">"
    QLineEdit* Text2 = nullptr;                  // rule-1 points limit
    QLabel* Label5 = nullptr;                    // rule-1 group: "pontos"
    QLabel* Label3 = nullptr;                    // rule-2 group: "Ganha o jogo quem primeiro fizer"
    std::array<QPushButton*, 2> Command4{};      // rule-2 group: "<", ">"
    QLineEdit* Text3 = nullptr;                  // rule-2 points limit
    QLabel* Label6 = nullptr;                    // rule-2 group: "pontos"
    QGroupBox* Frame4 = nullptr;                 // "Sentido do jogo:"
    std::array<QRadioButton*, 2> Option4{};      // 0 clockwise, 1 anticlockwise
    QGroupBox* Frame3 = nullptr;                 // "Inicio:"
    std::array<QRadioButton*, 4> Option3{};      // opener rules 1..3
    QCheckBox* Check1 = nullptr;                 // "Permitir fechar o jogo somente no natural"
    QPushButton* Command2 = nullptr;             // "&Cancelar"
    QPushButton* Command1 = nullptr;             // "&OK"
    QWidget* Picture1 = nullptr;                 // out of sight; takes the focus after a spinner

    // Handlers.
    void Form_Load();
    void Option2_Click(int Index);
    void Label1_Click(int Index);
    void Label2_Click();
    void Command3_Click(int Index);
    void Command4_Click(int Index);
    void Command1_Click();   // OK
    void Command2_Click();   // Cancel

private:
    void CriaControles();

    Jogo& j_;
};

// What "Modificar regras" opens: the rules window, modal, over `dono`.
void MostraFrmRegra(Jogo& j, QWidget* dono);
