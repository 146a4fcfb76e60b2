#pragma once
// What the eight Triangle Ratios drawings print alike: the number texts, a
// line of text as one statement, the example block as rows of data, and the
// calculations panel with its lines.

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

class TriangleRatios;

namespace triangles {

// FormatLength, FormatAngle and FormatResult texts. A result is first stored
// as a Single: beyond that range it is the overflow error.
QString lengthText(float length);
QString angleText(float angle);
QString resultText(double value);

// The sign of the angle ø, and "angle ø".
QString angleMark();
QString angleName();

// One statement printing one line of text: a failure while the text is made
// or printed skips the line.
void printLine(int x, int y, const std::function<QString()>& text, int32_t colour, int size = 8, bool bold = false);
// A line at the picture's current x + 10, where the text or fraction before it ended.
void printLineAfter(int y, const std::function<QString()>& text, int32_t colour, int size = 8, bool bold = false);
// A stacked fraction after its label (markup allowed), as one statement.
void printFraction(int x, int y, const QString& label, bool addEquals, const std::function<QString()>& numerator,
    const std::function<QString()>& denominator, int32_t colour, bool bold);

// One line of an example block; the headings "Example." and "Equation
// Editor." are underlined.
struct ExampleLine {
    int16_t y = 0;
    const char* text = ""; // UTF-8
    bool underline = false;
};
// The example block in colour 8, at x 25 in size 8 unless given.
void printExample(std::span<const ExampleLine> lines, int16_t x = 25, int16_t size = 8);

// The switch to the calculations panel, then its lines: colour 9, size 8,
// not bold, at x 10 (or after the text before).
void startCalculations(TriangleRatios& window);
void calculationLine(int y, const std::function<QString()>& text);
void calculationAfter(int y, const std::function<QString()>& text);

} // namespace triangles
