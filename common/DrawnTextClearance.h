#pragma once
// Whether a label would stand clear of the texts already drawn: a drawing that
// moves a label only where it would lie over another asks this at the size
// drawn, in the fonts the picture prints with.

#include <QString>

// Whether Text, printed at (X, Y) in the drawing's units as PrintText prints
// it (Verdana, Size, Bold), would have its ink over the ink of a text already
// drawn on the current picture; inks sharing no more than Touch pixels either
// way count as clear (one line's descender on the next line's capitals), as
// the robustness passes count them.
// False where there is no picture to ask or the place is out of range.
bool LiesOverDrawnText(int X, int Y, const QString& Text, int Size, bool Bold, double Touch = 1);
