#pragma once
// The game's dialogs as real windows, opened over the table window.
#include <memory>
#include <string>

#include "game/tabuleiro.h"

struct Jogo;
class QWidget;
class FrmNovoJogo;

class DialogosQt : public Dialogos {
public:
    DialogosQt(Jogo& j, QWidget* tabela);
    ~DialogosQt() override;

    void TerceiroBotaoNovoJogo(const std::string& legenda) override;
    void MostraNovoJogo() override;
    // A fresh end-of-game window over the table, filled and shown modally.
    void MostraFimDeJogo(const std::string& vencedor, const std::array<LinhaFimDeJogo, 4>& linhas) override;

private:
    FrmNovoJogo& NovoJogoCarregado();

    Jogo& j_;
    QWidget* tabela_;
    // Loaded when first touched, unloaded when it closes: each opening reloads the
    // rules and starts with the designed caption of the third button.
    std::unique_ptr<FrmNovoJogo> novoJogo_;
};
