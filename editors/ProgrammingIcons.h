#pragma once
// The images of the programming window's nine toolbar buttons, drawn here.

#include <QIcon>

// Button 1 to 9 (Open, Save As, Print Program, Print Run, Cut, Copy, Paste,
// Program, Notes); an empty icon otherwise.
QIcon programmingToolbarIcon(int button);
