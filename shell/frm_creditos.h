#pragma once
// The credits: a second splash that closes on a click or after five seconds.
// Nothing in the game opens it.
#include <QDialog>
#include <QTimer>

class Rotulo;

class FrmCreditos : public QDialog {
    Q_OBJECT
public:
    // Runs Form_Load.
    explicit FrmCreditos(QWidget* pai = nullptr);

    Rotulo* Label3 = nullptr;   // the version, always with its revision
    QTimer Timer1;              // 5000 ms

    void Form_Load();
    void Form_Click();
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
