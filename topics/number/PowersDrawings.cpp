/*
 * Draws the first two Powers and Indices screens from the window's BaseNumber and Index1. Both
 * print the base and the index at the top right and write the power in symbols. Both then evaluate
 * it with helpers from the indices namespace and end with fixed notes and an example for the
 * equation editor. The power screen branches on the sign of the index; the root screen always uses
 * the magnitude of the index.
 */
#include "topics/number/PowersDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/number/IndexArithmetic.h"
#include "topics/number/PowersIndices.h"

#include <cstdlib>

using vb::skip;

namespace {

} // namespace

void DrawPowersOfNumber(PowersIndices& window)
{
    // Only BaseNumber and Index1 are read; the window's other indices are left alone.
    const float b = window.BaseNumber;
    const int16_t i = window.Index1;
    skip(DrawRule, 60, 7);
    skip(DrawRule, 240, 7);
    const QString baseText = FormatResult(b);
    const QString indexText = FormatResult(i);
    window.showDrawnValue(0, baseText);

    skip(PrintText, 320, 20, QStringLiteral("Base number = ") + baseText, 12, 10, vb::True, TextStylePlain);
    skip(PrintText, 100, 70, QStringLiteral("n = ") + baseText, 12, 10, vb::True, TextStylePlain);
    // The x just past "n = base" is taken before the next text is printed, so the index lands
    // there as a smaller raised figure at y 66.
    const double raisedX = afterCurrentX(0);
    skip(PrintText, 320, 40, QStringLiteral("Index = ") + indexText, 9, 10, vb::True, TextStylePlain);
    skip(PrintText, raisedX, 66, indexText, 9, 8, vb::True, TextStylePlain);

    const QString product = indices::repeatedProduct(baseText, i);
    // Worked for base 7 and index −3: the first line is 1 over the repeated product, the second is
    // 1 over powerText(7, 3) since std::abs drops the sign, and the third is the decimal.
    if (i < 0) {
        skip([&] {
            PrintStackedFraction(100, 100, 10, QString(), 2, vb::True, QStringLiteral("1"), product, vb::True);
        });
        skip([&] {
            PrintStackedFraction(100, 140, 10, QStringLiteral("As a simplified fraction."), 5, vb::True,
                QStringLiteral("1"), indices::powerText(b, std::abs(i)), vb::True);
        });
        skip([&] {
            PrintText(100, 180, QStringLiteral("Decimal = ") + indices::reciprocalText(b, i), 1, 10, vb::True,
                TextStylePlain);
        });
    } else if (i == 0) {
        // A zero index skips the product and states the value 1 directly.
        skip(PrintText, 100, 100, QStringLiteral(" = 1"), 2, 10, vb::True, TextStylePlain);
    } else {
        // A product of long factors goes on below, broken before a sign; its
        // value stands under the last line.
        const int last = PrintResultLineBrokenAt(
            100, 100, QStringLiteral(" = ") + product, 2, 10, 18, 20, true, { .signs = QString(Symbol::Times) });
        // last + 30 keeps a fixed 30-unit gap below the product whatever its line count.
        skip([&] {
            PrintText(100, last + 30, QStringLiteral(" = ") + indices::powerText(b, i), 1, 8, vb::True, TextStylePlain);
        });
    }

    printPlacedTexts({ { 20, 260, "The index of (n) is the number of times (n) is multiplied together.", 2, 8, true },
        { 20, 275, "(n) to power of 2 is (n) squared.", 2, 8, true },
        { 20, 290, "(n) to the power of 3 is (n) cubed.", 2, 8, true }, { 470, 160, "Example.", 8, 8, false, true },
        { 470, 180, "base b = 55 : index x = -5 ", 8, 8 }, { 470, 200, "Equation Editor.", 8, 8, false, true },
        { 470, 220, "b^x", 8, 8 } });
}

void DrawFractionalIndices(PowersIndices& window)
{
    const float b = window.BaseNumber;
    const int16_t i = window.Index1;
    skip(DrawRule, 60, 12);
    skip(DrawRule, 210, 12);
    const QString baseText = FormatResult(b);
    window.showDrawnValue(0, baseText);

    // The root's order is the index without its sign: an index of −3 still reads as the cube root,
    // the same figure the prompt's label shows.
    const QString rootText = FormatResult(float(std::abs(i)));
    skip(PrintText, 320, 20, QStringLiteral("Base number = ") + baseText, 2, 10, vb::True, TextStylePlain);
    skip(PrintText, 320, 40, QStringLiteral("Index = ") + rootText, 5, 10, vb::True, TextStylePlain);

    skip(PrintText, 150, 90, QStringLiteral("N = ") + baseText, 2, 10, vb::True, TextStylePlain);
    // The 1-over-index fraction is placed 5 before the end of "N = base" and raised to y 83, so it
    // reads as the exponent of N.
    skip([&] {
        PrintStackedFraction(
            afterCurrentX(-5), 83, 8, QString(), 5, vb::False, QStringLiteral("1"), rootText, vb::True);
    });
    skip(PrintSquareRoot, 150, 130, 10, QString(), 4, vb::True, baseText, vb::True);
    // This small figure at 160, 121 sits on the root sign drawn at 150, 130 as its order.
    skip(PrintText, 160, 121, vb::Str(std::abs(int(i))), 4, 8, vb::True, TextStylePlain);

    // A zero index has no root: no value is shown rather than a made-up one.
    if (const auto value = indices::fractionalPowerText(b, i))
        skip(PrintText, 150, 170, QStringLiteral(" = ") + *value, 5, 10, vb::True, TextStylePlain);

    skip(PrintText, 20, 225, QStringLiteral("Fractional index = root of number N."), 3, 8, vb::True, TextStylePlain);

    skip(PrintText, 20, 260, QStringLiteral("Square root.   N"), 0, 10, vb::False, TextStylePlain);
    skip([&] {
        PrintStackedFraction(
            afterCurrentX(-5), 255, 6, QString(), 0, vb::False, QStringLiteral("1"), QStringLiteral("2"), vb::False);
    });
    skip([&] { PrintSquareRoot(afterCurrentX(10), 260, 10, QString(), 0, vb::True, QStringLiteral("N"), vb::False); });

    skip(PrintText, 20, 295, QStringLiteral("Cube root.      N"), 0, 10, vb::False, TextStylePlain);
    // cubeX is read once, so the fraction, the small 3 and the root sign are all placed from the
    // same end of the "Cube root" text rather than from each other.
    const double cubeX = afterCurrentX(0);
    skip([&] {
        PrintStackedFraction(
            cubeX - 5, 289, 6, QString(), 0, vb::False, QStringLiteral("1"), QStringLiteral("3"), vb::False);
    });
    skip(PrintText, cubeX + 20, 286, QStringLiteral("3"), 0, 8, vb::False, TextStylePlain);
    skip(PrintSquareRoot, cubeX + 10, 295, 10, QString(), 0, vb::True, QStringLiteral("N"), vb::False);

    printPlacedTexts({ { 420, 230, "Example.", 8, 8, false, true }, { 420, 250, "base b = 8 : index x = 3", 8, 8 },
        { 420, 270, "Equation Editor.", 8, 8, false, true }, { 420, 290, "b^(1 / x)", 8, 8 } });
}
