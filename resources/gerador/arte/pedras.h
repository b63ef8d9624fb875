#pragma once
// The tiles: faces, backs and pip halves in both styles, drawn at the exact
// sizes the table lays them out with.
#include <QImage>
#include <QRectF>

enum class Estilo { Marfim = 0, Coloridas = 1 };

enum class Lado { Face, Costas };

// How a tile sits in its picture: where its body lies and what falls around it.
enum class Entorno {
    Nenhum,      // the body fills the picture
    SombraMesa,  // a short shadow on the baize, right and below
    SombraRack,  // a longer shadow, right and below
    Brilho,      // the pile's green glow all round, and a shadow
};

QImage Pedra(int largura, int altura, const QRectF& corpo, Estilo estilo, Lado lado,
             Entorno entorno);

// One half of a face showing 0 to 6 pips on a transparent ground. Upright halves
// belong to upright tiles; lying halves have their pattern turned a quarter.
QImage MeiaPedra(int largura, int altura, int pintas, Estilo estilo, bool deitada);
