#include "topics/unlisted/Algebra0Lines.h"

#include "common/CheckedTexts.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

void printEquationLines(std::span<const EquationLine> lines, const EquationColumn& column, const ValueTexts& values)
{
    for (const EquationLine& line : lines) {
        vb::skip([&] { PrintTextRight(column.leftEnd, line.y, values.fill(line.left), column.colour, 10, vb::True); });
        vb::skip([&] {
            PrintText(column.rightStart, line.y, values.fill(line.right), column.colour, 10, vb::True, TextStylePlain);
        });
        if (line.note)
            vb::skip([&] {
                PrintText(
                    nextX(20), line.noteY, values.fill(line.note), column.noteColour, 8, vb::False, TextStylePlain);
            });
    }
}

std::optional<QString> algebra0Result(std::optional<float> value)
{
    return checked::textOf(value, checked::resultText);
}

int16_t measuredFractionWidth(int16_t y, const QString& numerator, const QString& denominator, int32_t colour)
{
    int16_t end = vb::True;
    PrintStackedFraction(1000, y, 10, QString(), colour, vb::False, numerator, denominator, end);
    return int16_t(end - 1000);
}
