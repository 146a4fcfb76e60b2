#pragma once
// The text steps every Graphing drawing uses, each a statement of its own that
// is skipped when it fails.

#include <QString>
#include <cstdint>

namespace graphing {

// Verdana text, left-aligned at (x, y).
void text(int x, int y, const QString& text, int32_t colour, int size = 8, bool bold = false);
// A fraction after its label (and " = " when addEquals); returns the x where it ends.
int fraction(int x, int y, const QString& label, int32_t colour, bool addEquals, const QString& numerator,
    const QString& denominator, int size = 8);
// v as a value label writes it, rounded.
QString number(float v);
// An angle as FormatAngle writes it, a length as FormatLength does; empty when that fails.
QString angleText(float angle);
QString lengthText(float length);
// The number followed by the degree sign.
QString degrees(const QString& number);
// A text in colour 9 a gap right of where the last one ended.
void after(int gap, int y, const QString& line);

} // namespace graphing
