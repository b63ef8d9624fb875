#pragma once
// Centring a window on the screen: the window as a whole, the window manager's
// frame included, as the user sees it.
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// Measures the frame the manager gives the window (none for a frameless one).
// A manager that tells it only after the short wait gets the window centred as
// if frameless at first, and centred again once it tells
// (CentraQuandoAMolduraChegar).
void CentralizaForm(QWidget& frm);
// With the frame given: its left, top, right and bottom widths in pixels.
void CentralizaForm(QWidget& frm, const QMargins& moldura);

// Where the client area of a window of this size goes for the window, frame
// and all, to stand in the middle of the screen.
QPoint CantoCentrado(const QSize& tamanho, const QMargins& moldura);

// A window centred before the manager told its frame: centred again, frame and
// all, once the manager tells it, however late, unless the window has been
// moved meanwhile. Meanwhile, and until the manager has carried out the move,
// the window is not told open (platform/eventos.h). Lives beside the window
// until then, or until the window hides.
class CentraQuandoAMolduraChegar : public QObject {
    Q_OBJECT

public:
    explicit CentraQuandoAMolduraChegar(QWidget& janela);

    // What the X server tells (platform/frame_extents.h); the tests stand in for it.
    void MolduraChegou(const QMargins& moldura);
    void JanelaEsta(const QPoint& canto);

    // Leaves the window where it is, and to be told open.
    void Termina();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:

    QWidget& janela_;
    QPoint pedido_;          // where the client area was last put
    bool movendo_ = false;   // a move asked of the manager, not yet seen carried out
    bool terminado_ = false;
};
