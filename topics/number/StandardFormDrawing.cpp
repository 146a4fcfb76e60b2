/*
 * Draws the four-powers example: each base with its raised index, the fraction n1^i1 × n2^i2 over
 * n3^i3 ÷ n4^i4, the evaluated steps from the indices helpers, and a general pattern at the foot.
 * Positions chain through afterCurrentX, which reads where the last text ended, so the print calls
 * must stay in this order. Drawing statements go through skip, so a failing one is passed over
 * while the rest still draw.
 */
#include "topics/number/StandardFormDrawing.h"
#include "common/GuardedDrawing.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/number/IndexArithmetic.h"
#include "topics/number/PowersIndices.h"

#include <algorithm>
#include <array>

using vb::skip;

namespace {

QString numberText(float value, bool rounded)
{
    QString out;
    // With vb::False, FormatNumber gives its unrounded text of up to eight decimals; with vb::True
    // it gives its rounded text.
    FormatNumber(value, out, rounded ? vb::True : vb::False);
    return out;
}

// A value and its raised index, the index 2 units higher.
void printPower(double x, double y, const QString& value, const QString& index, int32_t colour)
{
    printTextAt(x, y, value, colour, 10, true);
    // The index starts one unit after the value's text, 2 units higher and in the smaller size.
    printTextAt(afterCurrentX(1), y - 2, index, colour, 8, true);
}

} // namespace

void DrawStandardFormProduct(PowersIndices& window)
{
    const indices::FourPowers four { { window.Base1, window.Base2, window.Base3, window.Base4 },
        { window.Index1, window.Index2, window.Index3, window.Index4 } };
    skip(DrawRule, 240, 1);

    // n1 alone shows every decimal it has.
    std::array<QString, 4> n, i;
    for (size_t k = 0; k < 4; ++k) {
        n[k] = numberText(four.bases[k], k != 0);
        i[k] = numberText(four.indices[k], true);
    }
    struct PowerLine {
        const char* label;
        int16_t y;
        int32_t colour;
    };
    // Each power's colour (12, 9, 6 or 2) is used again for that power in the fraction below.
    const std::array<PowerLine, 4> lines { { { "n1", 10, 12 }, { "n2", 40, 9 }, { "n3", 70, 6 }, { "n4", 100, 2 } } };
    for (size_t k = 0; k < 4; ++k) {
        printTextAt(25, lines[k].y, QString::fromLatin1(lines[k].label), lines[k].colour, 10, true);
        printPower(afterCurrentX(10), lines[k].y, QStringLiteral(" = ") + n[k], i[k], lines[k].colour);
    }

    // n1^i1 × n2^i2 over n3^i3 ÷ n4^i4.
    printPower(indices::numeratorStartX(four), 40, n[0], i[0], 12);
    printTextAt(afterCurrentX(10), 40, Symbol::Times + QStringLiteral(" "), 0, 10, true);
    printPower(afterCurrentX(10), 40, n[1], i[1], 9);
    // The numerator's end is read now, before the denominator moves the current position.
    const double numeratorEnd = afterCurrentX(0);
    printPower(200, 60, n[2], i[2], 6);
    printTextAt(afterCurrentX(10), 60, Symbol::Divide, 0, 10, true);
    printPower(afterCurrentX(10), 60, n[3], i[3], 2);
    const double barEnd = std::max(numeratorEnd, afterCurrentX(0));
    // The bar is a box of zero height, starting at x 200 and reaching the further of the two rows'
    // ends.
    skip(DrawBox, 0, 200, 58, BoxRelative, barEnd - 200, 0, 0, QString());

    // Each step draws whole or not at all.
    if (const auto powers = indices::evaluatedPowers(four))
        skip([&] {
            PrintStackedFraction(
                180, 100, 10, QString(), 4, vb::True, powers->numerator, powers->denominator, vb::True);
        });
    if (const auto parts = indices::evaluatedNumeratorAndDenominator(four))
        skip([&] {
            PrintStackedFraction(180, 145, 10, QString(), 1, vb::True, parts->numerator, parts->denominator, vb::True);
        });
    if (const auto quotient = indices::evaluatedQuotient(four))
        printTextAt(180, 190, QStringLiteral(" = ") + *quotient, 8, 10, true);

    printTextAt(
        20, 245, QStringLiteral("First calculate the value of each base to the power of the index."), 3, 8, true);

    // The general pattern; its numerator row moves down with the zoom.
    const double zoom = Shared.DisplayZoom;
    // Rounded half to even: a zoom of 1.25 gives 272.5, which becomes 272, and a zoom of 1 gives
    // 272 exactly.
    const double row = vb::roundHalfEven(2 * zoom + 270);
    const double indexRow = vb::roundHalfEven(2 * zoom + 265);
    printTextAt(50, row, QStringLiteral("n1"), 0, 10, true);
    printTextAt(afterCurrentX(1), indexRow, QStringLiteral("i1"), 0, 8, true);
    printTextAt(afterCurrentX(5), row, Symbol::Times + QStringLiteral(" n2"), 0, 10, true);
    printTextAt(afterCurrentX(1), indexRow, QStringLiteral("i2"), 0, 8, true);
    // Only the numerator row moves with the zoom, while this bar and the denominator row stay at
    // 290 to 295.
    skip(DrawBox, 0, 50, 290, BoxRelative, 70, 0, 0, QString());
    printTextAt(50, 295, QStringLiteral("n3"), 0, 10, true);
    printTextAt(afterCurrentX(1), 292, QStringLiteral("i3"), 0, 8, true);
    printTextAt(afterCurrentX(5), 295, Symbol::Divide + QStringLiteral(" n4"), 0, 10, true);
    printTextAt(afterCurrentX(1), 292, QStringLiteral("i4"), 0, 8, true);
}
