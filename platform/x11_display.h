#pragma once
// The X display the toolkit talks to, or null when it runs on another platform
// (the offscreen one of the tests).
struct _XDisplay;
class QWidget;

_XDisplay* DisplayX11();

// The X window of the top-level window that holds `janela`, created now if it
// has none yet, without making any other widget native: QWidget::winId() would
// mark the window native, and a native window turns every widget of the window
// that owns it into a native child window of its own (a translucent label
// among them then comes back from its owner's unmap as a black box).
unsigned long JanelaX11(QWidget& janela);
