#include "topics/number/DrawingHelpers.h"

#include "common/SharedState.h"
#include "frame/TopicFrame.h"
#include "frame/TopicTemplate.h"

#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

void printPlacedTexts(std::initializer_list<PlacedText> rows)
{
    for (const PlacedText& row : rows) {
        vb::skipOnError([&] {
            int16_t bold = row.bold ? vb::True : vb::False;
            PrintText(row.x, row.y, QString::fromUtf8(row.text), row.colour, row.size, bold,
                row.underline ? TextStyleUnderline : TextStylePlain);
        });
    }
}

void printCalculationLine(TopicTemplate& window, const QString& line)
{
    vb::skipOnError([&] { Shared.CurrentPicture = window.Calcbox(); });
    Shared.DrawOffsetX = 0;
    vb::skipOnError([] { SizeCalcbox(); });
    Shared.DrawScale = 1.0f;
    vb::skipOnError([&] {
        int16_t bold = vb::False;
        PrintText(10, 25, line, 9, 8, bold, TextStylePlain);
    });
}

double divide(double a, double b)
{
    if (b == 0)
        throw vb::VbError(vb::DivisionByZero);
    return a / b;
}
