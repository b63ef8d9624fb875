/*
 * DialogosQt answers the game's dialog requests with windows parented to the table widget. The
 * new-game window is built on demand, so a caption set before MostraNovoJogo lands on the window
 * then shown. It is destroyed once that window closes. Each end-of-game window is a local built
 * per call.
 */
#include "shell/dialogos_qt.h"

#include <QString>

#include "controls/controles.h"
#include "controls/rotulo_clicavel.h"
#include "shell/frm_fim_de_jogo.h"
#include "shell/frm_novo_jogo.h"

DialogosQt::DialogosQt(Jogo& j, QWidget* tabela) : j_(j), tabela_(tabela) {}

DialogosQt::~DialogosQt() = default;

FrmNovoJogo& DialogosQt::NovoJogoCarregado() {
    if (!novoJogo_) novoJogo_ = std::make_unique<FrmNovoJogo>(j_, tabela_);
    return *novoJogo_;
}

void DialogosQt::TerceiroBotaoNovoJogo(const std::string& legenda) {
    // This builds the window if none exists, so the caption survives only until the next
    // MostraNovoJogo closes it.
    NovoJogoCarregado().Label4->setText(QString::fromStdString(legenda));
}

void DialogosQt::MostraNovoJogo() {
    NovoJogoCarregado().exec();
    // Reset after the modal exec returns, so the next request builds a fresh window.
    novoJogo_.reset();
}

void DialogosQt::MostraFimDeJogo(const std::string& vencedor, const std::array<LinhaFimDeJogo, 4>& linhas) {
    FrmFimdeJogo fim(tabela_);
    fim.Label2->SetCaption(QString::fromStdString(vencedor));
    for (int k = 0; k < 4; ++k) {
        const QString pontos = QString::fromStdString(linhas[k].pontos);
        fim.Label1[k]->SetCaption(QString::fromStdString(linhas[k].nome));
        // The score goes to both the text and its shadow label, keeping the two identical.
        fim.Label4[k]->SetCaption(pontos);
        fim.Label3[k]->SetCaption(pontos);
    }
    fim.exec();
}
