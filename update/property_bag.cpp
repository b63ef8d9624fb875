/*
 * Keeps entries in a list and looks them up with a linear, case-insensitive scan. A write first
 * removes any existing entry and then appends, so a rewritten name moves to the end.
 */
#include "update/property_bag.h"

PropertyBag::PropertyBag(std::initializer_list<QPair<QString, QVariant>> entradas) : entradas_(entradas) {}

qsizetype PropertyBag::Indice(const QString& nome) const {
    for (qsizetype i = 0; i < entradas_.size(); ++i)
        if (entradas_[i].first.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString& nome, const QVariant& padrao) const {
    const qsizetype i = Indice(nome);
    return i < 0 ? padrao : entradas_[i].second;
}

void PropertyBag::WriteProperty(const QString& nome, const QVariant& valor, const QVariant& padrao) {
    const qsizetype i = Indice(nome);
    if (i >= 0) entradas_.removeAt(i);
    // Writing a value equal to a valid default leaves the name absent, so reading it back returns
    // the caller's default.
    if (padrao.isValid() && valor == padrao) return;
    entradas_.append({nome, valor});
}

bool PropertyBag::Contem(const QString& nome) const { return Indice(nome) >= 0; }

QStringList PropertyBag::Nomes() const {
    QStringList nomes;
    for (const auto& e : entradas_) nomes << e.first;
    return nomes;
}
