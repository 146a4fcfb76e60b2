#pragma once
// Where the shared viewer windows go: centred on the main window, whose outer
// size they read (the screen's when the main window is not open, as in tests
// that open a viewer alone).

namespace vb {
class Window;
}

int mainWindowWidth(); // twips
int mainWindowHeight(); // twips
void centreOnMainWindow(vb::Window& window);
