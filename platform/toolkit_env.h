#pragma once
// How the window toolkit is set up, before the application object exists.
//
// One table pixel is one device pixel, and point sizes are those of a 96-dpi
// screen. On X11 the window's pictures go to the server without shared memory:
// with it, every repaint that overlaps the last one waits for a round trip to
// the server, and an animation repaints an overlapping spot at every step.
void PreparaToolkit();
