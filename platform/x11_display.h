#pragma once
// The X display the toolkit talks to, or null when it runs on another platform
// (the offscreen one of the tests).
struct _XDisplay;

_XDisplay* DisplayX11();
