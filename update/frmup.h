#pragma once
// The update window: as soon as it shows, it downloads the installer named by
// UpdateLink into the documents folder with its progress bar, then starts it
// and ends the program; a failed download is reported and the window closes.
// The user cannot close it.
#include <QDialog>

class DL;
class ProgressBarXP;
class QLabel;

class FrmUp : public QDialog {
    Q_OBJECT
public:
    explicit FrmUp(QWidget* dono = nullptr);

    void Form_Load();
    void Form_Activate();

    // The documents folder, then the title without its blanks.
    static QString CaminhoDoInstalador();

    QLabel* Label1;
    QLabel* Label2;
    ProgressBarXP* ProgressBarXP1;
    DL* DL1;

public slots:
    void reject() override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Descarrega();

    bool iniciado_ = false;
    bool descarregando_ = false;
};
