#pragma once
// Saved properties of a control, as named entries in the order written. An
// entry equal to its default is not stored; names match without regard to case.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<QPair<QString, QVariant>> entradas);

    QVariant ReadProperty(const QString& nome, const QVariant& padrao = QVariant()) const;
    void WriteProperty(const QString& nome, const QVariant& valor, const QVariant& padrao = QVariant());
    bool Contem(const QString& nome) const;
    QStringList Nomes() const;

private:
    qsizetype Indice(const QString& nome) const;
    QList<QPair<QString, QVariant>> entradas_;
};
