#pragma once
// The end-of-game window: the winner and the final ranking. Borderless and
// modal over the table, dragged by its banner; either "OK" closes it.
#include <QDialog>
#include <array>

class CaixaFigura;
class Rotulo;

class FrmFimdeJogo : public QDialog {
    Q_OBJECT
public:
    // Runs Form_Load. The captions start as designed: the winner line's opening
    // words and "|" in every ranking row.
    explicit FrmFimdeJogo(QWidget* pai = nullptr);

    CaixaFigura* Image3 = nullptr;       // drag area over the banner
    Rotulo* Label2 = nullptr;            // the winner line
    std::array<Rotulo*, 4> Label1{};     // names by final rank
    std::array<Rotulo*, 4> Label4{};     // scores by final rank
    std::array<Rotulo*, 4> Label3{};     // their shadows
    std::array<Rotulo*, 4> Lbcaption{};  // 2: "OK" on the button plate; 3: its shadow

    void Form_Load();
    void Image3_MouseMove(int Button, int Shift, double X, double Y);
    void Lbcaption_Click(int Index);

protected:
    void paintEvent(QPaintEvent* e) override;
};
