/*
 * Text helpers shared by the triangle drawings. Formatters turn lengths, angles and results into
 * strings, and printers place plain lines, stacked fractions and example blocks on the picture.
 * The line and fraction printers run inside vb::skip.
 */
#include "topics/triangles/TriangleTexts.h"

#include "common/Arithmetic.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/triangles/TriangleRatios.h"

#include <vector>

namespace triangles {

QString lengthText(float length)
{
    // Wraps the out-parameter formatter so callers get the text back as a value.
    QString out;
    FormatLength(length, out);
    return out;
}

QString angleText(float angle)
{
    QString out;
    FormatAngle(angle, out);
    return out;
}

QString resultText(double value)
{
    // The double is first stored as a Single, so the printed result matches the Single values the
    // window keeps.
    return FormatResult(toSingle(value));
}

QString angleMark()
{
    return QString(Symbol::AngleMark);
}

QString angleName()
{
    return QStringLiteral("angle ") + Symbol::AngleMark;
}

void printLine(int x, int y, const std::function<QString()>& text, int32_t colour, int size, bool bold)
{
    // The text callback is called inside the skip's callback, so building the string gets the same
    // handling as printing it.
    vb::skip([&] {
        int16_t weight = bold ? vb::True : vb::False;
        PrintText(x, y, text(), colour, size, weight, TextStylePlain);
    });
}

void printLineAfter(int y, const std::function<QString()>& text, int32_t colour, int size, bool bold)
{
    vb::skip([&] {
        int16_t weight = bold ? vb::True : vb::False;
        // The x comes from nextX(10), not from the caller, so the line continues after whatever
        // was printed before it.
        PrintText(nextX(10), y, text(), colour, size, weight, TextStylePlain);
    });
}

void printFraction(int x, int y, const QString& label, bool addEquals, const std::function<QString()>& numerator,
    const std::function<QString()>& denominator, int32_t colour, bool bold)
{
    vb::skip([&] {
        int16_t weight = bold ? vb::True : vb::False;
        // Fractions are always printed at size 8.
        PrintStackedFraction(
            x, y, 8, label, colour, addEquals ? vb::True : vb::False, numerator(), denominator(), weight);
    });
}

void printExample(std::span<const ExampleLine> lines, int16_t x, int16_t size)
{
    // Every row shares x and size and is printed in colour 8; only y, text and underline come from
    // each line.
    std::vector<PlacedText> rows;
    rows.reserve(lines.size());
    for (const ExampleLine& line : lines)
        rows.push_back(
            { .x = x, .y = line.y, .text = line.text, .colour = 8, .size = size, .underline = line.underline });
    printPlacedTexts(rows);
}

void startCalculations(TriangleRatios& window)
{
    useValueVersion(window);
}

void calculationLine(int y, const std::function<QString()>& text)
{
    // Calculation lines start at x 10 in colour 9.
    printLine(10, y, text, 9);
}

void calculationAfter(int y, const std::function<QString()>& text)
{
    printLineAfter(y, text, 9);
}

} // namespace triangles
