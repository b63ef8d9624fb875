#pragma once
// A transparent text label that acts as a button: it reports a click when the
// left button is pressed and released over it, as the dialogs' drawn buttons do.
#include <QLabel>

class RotuloClicavel : public QLabel {
    Q_OBJECT
public:
    explicit RotuloClicavel(QWidget* pai = nullptr);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressionado_ = false;
};
