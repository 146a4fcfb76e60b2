/*
 * Prints fixed rows of text, writes one line of working in the calculations box, and divides with
 * the runtime's division-by-zero error.
 */
#include "topics/number/DrawingHelpers.h"

#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"
#include "platform/vbrt.h"

void printPlacedTexts(std::initializer_list<PlacedText> rows)
{
    for (const PlacedText& row : rows)
        vb::skip(PrintText, row.x, row.y, QString::fromUtf8(row.text), row.colour, row.size,
            row.bold ? vb::True : vb::False, row.underline ? TextStyleUnderline : TextStylePlain);
}

void printCalculationLine(TopicTemplate& window, const QString& line)
{
    // The box is made current and sized before printing, so the line lands there and not on the
    // picture.
    useCalculationsBox(window);
    vb::skip(SizeCalcbox);
    vb::skip(PrintText, 10, 25, line, 9, 8, vb::False, TextStylePlain);
}

double divide(double a, double b)
{
    // Compared exactly with zero: any nonzero divisor, however small, divides.
    if (b == 0)
        throw vb::VbError(vb::DivisionByZero);
    return a / b;
}
