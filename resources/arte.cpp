#include "resources/arte.h"

#include <QHash>
#include <QImage>
#include <future>

#include "platform/app_info.h"

namespace {
QString Caminho(const QString& nome) { return ArquivoDoPrograma(QStringLiteral("art/") + nome + QStringLiteral(".png")); }

// Pictures being decoded on another thread, taken over by the first Figura() that asks.
QHash<QString, std::shared_future<QImage>>& EmPreparo() {
    static QHash<QString, std::shared_future<QImage>> preparo;
    return preparo;
}
}  // namespace

void PreparaFiguras(const QStringList& nomes) {
    for (const QString& nome : nomes) {
        // The file's path is found now, on this thread; only the decoding moves away.
        const QString caminho = Caminho(nome);
        EmPreparo().insert(nome, std::async(std::launch::async, [caminho] { return QImage(caminho); }).share());
    }
}

QPixmap Figura(const QString& nome) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(nome);
    if (it != cache.constEnd()) return *it;
    QPixmap p;
    auto preparada = EmPreparo().find(nome);
    if (preparada != EmPreparo().end()) {
        p = QPixmap::fromImage(preparada->get());
        EmPreparo().erase(preparada);
    } else {
        p = QPixmap(Caminho(nome));
    }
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
