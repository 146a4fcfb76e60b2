/*
 * Prints worked formulas as text lines: a label, shown as a fraction when a numerator is given,
 * and then chained texts each placed after the previous one, with values filled in from
 * ValueTexts. When brokenStep is positive, the first chained text that would run off the picture
 * starts a new line instead. The returned y lets callers place what follows.
 */
#include "frame/FormulaLine.h"

#include "common/BrokenResultLine.h"
#include "common/NextPosition.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

void printInputLine(int16_t y, const QString& text, int32_t colour)
{
    vb::skip(PrintTextRight, InputLineRight, y, text, colour, 8, vb::True);
}

namespace {

// Whether the chained text, filled, fits on the picture after the current x.
bool chainedFits(const FormulaLine& line, const FormulaLine::Chained& chained, const ValueTexts& values)
{
    // Starts as true and changes only if the lambda runs.
    bool fits = true;
    vb::skip([&] { fits = FitsOnPicture(nextX(chained.gap), values.fill(chained.text), line.size, line.bold); });
    return fits;
}

const char* withoutLeadingSpaces(const char* text)
{
    while (*text == ' ')
        ++text;
    return text;
}

} // namespace

// A fraction label gets an equals sign and is never broken (brokenStep 0).
int16_t printFormulaLine(const FormulaLine& line, const ValueTexts& values)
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
        .addEquals = line.numerator != nullptr,
        .brokenStep = line.numerator ? int16_t(0) : line.brokenStep });
    printPlacedTexts(rows, values);
    int16_t y = line.y;
    bool broken = false;
    for (const FormulaLine::Chained& chained : line.after) {
        PlacedText row { .x = chained.gap,
            .y = y,
            .text = chained.text,
            .colour = line.colour,
            .size = line.size,
            .bold = line.bold,
            .afterPrevious = true };
        // Only the first overflow breaks the line. For example, with y 100 and step 15, the text
        // moves to y 115, indented 20 and without leading spaces, and later texts follow it there.
        if (line.brokenStep > 0 && !broken && !chainedFits(line, chained, values)) {
            broken = true;
            y = int16_t(line.y + line.brokenStep);
            row = { .x = int16_t(line.x + 20),
                .y = y,
                .text = withoutLeadingSpaces(chained.text),
                .colour = line.colour,
                .size = line.size,
                .bold = line.bold };
        }
        printPlacedTexts({ row }, values);
    }
    // For a plain label, y is recomputed from the label's own wrapping. For example, 3 lines with
    // step 15 give y + 30.
    if (!line.numerator && line.brokenStep > 0)
        vb::skip([&] {
            const int lines = ResultLineCount(line.x, values.fill(line.label), line.size, 20, line.bold);
            y = int16_t(line.y + (lines - 1) * line.brokenStep);
        });
    return y;
}

// The returned ys are dropped, so each line is positioned by its own y.
void printFormulaLines(std::initializer_list<FormulaLine> lines, const ValueTexts& values)
{
    for (const FormulaLine& line : lines)
        printFormulaLine(line, values);
}
