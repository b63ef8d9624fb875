#pragma once
// The frame the window manager puts around a top-level window (its title bar
// and borders), in pixels, and what the X server tells of the window later on.
#include <QMargins>
#include <QPoint>
#include <functional>
#include <optional>

class QObject;
class QWidget;

// The frame the window has, or will have. A window not yet shown has none:
// the manager is asked what it will put around it (_NET_REQUEST_FRAME_EXTENTS),
// and the answer awaited a short while, so that the window can be placed
// before it appears; std::nullopt when the answer has not come by then (it
// comes later: OuveAJanela tells it). Empty for a frameless window, and where
// no X11 window manager answers (the offscreen platform of the tests, a
// manager that does not tell).
std::optional<QMargins> MolduraDaJanela(QWidget& janela);

// What the X server tells of a top-level window: each frame the manager sets
// around it, and where its client area stands on the screen after each change
// of its place or size.
struct AvisosDaJanela {
    std::function<void(const QMargins&)> moldura;
    std::function<void(const QPoint&)> lugar;
};

// Tells `avisos` for as long as `dono` lives. Nothing where there is no X11
// display.
void OuveAJanela(QWidget& janela, QObject& dono, AvisosDaJanela avisos);
