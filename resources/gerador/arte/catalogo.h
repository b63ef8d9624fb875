#pragma once
// Every picture the program loads, by the name it loads it with.
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

struct Figura {
    QString nome;
    std::function<QImage()> desenha;
};

const std::vector<Figura>& Catalogo();
