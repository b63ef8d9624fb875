#include "resources/arte.h"

#include <QHash>

#include "platform/app_info.h"

QPixmap Figura(const QString& nome) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(nome);
    if (it != cache.constEnd()) return *it;
    QPixmap p(ArquivoDoPrograma(QStringLiteral("art/") + nome + QStringLiteral(".png")));
    cache.insert(nome, p);
    return p;
}

QPixmap Figura(const QString& modelo, int indice) {
    return Figura(modelo + QLatin1Char('_') + QString::number(indice));
}

QCursor CursorMao() {
    const QPixmap p = Figura(QStringLiteral("mao"));
    if (p.isNull()) return QCursor(Qt::PointingHandCursor);
    // The generator draws the fingertip at this spot.
    return QCursor(p, 10, 1);
}

QIcon IconePrograma() {
    QIcon icone;
    for (int tamanho : {16, 32, 48}) {
        const QPixmap p = Figura(QStringLiteral("icone"), tamanho);
        if (!p.isNull()) icone.addPixmap(p);
    }
    return icone;
}
