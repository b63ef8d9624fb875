#include "controls/centraliza.h"

#include <QWidget>

#include "controls/twips.h"
#include "platform/screen.h"

void CentralizaForm(QWidget& frm) {
    const double top = AlturaTelaTwips() / 2 - PixelsParaTwips(frm.height()) / 2;
    const double left = LarguraTelaTwips() / 2 - PixelsParaTwips(frm.width()) / 2;
    frm.move(TwipsParaPixels(left), TwipsParaPixels(top));
}
