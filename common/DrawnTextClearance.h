#pragma once
// Whether a label would stand clear of the texts already drawn: a drawing that
// moves a label only where it would lie over another asks this at the size
// drawn, in the fonts the picture prints with.

#include <QPoint>
#include <QString>

#include <optional>

// Whether Text, printed at (X, Y) in the drawing's units as PrintText prints
// it (Verdana, Size, Bold), would have its ink over the ink of a text already
// drawn on the current picture; inks sharing no more than Touch pixels either
// way count as clear (one line's descender on the next line's capitals), as
// the robustness passes count them.
// False where there is no picture to ask or the place is out of range.
bool LiesOverDrawnText(int X, int Y, const QString& Text, int Size, bool Bold, double Touch = 1);

// Whether all the ink of Text, printed at (X, Y) as PrintText prints it, lies
// inside the current picture (true where there is no picture to ask or the
// place is out of range).
bool InkInsidePicture(int X, int Y, const QString& Text, int Size, bool Bold);

// Where a text that gives way moves to: the first place from (X, Y) on, Step
// units at a time, where Text (as PrintText prints it) stands clear of every
// text already drawn, even Gap units back the way it came, with its ink inside
// the picture; (X, Y) itself where it stands so there. None where it leaves
// the picture first (or Step is no step).
std::optional<QPoint> FirstClearPlace(int X, int Y, QPoint Step, const QString& Text, int Size, bool Bold, int Gap = 0);

// A text not yet printed, as PrintText would print it: at (x, y) in the
// drawing's units, Verdana at size, bold or not.
struct PlannedText {
    int x = 0;
    int y = 0;
    QString text;
    int size = 8;
    bool bold = false;
};

// Whether the ink of A would lie over the ink of B, both printed on the
// current picture as planned, counted as LiesOverDrawnText counts it: for a
// text that would meet one printed later in the drawing (a step's text, a
// letter still to come). False where there is no picture to ask.
bool TextsWouldMeet(const PlannedText& A, const PlannedText& B, double Touch = 1);
