#pragma once
// The worked transformation of a rectangle's area formula, c = a × b, made
// to give c and then b, shared by the algebra 1 windows: in letters on the
// picture with the student's lengths beside it, then the same steps with the
// numbers in the calculations panel.

#include <functional>

enum class CancelStrokes {
    None,
    // Strokes across the factors that cancel in the panel's steps; they move
    // left by one unit for each zoom step.
    Drawn,
};

// Draws on the current picture, then calls toValueVersion (which makes the
// window's calculations panel the current picture) and draws the panel. A
// statement that fails is skipped.
void drawAreaFormulaTransformation(
    float a, float b, CancelStrokes strokes, const std::function<void()>& toValueVersion);
