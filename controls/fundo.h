#pragma once
// The picture that covers a borderless dialog; a plain dark fill stands in when
// the picture is missing, so the texts stay readable.
#include <QPainter>
#include <QWidget>

#include "resources/arte.h"

inline void PintaFundo(QPainter& p, const QWidget& janela, const QString& figura) {
    const QPixmap fundo = Figura(figura);
    if (fundo.isNull())
        p.fillRect(janela.rect(), QColor(32, 40, 52));
    else
        p.drawPixmap(0, 0, fundo);
}
