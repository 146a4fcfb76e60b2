#pragma once
// The printing steps worked examples repeat (a line of text, right-aligned
// text, a stacked fraction, the current x, moving the pen, covering with
// white), each throwing what its primitive throws (a position beyond the
// 16-bit range), so that a drawing runs them one statement at a time with
// vb::skip. Positions are drawing units.

#include <QString>
#include <cstdint>

namespace textsteps {

// The picture's current x, where the last text ended (drawing units).
double currentX();
// A line of text, trimmed, with its top left at (x, y).
void print(double x, double y, const QString& text, int32_t colour, int16_t size, bool bold);
// The same, underlined.
void printUnderlined(double x, double y, const QString& text, int32_t colour, int16_t size, bool bold);
// A line of text ending at x.
void printRight(double x, double y, const QString& text, int32_t colour, int16_t size, bool bold);
// Label (and " = " when addEquals), then numerator over denominator.
void printFraction(double x, double y, int16_t size, const QString& label, int32_t colour, bool addEquals,
    const QString& numerator, const QString& denominator, bool bold);
// Moves the current position to (x, y) by plotting one white point there.
void movePenTo(double x, double y);
// A white filled box from (x, y), width by height, covering what is under it.
void coverWithWhite(double x, double y, double width, double height);

} // namespace textsteps
