#include "topics/number/IndexLawDrawings.h"
#include "common/GuardedDrawing.h"

#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/number/IndexArithmetic.h"
#include "topics/number/PowersIndices.h"

#include <array>

using indices::IndexLaw;
using vb::skip;

namespace {

// Where the two twins differ; everything else they draw alike.
struct IndexLawStyle {
    IndexLaw law;
    int32_t ruleColour;
    std::array<int32_t, 3> powerColours; // n1, n2, n3
    const char* combinedLabel;
    int32_t combinedColour;
    bool combinedAfterWrittenForm; // the combined index is drawn after the written product
    const char* joinIndices; // between the indices of the combined index
    const char* sign; // between the powers (UTF-8)
    int32_t resultColour;
    int16_t resultIndexGap;
    int32_t productColour;
    bool valueWhateverTheIndex; // the value line also for an index of 0 or below
    int32_t valueColour;
    int32_t ruleTextColour;
    int32_t ruleIndexColour;
    const char* ruleLine;
    const char* signThenN; // the sign and " n" in the general rule
    const char* ruleExponent;
    const char* example;
    const char* exampleFormula;
};

const IndexLawStyle Multiplying { IndexLaw::Multiply, 3, { 12, 9, 2 }, "Sum of Indices = ", 1, false, " + ", "\u00D7",
    5, 0, 2, true, 4, 6, 12, "Simply add the indices.", "\u00D7 n", "i1 + i2 + i3", "base b = 8 : i1 x = 3 : i2 y = -5",
    "b^(x + y)" };
const IndexLawStyle Dividing { IndexLaw::Divide, 7, { 2, 4, 5 }, "Sum of Indices  = ", 12, true, " - ", "\u00F7", 9, 2,
    1, false, 6, 4, 9, "Subtract the indices.", "\u00F7 n", "i1 - i2 - i3", "base b = 5 : i1 x = 2 : i2 y = 3",
    "b^(x - y)" };

void drawIndexLaw(PowersIndices& window, const IndexLawStyle& style)
{
    const float b = window.BaseNumber;
    const std::array<int16_t, 3> i { window.Index1, window.Index2, window.Index3 };
    skip(DrawRule, 60, style.ruleColour);
    skip(DrawRule, 230, style.ruleColour);
    const QString baseText = FormatResult(b);
    window.showDrawnValue(0, baseText);
    std::array<QString, 3> indexTexts;
    for (size_t k = 0; k < 3; ++k)
        indexTexts[k] = FormatResult(i[k]);

    // The three powers side by side.
    const std::array<const char*, 3> names { "n1 = ", "n2 = ", "n3 = " };
    for (size_t k = 0; k < 3; ++k) {
        const int32_t colour = style.powerColours[k];
        printTextAt(k == 0 ? 75 : afterCurrentX(100), 20, QString::fromLatin1(names[k]) + baseText, colour, 10, true);
        printTextAt(afterCurrentX(2), 18, indexTexts[k], colour, 8, true);
    }

    const auto printCombinedIndex = [&] {
        printTextAt(30, 80, QString::fromLatin1(style.combinedLabel) + baseText, style.combinedColour, 10, true);
        const QString join = QString::fromLatin1(style.joinIndices);
        printTextAt(afterCurrentX(2), 75, indexTexts[0] + join + indexTexts[1] + join + indexTexts[2],
            style.combinedColour, 8, true);
    };
    if (!style.combinedAfterWrittenForm)
        printCombinedIndex();

    // The powers written as one product or quotient.
    printTextAt(350, 80, QStringLiteral("Original form."), 8, 8);
    for (size_t k = 0; k < 3; ++k) {
        const QString factor = k == 0 ? baseText : QString::fromUtf8(style.sign) + QStringLiteral(" ") + baseText;
        printTextAt(afterCurrentX(k == 0 ? 10 : 5), 80, factor, 8, 10, true);
        printTextAt(afterCurrentX(1), 78, indexTexts[k], 8, 8);
    }
    if (style.combinedAfterWrittenForm)
        printCombinedIndex();

    int16_t s = 0;
    skip([&] { s = indices::combinedIndex(style.law, i[0], i[1], i[2]); });
    printTextAt(150, 120, QStringLiteral(" = ") + baseText, style.resultColour, 10, true);
    printTextAt(afterCurrentX(style.resultIndexGap), 115, FormatResult(s), style.resultColour, 8, true);

    const QString product = indices::repeatedProduct(baseText, s);
    if (s < 0) {
        skip([&] {
            PrintStackedFraction(
                150, 160, 10, QString(), style.productColour, vb::True, QStringLiteral("1"), product, vb::True);
        });
    } else {
        printTextAt(
            150, 160, s == 0 ? QStringLiteral(" = 1") : QStringLiteral(" = ") + product, style.productColour, 10, true);
    }
    if (style.valueWhateverTheIndex || s > 0)
        skip([&] {
            printTextAt(150, 200, QStringLiteral(" = ") + indices::powerText(b, s), style.valueColour, 10, true);
        });

    // The general rule: n^i1 × n^i2 × n^i3 = n^(i1 + i2 + i3).
    const int32_t c = style.ruleTextColour;
    const int32_t ic = style.ruleIndexColour;
    printPlacedTexts({ { 20, 250, "Number n = base : index = 'to the power of'", c, 8, true },
        { 20, 270, style.ruleLine, c, 8, true }, { 20, 290, "n", c, 8, true },
        { .x = 1, .y = 288, .text = "i1", .colour = ic, .afterPrevious = true },
        { .x = 5, .y = 290, .text = style.signThenN, .colour = c, .bold = true, .afterPrevious = true },
        { .x = 1, .y = 288, .text = "i2", .colour = ic, .afterPrevious = true },
        { .x = 5, .y = 290, .text = style.signThenN, .colour = c, .bold = true, .afterPrevious = true },
        { .x = 1, .y = 288, .text = "i3", .colour = ic, .afterPrevious = true },
        { .x = 5, .y = 290, .text = "= n", .colour = c, .bold = true, .afterPrevious = true },
        { .x = 1, .y = 288, .text = style.ruleExponent, .colour = ic, .afterPrevious = true },
        { 20, 305, "Zero index = n to the power of zero which equals 1.", c, 8, true },
        { 470, 240, "Example.", 8, 8, false, true }, { 470, 260, style.example, 8, 8 },
        { 470, 280, "Equation Editor.", 8, 8, false, true }, { 470, 300, style.exampleFormula, 8, 8 } });
}

} // namespace

void DrawMultiplyIndices(PowersIndices& window)
{
    drawIndexLaw(window, Multiplying);
}

void DrawDivideIndices(PowersIndices& window)
{
    drawIndexLaw(window, Dividing);
}
