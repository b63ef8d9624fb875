#pragma once
// The about window: title and version, the licence agreement, the support page
// and the check for a newer version on the maker's site.
#include <QDialog>

class DL;
class QLabel;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class RotuloClicavel;

// The distributor whose copies show neither "Atualizar" nor "Suporte técnico",
// as the machine-wide "Url" setting names it.
inline constexpr const char* DISTRIBUIDOR_SEM_LINKS = "DV";

class FrmSobre : public QDialog {
    Q_OBJECT
public:
    explicit FrmSobre(QWidget* dono = nullptr);

    QString GetUpdate();
    bool MaiorVersion(const QString& vLocal, const QString& vRemota);

    void Form_Load();
    void Command1_Click();
    void Label7_Click();
    void Label9_Click();
    void Label10_Click();

    // Client heights in pixels: the designed one, and with the agreement shown.
    static constexpr int ALTURA_CURTA = 189;
    static constexpr int ALTURA_COM_CONTRATO = 393;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label6;
    QFrame* Line1;
    RotuloClicavel* Label9;
    RotuloClicavel* Label7;
    RotuloClicavel* Label10;
    QPushButton* Command1;
    QPlainTextEdit* Text1;
    DL* DL1;

public slots:
    void done(int resultado) override;

private:
    bool verificando_ = false;
    bool fechadoNaVerificacao_ = false;
};
