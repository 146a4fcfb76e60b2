#include "frame/FormulaLine.h"

#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

void printInputLine(int16_t y, const QString& text, int32_t colour)
{
    vb::skip(PrintTextRight, InputLineRight, y, text, colour, 8, vb::True);
}

void printFormulaLine(const FormulaLine& line, const ValueTexts& values)
{
    std::vector<PlacedText> rows;
    rows.push_back({ .x = line.x,
        .y = line.y,
        .text = line.label,
        .colour = line.colour,
        .size = line.size,
        .bold = line.bold,
        .numerator = line.numerator,
        .denominator = line.denominator,
        .addEquals = line.numerator != nullptr });
    for (const FormulaLine::Chained& chained : line.after)
        rows.push_back({ .x = chained.gap,
            .y = line.y,
            .text = chained.text,
            .colour = line.colour,
            .size = line.size,
            .bold = line.bold,
            .afterPrevious = true });
    printPlacedTexts(rows, values);
}

void printFormulaLines(std::initializer_list<FormulaLine> lines, const ValueTexts& values)
{
    for (const FormulaLine& line : lines)
        printFormulaLine(line, values);
}
