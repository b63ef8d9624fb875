#pragma once
#include <QImage>

// The backgrounds of the borderless dialogs and the about window's picture.
QImage NovoJogo();    // 479 x 298
QImage FimDeJogo();   // 384 x 256
QImage Splash();      // 500 x 160
QImage Sobre();       // 70 x 118
