/*
 * Draws the Number Types working for a fraction, a lowest common multiple and a highest common
 * factor. It uses the fractions and factors helpers for the numbers and textsteps printing for the
 * layout. Several prints are placed after the pen's current x, so a statement that moves the pen
 * changes where later ones land. Each statement runs under vb::skip, and the
 * lowest-common-multiple drawing stops early when its search or checks give no whole result.
 */
#include "topics/number/CommonFactorDrawings.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/DrawingTarget.h"
#include "common/FractionNumbers.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextSteps.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/number/FactorArithmetic.h"
#include "topics/number/NumberTypes.h"

#include <cmath>

using textsteps::currentX;
using textsteps::print;
using textsteps::printFraction;
using textsteps::printRight;
using vb::skip;

namespace {

// The primes of a product, largest first, each but the last followed by
// " × " at y; "= " and the number close the line, starting 10 units before
// where a sign after the last prime would have ended.
void drawProductOfPrimes(const std::vector<int32_t>& product, double number, int y, int32_t colour)
{
    // With no primes at all, the "= " starts 10 before the pen's position.
    double equalsX = afterCurrentX(-10);
    for (size_t i = 0; i < product.size(); ++i) {
        const QString prime = FormatResult(float(product[i]));
        const double x = afterCurrentX(5);
        if (i + 1 < product.size()) {
            skip(print, x, y, prime + Symbol::TimesBetween, colour, 8, true);
            continue;
        }
        // No sign after the last prime: a sign there would lie under the "= ".
        equalsX = std::nearbyint(x + PrintedLineWidth(prime + Symbol::TimesBetween, 8, true) - 10);
        skip(print, x, y, prime, colour, 8, true);
    }
    skip(print, equalsX, y, QStringLiteral("= ") + FormatResult(float(number)), colour, 8, true);
}

// One entered number's distinct primes and the product of primes that makes
// it, from the block's top line down. A number with more divisors than the
// working table holds gets no block.
void drawPrimeFactorBlock(double number, int top, int32_t colour)
{
    const std::optional<factors::PrimeFactorBlock> block = factors::enteredNumberBlock(number);
    // A number with no block prints nothing, not even its heading.
    if (!block)
        return;
    const QString numberText = vb::CStr(float(number));
    skip(print, 200, top + 4, QStringLiteral("Prime factors of ") + numberText, colour, 8, true);
    // The pen returns to x 200 so the primes line, placed after the pen, starts from the heading's
    // left edge.
    skip(textsteps::movePenTo, 200, top + 4);
    for (int32_t prime : block->primes)
        skip(print, afterCurrentX(5), top + 20, FormatResult(float(prime)), colour, 8, true);
    skip(print, 200, top + 35, QStringLiteral("Combination of prime factors to equal ") + numberText, colour, 8, true);
    skip(textsteps::movePenTo, 200, top + 35);
    drawProductOfPrimes(block->product, number, top + 50, colour);
}

bool hasFraction(double v)
{
    // True for any value with a fractional part, such as 2.5 or -1.5; whole values, positive or
    // negative, give false.
    return v != std::floor(v);
}

void refuseRelationship()
{
    vb::MsgBox(QStringLiteral("Cannot continue. Problem with relationship between the selected numbers."),
        vb::vbOKOnly | vb::vbInformation, QStringLiteral("Number overflow error."));
}

// "Check." with the multiple over the number and the whole quotient after it.
// False (after the refusal) when the quotient is not whole or cannot be
// found: the drawing goes no further.
bool drawCheck(double multiple, double number, const QString& numberText, int y)
{
    skip(printFraction, 20, y, 8, QStringLiteral("Check."), 0, false, FormatResult(float(multiple)), numberText, true);
    double quotient = 0;
    // skip reports false when the division itself fails, which ends the drawing the same way a
    // fractional quotient does.
    if (!skip([&] { quotient = divide(multiple, number); }) || hasFraction(quotient)) {
        refuseRelationship();
        return false;
    }
    skip(print, afterCurrentX(10), y, QStringLiteral(" = ") + FormatResult(float(quotient)), 0, 8, true);
    return true;
}

} // namespace

void DrawRationalIrrational(NumberTypes& window)
{
    // Numerator and denominator are printed as held in the window, before any cancelling.
    skip(printFraction, 100, 25, 10, QStringLiteral("Fraction input "), 12, true, FormatResult(window.Numerator),
        FormatResult(window.Denominator), true);
    // The cancelled fraction is shown only when a common divisor above 1 was found; otherwise
    // nothing is printed at y 50 and 75.
    const fractions::Cancelled cancelled = fractions::cancelByCommonDivisor(window.Numerator, window.Denominator);
    if (cancelled.factor > 1) {
        skip(print, 100, 50,
            QStringLiteral("To simplify fraction, Numerator and Denominator are divided by ")
                + FormatResult(float(cancelled.factor)),
            8, 8, false);
        skip(printFraction, 100, 75, 10, QStringLiteral("Expressed as a simplified fraction "), 2, false,
            FormatResult(float(cancelled.numerator)), FormatResult(float(cancelled.denominator)), true);
    }
    skip(print, 100, 100, QStringLiteral("Divide numerator by denominator to convert to decimal."), 8, 8, false);
    // A zero denominator leaves the decimal out: the line shows "=" alone.
    QString decimal;
    skip([&] {
        decimal = vb::Str(divide(window.Numerator, window.Denominator));
        // vb::Str puts a blank before a non-negative number; it is removed so the decimal follows
        // "= " directly.
        if (decimal.startsWith(QLatin1Char(' ')))
            decimal.remove(0, 1);
    });
    skip(print, 100, 120, QStringLiteral("= ") + decimal, 8, 8, true);
    skip(print, 100, 140, QStringLiteral("Look for recurring decimal places."), 8, 8, false);
    // The example fraction 5/7 is printed after the sentence, 10 past the pen's position.
    skip(printFraction, afterCurrentX(10), 140, 8, QStringLiteral("e.g. 714 in "), 8, true, QStringLiteral("5"),
        QStringLiteral("7"), false);
    printPlacedTexts({
        { 20, 245, "Rational numbers can be expressed as a vulgar fraction.", 3, 8, true },
        { 20, 260, "Irrational numbers are non-recurring decimals.", 3, 8, true },
        { 20, 275, "(Note. recurring decimals are limited to fifteen", 3, 8, true },
        { 20, 290, "decimal places.)", 3, 8, true },
        { 450, 200, "Example.", 8, 8, false, true },
        { 450, 220, "Numerator = 1 , Denominator = 6", 8, 8 },
    });
}

void DrawLowestCommonMultiple(NumberTypes& window)
{
    const QString n1Text = FormatResult(window.ValueN1);
    const QString n2Text = FormatResult(window.ValueN2);
    skip(print, 110, 30, QStringLiteral("N1 = ") + n1Text, 12, 8, true);
    skip(drawPrimeFactorBlock, window.ValueN1, 10, 12);
    skip(print, 110, 90, QStringLiteral("N2 = ") + n2Text, 2, 8, true);
    skip(drawPrimeFactorBlock, window.ValueN2, 70, 2);

    // The values are read back from their printed texts, so the search uses the numbers as shown.
    const double n1 = vb::Val(n1Text);
    const double n2 = vb::Val(n2Text);
    const fractions::CommonMultiple found = fractions::searchCommonMultiple(n1, n2, fractions::SearchMultiplierCap);
    // A search result that is not whole ends the drawing after the two prime-factor blocks, with
    // no check and no refusal.
    if (hasFraction(found.a) || hasFraction(found.b))
        return;
    // N1 and N2 must each divide found.a into a whole quotient; the second check runs only when
    // the first passed, so at most one refusal appears.
    if (!drawCheck(found.a, n1, n1Text, 160) || !drawCheck(found.a, n2, n2Text, 200))
        return;

    skip(print, 200, 142, QStringLiteral("Smallest combination which includes all above factors."), 1, 8, true);
    skip(textsteps::movePenTo, 200, 175);
    // The product of primes of the multiple is printed at y 160 in colour 1, after the pen set to
    // x 200.
    skip([&] { drawProductOfPrimes(factors::multipleBlock(vb::CLng(found.a)).product, found.a, 160, 1); });
    skip(print, 150, 250, QStringLiteral("Lowest Common Multiple = ") + FormatResult(float(found.a)), 9, 8, true);
    printPlacedTexts({
        { 20, 275, "The lowest common number into which", 6, 8, true },
        { 20, 290, "both N1 and N2 divides equally.", 6, 8, true },
        { 525, 210, "Examples.", 8, 8, false, true },
        { 525, 230, "N1 = 21 : N2 = 39", 8, 8 },
        { 525, 245, "N1 = 34 : N2 = 45", 8, 8 },
    });
}

void DrawHighestCommonFactor(NumberTypes& window)
{
    const QString n1Text = FormatResult(window.ValueN1);
    const QString n2Text = FormatResult(window.ValueN2);
    // Prints a number's factors right-aligned at x 80, 110, 140 and on. The whole loop is one
    // skipped statement, so a failure in factorsOf or CInt drops the rest of that list.
    const auto listFactors = [](float number, int y, int32_t colour) {
        int x = 30;
        skip([&] {
            for (int32_t factor : factors::factorsOf(vb::CInt(number))) {
                skip(printRight, x + 50, y, FormatResult(float(factor)) + QStringLiteral("   "), colour, 8, true);
                x += 30;
            }
        });
    };
    skip(print, 150, 10, QStringLiteral("N1 = ") + n1Text, 2, 8, true);
    skip(textsteps::printUnderlined, 50, 60, QStringLiteral("Factors of ") + n1Text, 9, 8, true);
    listFactors(window.ValueN1, 90, 9);
    skip(print, 250, 10, QStringLiteral("N2 = ") + n2Text, 5, 8, true);
    skip(textsteps::printUnderlined, 50, 120, QStringLiteral("Factors of ") + n2Text, 5, 8, true);
    listFactors(window.ValueN2, 150, 5);

    skip(textsteps::printUnderlined, 50, 180,
        QStringLiteral("Common Factors of ") + n1Text + QStringLiteral(" and ") + n2Text, 12, 8, true);
    // Value-initialised so that a table whose building fails is still a defined input to
    // commonFactors.
    factors::FactorTable first {};
    factors::FactorTable second {};
    skip([&] { first = factors::factorTable(window.ValueN1); });
    skip([&] { second = factors::factorTable(window.ValueN2); });
    int x = 30;
    int32_t highest = 0;
    for (int32_t factor : factors::commonFactors(first, second)) {
        skip(printRight, x + 50, 210, FormatResult(float(factor)) + QStringLiteral("   "), 12, 8, true);
        // highest keeps the last common factor listed; with no common factors it stays 0 and the
        // sentence reports 0.
        highest = factor;
        x += 30;
    }
    skip(print, 100, 250,
        QStringLiteral("Highest Common Factor of ") + n1Text + QStringLiteral(" and ") + n2Text + QStringLiteral(" is ")
            + FormatResult(float(highest)),
        1, 8, true);
    printPlacedTexts({
        { 25, 300, "Example.", 8, 8, false, true },
        { 25, 320, "N1 = 100 : N2 = 56", 8, 8 },
    });
}
