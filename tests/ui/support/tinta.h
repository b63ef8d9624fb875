#pragma once
// How much ink a text leaves in a font: the sum of its pixels' darkness, in
// whole black pixels. Tells a bold face that really is bold from one that only
// claims to be.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

inline double TintaDoTexto(const QFont& fonte, const QString& texto) {
    QImage img(600, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(fonte);
    p.setPen(Qt::black);
    p.drawText(4, 40, texto);
    p.end();
    double tinta = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) tinta += 255 - qGray(img.pixel(x, y));
    return tinta / 255;
}
