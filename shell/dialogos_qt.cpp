#include "shell/dialogos_qt.h"

#include <QString>

#include "shell/frm_novo_jogo.h"
#include "shell/rotulo_clicavel.h"

DialogosQt::DialogosQt(Jogo& j, QWidget* tabela) : j_(j), tabela_(tabela) {}

DialogosQt::~DialogosQt() = default;

FrmNovoJogo& DialogosQt::NovoJogoCarregado() {
    if (!novoJogo_) novoJogo_ = std::make_unique<FrmNovoJogo>(j_, tabela_);
    return *novoJogo_;
}

void DialogosQt::TerceiroBotaoNovoJogo(const std::string& legenda) {
    NovoJogoCarregado().Label4->setText(QString::fromStdString(legenda));
}

void DialogosQt::MostraNovoJogo() {
    NovoJogoCarregado().exec();
    novoJogo_.reset();
}
