#include "controls/caixa_texto.h"

#include <QValidator>
#include <algorithm>

namespace {

// Cuts what an edit added beyond the limit, keeping what the text held before
// it: characters typed or pasted past the limit are dropped from the end of the
// insertion, and a text already longer than the limit may shrink but never grow.
class ValidadorDeLimite : public QValidator {
public:
    ValidadorDeLimite(const int& limite, const int& base, QObject* pai)
        : QValidator(pai), limite_(limite), base_(base) {}

    State validate(QString& texto, int& cursor) const override {
        if (limite_ <= 0) return Acceptable;
        const int teto = std::max(limite_, base_);
        const int excesso = int(texto.size()) - teto;
        if (excesso > 0) {
            const int inicio = std::clamp(cursor - excesso, 0, int(texto.size()) - excesso);
            texto.remove(inicio, excesso);
            cursor = inicio;
        }
        return Acceptable;
    }

private:
    const int& limite_;
    const int& base_;
};

}  // namespace

CaixaTexto::CaixaTexto(QWidget* pai) : QLineEdit(pai) {
    setValidator(new ValidadorDeLimite(limite_, base_, this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { base_ = int(t.size()); });
}

void CaixaTexto::SetLimiteDigitacao(int caracteres) { limite_ = caracteres; }

void CaixaTexto::setText(const QString& texto) {
    base_ = int(texto.size());
    QLineEdit::setText(texto);
}
