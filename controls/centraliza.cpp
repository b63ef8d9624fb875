#include "controls/centraliza.h"

#include <QWidget>

#include "controls/twips.h"
#include "platform/frame_extents.h"
#include "platform/screen.h"

void CentralizaForm(QWidget& frm) { CentralizaForm(frm, MolduraDaJanela(frm)); }

// The window's place is its frame's corner; the client area is set, inside the
// frame, since a window that already has its native counterpart would take a
// move as the client area's place and one that has none as the frame's.
void CentralizaForm(QWidget& frm, const QMargins& moldura) {
    const double altura = PixelsParaTwips(frm.height() + moldura.top() + moldura.bottom());
    const double largura = PixelsParaTwips(frm.width() + moldura.left() + moldura.right());
    const double top = AlturaTelaTwips() / 2 - altura / 2;
    const double left = LarguraTelaTwips() / 2 - largura / 2;
    const QPoint canto(TwipsParaPixels(left) + moldura.left(), TwipsParaPixels(top) + moldura.top());
    frm.setGeometry(QRect(canto, frm.size()));
}
