#pragma once
// The window that opens before every new game: the player's name, a summary of
// the rules in force, "Modificar regras", the third button ("Sair", or "&Cancelar"
// when opened from the menu) and "Jogar". Borderless and modal, placed over the
// table window. The rule variables live in the game state it is given.
#include <QDialog>
#include <functional>

struct Jogo;
class QLabel;
class CaixaTexto;
class RotuloClicavel;

class FrmNovoJogo : public QDialog {
    Q_OBJECT
public:
    // Runs Form_Load: placement over `tabela`, GetConfig, ExibirRegras.
    explicit FrmNovoJogo(Jogo& j, QWidget* tabela = nullptr);

    // Controls, named as the window's design names them.
    QWidget* Image1 = nullptr;          // drag area over the banner
    QLabel* Label2 = nullptr;           // "Seu nome:"
    CaixaTexto* Text1 = nullptr;        // the name
    QLabel* Label7 = nullptr;           // "Tipo de jogo:"
    QLabel* Label8 = nullptr;           // game type
    QLabel* Label3 = nullptr;           // "Sentido do jogo:"
    QLabel* Label6 = nullptr;           // direction
    QLabel* Label9 = nullptr;           // scoring rule
    QLabel* Label12 = nullptr;          // points limit
    QLabel* Label10 = nullptr;          // opener rule
    QLabel* Label11 = nullptr;          // closing rule
    RotuloClicavel* Label5 = nullptr;   // "Modificar regras"
    RotuloClicavel* Label4 = nullptr;   // third button: "Sair" or "&Cancelar"
    RotuloClicavel* Label1 = nullptr;   // "Jogar"

    void GetConfig();
    void ExibirRegras();

    // Handlers. Button is the set of mouse buttons held (1 left, 2 right, 4 middle).
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int KeyCode, int Shift);
    void Image1_MouseMove(int Button, int Shift, float X, float Y);
    void Label1_Click();
    void Label4_Click();
    void Label5_Click();

    // Shows the rules window modally (MostraFrmRegra); tests replace it.
    static std::function<void(Jogo&, QWidget*)>& JanelaRegras();
    // Ends the program ("Sair"); tests replace it to observe the exit.
    std::function<void()> Encerra;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Descarrega(int resultado);
    void CriaControles();

    Jogo& j_;
    QWidget* tabela_;
    bool descarregando_ = false;
};
