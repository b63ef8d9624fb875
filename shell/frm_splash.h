#pragma once
// The splash: the title picture and the version, shown modally for two seconds
// at start-up by the table window's load.
#include <QDialog>
#include <functional>

#include "platform/app_info.h"

class Relogio;
class Rotulo;

// "v 3.3.1": major and minor, then the revision when it is above 0 or when
// comRevisao asks for it always.
QString TextoVersao(const Versao& v, bool comRevisao);

// What the splash and the credits share: the title picture as background, and
// the grey version label at (left, top) in twips, sized to its text.
void PintaFundoDoTitulo(QWidget* janela);
Rotulo* RotuloVersao(QWidget* janela, double left, double top);

class FrmSplash : public QDialog {
    Q_OBJECT
public:
    // Runs Form_Load. Its pause and its pump go through the game's clock.
    explicit FrmSplash(Relogio& relogio, QWidget* pai = nullptr);

    Rotulo* Label3 = nullptr;   // the version

    // Work done while the splash shows (the table's controls are built then):
    // it runs once the splash has been drawn, and its time counts toward the two
    // seconds.
    std::function<void()> Enquanto;

    void Form_Load();
    // The first activation, taken as the first paint so that the pause never
    // starts on a window not yet drawn: one pump, the work above, then the rest
    // of the two seconds with nothing pumped, and the window unloads.
    void Form_Activate();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    Relogio& relogio_;
    bool ativado_ = false;
    bool descarregando_ = false;
};
