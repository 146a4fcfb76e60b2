/*
 * Wraps the library's text printing and number formatting so that each call runs under vb::skip.
 * The formatters return their output string, which is empty if the call fails without writing it.
 */
#include "topics/graphs/GraphingText.h"

#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

namespace graphing {

void text(int x, int y, const QString& text, int32_t colour, int size, bool bold)
{
    vb::skip(PrintText, x, y, text, colour, size, bold ? vb::True : vb::False, TextStylePlain);
}

int fraction(int x, int y, const QString& label, int32_t colour, bool addEquals, const QString& numerator,
    const QString& denominator, int size)
{
    // end starts at 0, so a failed fraction reports an end of 0 and a text placed at end + 10
    // lands at x = 10.
    int16_t end = 0;
    vb::skip([&] {
        PrintStackedFraction(x, y, size, label, colour, addEquals ? vb::True : vb::False, numerator, denominator, end);
    });
    return end;
}

QString number(float v)
{
    QString out;
    vb::skip([&] { FormatNumber(v, out, vb::True); });
    return out;
}

QString degrees(const QString& number)
{
    return number + Symbol::Degree;
}

QString angleText(float angle)
{
    QString out;
    vb::skip([&] { FormatAngle(angle, out); });
    return out;
}

QString lengthText(float length)
{
    QString out;
    vb::skip([&] { FormatLength(length, out); });
    return out;
}

void after(int gap, int y, const QString& line)
{
    vb::skip([&] { text(nextX(gap), y, line, 9); });
}

} // namespace graphing
