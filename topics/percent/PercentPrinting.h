#pragma once
// How the percentage and ratio drawings put texts, fractions and boxes on the
// current picture. Positions are drawing units; a computed position goes to
// the nearest whole unit, halves to even. Each call is one statement of the
// drawing: when it fails it is skipped and the drawing goes on.

#include <QString>
#include <cstdint>

class TopicTemplate;

namespace percent {

void print(
    double x, double y, const QString& text, int32_t colour, int16_t size, bool bold = false, bool underline = false);
void printCentred(double x, double y, const QString& text, int32_t colour, int16_t size);
// Label (with " = " after it when withEquals), then Numerator over Denominator.
void printFraction(double x, double y, int16_t size, const QString& label, int32_t colour, bool withEquals,
    const QString& numerator, const QString& denominator, bool bold);

// Where a chained text starts: the current x that the last text or fraction
// left (its right end), plus Gap.
double nextX(double gap);

// The rest of the drawing goes to the window's calculations panel: offset 0,
// the panel sized for the height the drawing gave it, scale 1.
void drawOnCalcbox(TopicTemplate& window);

} // namespace percent
