#pragma once
// The options window: the tile style, the four players' names, the animation
// speed and the sound switch. Its OK sets the variables, puts the names on the
// table at once and stores everything; Cancel changes nothing. Opened modally by
// the table's "Opções |".
#include <QDialog>
#include <array>
#include <functional>
#include <string>

struct Jogo;
class CaixaTexto;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

class FrmOpc : public QDialog {
    Q_OBJECT
public:
    // Shows a player's name on the table (its name label), quem 0 to 3.
    using MostraNome = std::function<void(int quem, const std::string& nome)>;

    // Runs Form_Load from the variables as they are now.
    FrmOpc(Jogo& j, MostraNome nomeNaMesa, QWidget* dono = nullptr);

    // Controls, named as the window's design names them.
    QGroupBox* Frame3 = nullptr;                 // "Peças: "
    std::array<QRadioButton*, 2> Option1{};      // 0 "Marfim", 1 "Coloridas"
    QLabel* Image2 = nullptr;                    // preview of the chosen style
    QGroupBox* Frame2 = nullptr;                 // "Nomes dos jogadores "
    std::array<QLabel*, 4> Label1{};             // "Seu nome:", "CPU 1:" ...
    std::array<CaixaTexto*, 4> Text1{};          // the four names
    QGroupBox* Frame1 = nullptr;                 // "Velocidade da Animação"
    QScrollBar* HScroll1 = nullptr;              // the speed
    QLabel* Label2 = nullptr;                    // "Mais lento"
    QLabel* Label3 = nullptr;                    // "Mais rápido"
    QCheckBox* Check1 = nullptr;                 // "Tocar som"
    QPushButton* Command2 = nullptr;             // "&Cancelar"
    QPushButton* Command1 = nullptr;             // "&OK"
    QWidget* Picture1 = nullptr;                 // out of sight; takes the focus after a style click
    std::array<QLabel*, 2> Image1{};             // hidden: the two styles' previews

    // Handlers.
    void Form_Load();
    void Option1_Click(int Index);
    void Command1_Click();   // OK
    void Command2_Click();   // Cancel

private:
    void CriaControles();

    Jogo& j_;
    MostraNome nomeNaMesa_;
};
