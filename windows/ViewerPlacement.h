#pragma once
// Where the shared viewer windows go: centred on the main window, whose outer
// size they read (the screen's when the main window is not open, as in tests
// that open a viewer alone).

class QWidget;

namespace vb {
class Window;
}

int mainWindowWidth(); // twips
int mainWindowHeight(); // twips
void centreOnMainWindow(vb::Window& window);

// Shows a viewer in front. A viewer composes its view when it becomes active;
// one that already was active is composed again, so that it shows what its
// caller has just changed rather than the previous text.
void showViewer(vb::Window& viewer);

// Puts a window of its own beside `anchor` (a control on screen): to its
// right, else to its left, moved up or down as far as needed to stay inside
// the main window; centred on the main window where neither side has room.
void placeBeside(vb::Window& window, QWidget* anchor);
