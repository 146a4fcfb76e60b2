#pragma once
// The pictures of the main toolbar's seven buttons, drawn by the program.

#include <QIcon>

// Button 1 print, 2 copy, 3 notes, 4 calculations, 5 graph, 6 scale down,
// 7 scale up; any other index gives an empty icon.
QIcon toolbarIcon(int index);
