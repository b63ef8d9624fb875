#pragma once
// A text box whose length limit stops the user's typing and pasting only, as a
// Windows edit box's limit does: a longer text put in by the program (a stored
// name edited by hand) shows whole and is read back whole.
#include <QLineEdit>

class CaixaTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CaixaTexto(QWidget* pai = nullptr);

    // The most characters typing or pasting can reach; 0 for no limit.
    void SetLimiteDigitacao(int caracteres);
    int LimiteDigitacao() const { return limite_; }

    // Takes the place of QLineEdit::setText (which is not virtual) for callers
    // that hold a CaixaTexto: the text set is never cut to the limit.
    void setText(const QString& texto);

private:
    int limite_ = 0;
    int base_ = 0;   // length of the text before the edit under way
};
