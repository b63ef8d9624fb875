#pragma once
// Message boxes as the user sees them: waiting for the next one to open, and
// where it lies on its screen, with its buttons and the text it draws.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "quando_abrir.h"

// Once the next modal message box is open, hands it to `faz` (which answers it).
inline void QuandoAbrirCaixa(std::function<void(QMessageBox*)> faz) { QuandoAbrir<QMessageBox>(std::move(faz)); }

struct CaixaMedida {
    bool aberta = false;
    QRect caixa, area;    // the box with its frame, and the screen's free area
    QList<QRect> botoes;  // the visible buttons, on the screen
    QString texto;        // as drawn
    QString padrao;       // the default button's caption
};

// Measures the next box, then answers it with the given button.
inline void MedeProximaCaixa(CaixaMedida& medida, QMessageBox::StandardButton resposta) {
    QuandoAbrirCaixa([&medida, resposta](QMessageBox* caixa) {
        medida.aberta = true;
        medida.caixa = caixa->frameGeometry();
        medida.area = caixa->screen()->availableGeometry();
        medida.texto = caixa->text();
        for (QAbstractButton* b : caixa->buttons())
            if (b->isVisible()) medida.botoes << QRect(b->mapToGlobal(QPoint()), b->size());
        if (caixa->defaultButton()) medida.padrao = caixa->defaultButton()->text();
        caixa->button(resposta)->click();
    });
}
