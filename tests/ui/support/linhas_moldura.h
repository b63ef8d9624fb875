#pragma once
// A window's frames against its controls: the pixels each frame paints itself
// (its lines and its caption, without the controls it holds), and the controls
// whose boxes reach any of them.
#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// A control named by its text where it has one.
inline QString NomeDoControle(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return QString("%1 \"%2\"").arg(w->metaObject()->className(), b->text());
    if (auto* l = qobject_cast<const QLabel*>(w)) return QString("%1 \"%2\"").arg(w->metaObject()->className(), l->text());
    return w->metaObject()->className();
}

// Every control (a widget whose container is the window or a frame) whose box,
// grown by `folga` pixels on each side, holds a pixel that a frame paints; one
// line per control and frame. Empty when no control touches a frame's line.
inline QStringList ControlesNasLinhas(QWidget& janela, int folga) {
    QList<QWidget*> controles;
    for (QWidget* w : janela.findChildren<QWidget*>())
        if (!qobject_cast<QGroupBox*>(w) && (w->parentWidget() == &janela || qobject_cast<QGroupBox*>(w->parentWidget())))
            controles << w;
    QStringList encontrados;
    for (QGroupBox* moldura : janela.findChildren<QGroupBox*>()) {
        QImage tinta(moldura->size(), QImage::Format_ARGB32_Premultiplied);
        tinta.fill(Qt::transparent);
        moldura->render(&tinta, QPoint(), QRegion(), QWidget::RenderFlags());
        for (QWidget* c : controles) {
            const QRect caixa = QRect(c->parentWidget()->mapTo(&janela, c->pos()), c->size())
                                    .adjusted(-folga, -folga, folga, folga)
                                    .translated(-moldura->mapTo(&janela, QPoint()));
            const QRect dentro = caixa.intersected(tinta.rect());
            bool toca = false;
            for (int y = dentro.top(); y <= dentro.bottom() && !toca; ++y)
                for (int x = dentro.left(); x <= dentro.right() && !toca; ++x) toca = qAlpha(tinta.pixel(x, y)) > 0;
            if (toca) encontrados << NomeDoControle(c) + " on " + NomeDoControle(moldura) + " \"" + moldura->title() + "\"";
        }
    }
    return encontrados;
}

// Whether the frames paint anything at all (a frame drawn nowhere would pass).
inline bool MoldurasPintam(QWidget& janela) {
    for (QGroupBox* moldura : janela.findChildren<QGroupBox*>()) {
        QImage tinta(moldura->size(), QImage::Format_ARGB32_Premultiplied);
        tinta.fill(Qt::transparent);
        moldura->render(&tinta, QPoint(), QRegion(), QWidget::RenderFlags());
        int pintados = 0;
        for (int y = 0; y < tinta.height(); ++y)
            for (int x = 0; x < tinta.width(); ++x) pintados += qAlpha(tinta.pixel(x, y)) > 0;
        // Its four sides at least.
        if (pintados < moldura->width() + moldura->height()) return false;
    }
    return true;
}
