#pragma once
// The one protocol every construction of the geometry window follows: the
// caption and panel height, the wrap of the step counter, the parts that
// belong to no step, the blocks of the steps on show (each naming the next
// step on the step button) and the switch to the calculations panel at the end.

#include "common/DrawnTextClearance.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class Geometry;

struct Construction {
    QString title; // after "GEOMETRY:   " in the caption
    int16_t steps = 0; // the counter wraps to 0 at this count
    std::function<void()> beforeWrap {}; // drawn (always) before the counter wraps
    std::function<void()> always {}; // drawn after the wrap, outside the steps
    // Step k's block of panel p (both from 1) at [(p - 1) * steps + k - 1].
    std::vector<std::function<void()>> blocks {};
    // The steps are drawn panel by panel; only the last panel captions the step button.
    int panels = 1;
    std::function<void()> after {}; // drawn (always) after the steps
};

// Draws the construction under the window's step state.
void drawConstruction(Geometry& window, const Construction& construction);

// Whether step k (from 1) is on show.
bool stepShown(const Geometry& window, int step);

// The step button's caption: "Step " and the number, then a full stop.
void captionStepButton(Geometry& window, int step);

// The texts the constructions print: the heading (bold, underlined, at
// (20, 30)) and a numbered instruction at x 20, both in blue, size 8.
void printConstructionHeading(const QString& text, int x = 20, int y = 30);
void printInstruction(int y, const QString& text, int x = 20, int size = 8);
// The heading and an instruction as those two print them, not printed.
PlannedText constructionHeadingText(const QString& text);
PlannedText instructionText(int y, const QString& text);

// How far right a figure stands from its own place so that each of its
// Labels stands clear of the construction's StepTexts (all of them, shown or
// not, so the figure keeps one place through the steps): where a label would
// lie over one, the figure moves until that label starts after that text's
// end, as far as a label stands from its line's end. 0 where every label
// stands clear at the figure's own place.
int figureShiftClearOf(std::span<const PlannedText> labels, std::span<const PlannedText> stepTexts);

// Plain or bold text (size 8 unless given) at (x, y).
void printFigureText(int x, int y, const QString& text, int32_t colour, bool bold, int size = 8);

// An arc of the given radius from Start to End degrees, counterclockwise.
void drawArc(int style, int x, int y, float radius, int32_t colour, float startDegrees, float endDegrees);

// The current point a construction line or box line left, in whole drawing units.
QPoint currentDrawingPoint();

// A number as the labels write it: a blank before a number that is not
// negative, no trailing zeros.
QString signedNumberText(double value);
