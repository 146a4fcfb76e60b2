/*
 * Draws the four conversion sub-topics. The two decimal ones format DecimalValue as its label
 * shows it and split that text with fractions::fractionOfDecimalText into a whole part and its
 * decimal digits over a power of ten. They then cancel that fraction with cancelDecimal; if the
 * split does not complete, only the heading is drawn. The two fraction ones read Numerator1 and
 * Denominator1 as n/d, draw its pie at x 450 and print the division written out. Computed values
 * pass through resultValue before they are printed.
 */
#include "topics/percent/FractionsConversions.h"

#include "common/Arithmetic.h"
#include "common/DrawnTextClearance.h"
#include "common/FractionNumbers.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextSteps.h"
#include "platform/vbrt.h"
#include "topics/percent/Fractions.h"
#include "topics/percent/FractionsWorking.h"

using vb::skip;

namespace {

// The decimal's text, as its value label shows it.
QString decimalText(const Fractions& window)
{
    QString out;
    FormatNumber(window.DecimalValue, out, vb::False);
    return out;
}

// A number written by its result text and read back, as the drawings hold it.
float resultValue(double value)
{
    // Keeps later arithmetic and the printed texts on the value that the result text shows.
    return float(vb::Val(FormatResult(float(value))));
}

// The decimal's fraction cancelled by the last common divisor up to 1000.
// Beyond the Long range the fraction stays as it was (factor 1).
struct CancelledDecimal {
    // The uncancelled fraction, kept for the first line of the working.
    fractions::DecimalFraction fraction;
    float numerator = 0;
    float denominator = 0;
    // The divisor used; 1 means nothing cancelled, and the simplify lines are then left out.
    int32_t factor = 1;
};

CancelledDecimal cancelDecimal(const fractions::DecimalFraction& fraction)
{
    // Starts as the fraction itself with factor 1, so a cancel step that does not complete shows
    // the fraction uncancelled.
    CancelledDecimal out { fraction, fraction.numerator, fraction.denominator, 1 };
    skip([&] {
        // For 4.625 the fraction is 625/1000; 125 divides both, giving 5/8 with factor 125.
        const fractions::Cancelled c = fractions::cancelByCommonDivisor(fraction.numerator, fraction.denominator);
        out.numerator = resultValue(c.numerator);
        out.denominator = resultValue(c.denominator);
        out.factor = c.factor;
    });
    return out;
}

} // namespace

// The decimal as a proper or improper fraction of its digits over a power of
// ten, cancelled, and checked by dividing again.
void DrawProperImproperFractions(Fractions& window)
{
    const QString t = decimalText(window);
    skip(DrawRule, 10, 9);
    skip(DrawRule, 200, 9);
    skip(textsteps::print, 80, 30, QStringLiteral("Decimal Number = ") + t, 2, 10, true);
    fractions::DecimalFraction fraction;
    // A split that does not complete ends the drawing after the heading.
    if (!skip([&] { fraction = fractions::fractionOfDecimalText(t); }))
        return;
    // A text with no point, such as 7, is named a whole number, and nothing more is drawn.
    if (!fraction.hasPoint) {
        skip(textsteps::print, 80, 150, t.trimmed() + QStringLiteral(" is a Whole Number"), 2, 10, true);
        return;
    }
    float improper = fraction.numerator;
    // Whole part times denominator plus numerator: 4.625 gives 625 + 1000 × 4 = 4625 over 1000.
    skip([&] { improper = resultValue(double(fraction.numerator) + double(fraction.denominator) * fraction.whole); });
    const CancelledDecimal cancelled = cancelDecimal(fraction);
    float c = cancelled.numerator;
    const float e = cancelled.denominator;
    const QString factorLine = FormatResult(float(cancelled.factor));

    // A zero whole part gives a proper fraction: 0.25 shows 25/100 and then, divided by 25, 1/4.
    if (fraction.whole == 0) {
        skip(textsteps::printFraction, 80, 60, 10, QStringLiteral("Expressed as a Proper Fraction"), 1, true,
            vb::CStr(improper), vb::CStr(fraction.denominator), true);
        // With factor 1, as for 0.3 shown as 3/10, only the first fraction is printed.
        if (cancelled.factor > 1) {
            skip(textsteps::print, 80, 90,
                QStringLiteral("To simplify fraction Numerator and Denominator are divided by ") + factorLine, 8, 8,
                false);
            skip(textsteps::printFraction, 80, 120, 10, QStringLiteral("As a simplified Proper Fraction"), 12, true,
                vb::CStr(c), vb::CStr(e), true);
        }
    } else {
        // The whole part goes back on top of the cancelled fraction: 4 × 8 + 5 = 37, so 4.625
        // becomes 37/8.
        skip([&] { c = resultValue(fraction.whole * e + c); });
        skip(textsteps::printFraction, 80, 60, 10, QStringLiteral("Expressed as an Improper Fraction"), 1, false,
            vb::CStr(improper), vb::CStr(fraction.denominator), true);
        if (cancelled.factor > 1) {
            skip(textsteps::print, 80, 90,
                QStringLiteral("To simplify fraction Numerator and Denominator divided by ") + factorLine, 8, 8, false);
            skip(textsteps::printFraction, 80, 120, 10, QStringLiteral("As a simplified Improper Fraction"), 12, false,
                vb::CStr(c), vb::CStr(e), true);
        }
    }
    // Divides the last fraction shown back out, for example Check. 37 ÷ 8 = 4.625.
    skip(textsteps::print, 150, 180,
        QStringLiteral("Check. ") + vb::CStr(c) + QLatin1Char(' ') + Symbol::Divide + QLatin1Char(' ') + vb::CStr(e)
            + QStringLiteral(" = ") + t,
        8, 8, false);
    printPlacedTexts({
        { 20, 275, "Proper Fraction: Numerator less than Denominator.", 5, 8, true },
        { 20, 290, "Improper Fraction: Numerator greater than Denominator.", 5, 8, true },
        { 25, 210, "Examples.", 8, 8, false, true },
        { 25, 230, "Decimal Number = 0.25 : 4.625", 8, 8 },
    });
}

// The decimal as a whole part and a fraction of its digits, cancelled.
void DrawMixedNumbers(Fractions& window)
{
    const QString t = decimalText(window);
    skip(DrawRule, 10, 3);
    skip(DrawRule, 200, 3);
    skip(textsteps::print, 80, 30, QStringLiteral("Decimal Number = ") + t, 2, 10, true);
    fractions::DecimalFraction fraction;
    if (!skip([&] { fraction = fractions::fractionOfDecimalText(t); }))
        return;
    if (!fraction.hasPoint) {
        skip(textsteps::print, 80, 100, t.trimmed() + QStringLiteral(" is a Whole Number"), 12, 10, true);
        return;
    }
    // vb::Int of a value under 1, such as 0.25, is 0, so no mixed number is drawn for it.
    if (vb::Int(window.DecimalValue) == 0) {
        skip(textsteps::print, 120, 120, t + QStringLiteral(" will not produce a Mixed Number."), 6, 10, true);
    } else {
        skip(textsteps::print, 80, 60, QStringLiteral("Expressed as a Mixed Number   ") + fraction.wholeText, 1, 10,
            true);
        skip([&] {
            // The fraction starts 4 before the point where the whole part ended, so 4.625 reads 4
            // 625/1000.
            textsteps::printFraction(textsteps::currentX() - 4, 60, 10, QString(), 1, false,
                vb::CStr(fraction.numerator), vb::CStr(fraction.denominator), true);
        });
        const CancelledDecimal cancelled = cancelDecimal(fraction);
        if (cancelled.factor > 1) {
            skip(textsteps::print, 100, 100,
                QStringLiteral("To simplify fraction Numerator and Denominator are divided by ")
                    + FormatResult(float(cancelled.factor)),
                8, 8, false);
            skip(textsteps::print, 80, 130, QStringLiteral("As a simplified Mixed Number   ") + fraction.wholeText, 9,
                10, true);
            skip([&] {
                textsteps::printFraction(textsteps::currentX() - 4, 130, 10, QString(), 9, false,
                    vb::CStr(cancelled.numerator), vb::CStr(cancelled.denominator), true);
            });
        }
    }
    printPlacedTexts({
        { 20, 255, "Numbers with whole and fractional parts.", 12, 8, true },
        { 20, 270, "Fractions are simplified by finding the Lowest", 12, 8, true },
        { 20, 285, "Common Multiple for the numerator and the denominator.", 12, 8, true },
        { 350, 180, "See topic Lowest Common Multiple.", 8, 7 },
        { 25, 210, "Example.", 8, 8, false, true },
        { 25, 230, "Decimal Number = 4.625", 8, 8 },
    });
}

// n/d divided out, beside its pie.
void DrawFractionToDecimal(Fractions& window)
{
    const float n = window.Numerator1;
    const float d = window.Denominator1;
    skip(DrawRule, 10, 10);
    skip(DrawRule, 200, 10);
    skip(DrawFractionPie, 450, 50, window.Numerator1, window.Denominator1, 9, 7);
    skip(textsteps::printFraction, 200, 50, 10, QString(), 9, false, FormatResult(n), FormatResult(d), true);
    skip(textsteps::print, 200, 90,
        QStringLiteral("= ") + FormatResult(n) + QLatin1Char(' ') + Symbol::Divide + QLatin1Char(' ') + FormatResult(d),
        12, 10, true);
    // Without a quotient (d = 0) the line keeps its equals sign alone.
    QString quotient;
    // For 2/5 the quotient line reads = 0.4.
    skip([&] { quotient = vb::Str(float(divide(n, d))); });
    skip(textsteps::print, 200, 120, QStringLiteral(" = ") + quotient, 2, 10, true);
    printPlacedTexts({
        { .x = 20, .y = 260, .colour = 5, .size = 10, .bold = true, .numerator = "n", .denominator = "d" },
        { 20, 290, "Divide the denominator into the numerator.", 5, 10, true },
        { 485, 220, "Examples.", 8, 8, false, true },
        { .x = 485, .y = 240, .colour = 8, .size = 8, .numerator = "13", .denominator = "15" },
    });
    // The second example stands at its place, or just after the first where
    // the larger zoom widens the first into it.
    constexpr int16_t ExampleGap = 2;
    PlacedText second { .x = 505, .y = 240, .text = ",    ", .colour = 8, .numerator = "34", .denominator = "10" };
    bool over = false;
    skip([&] {
        // Measured against what is already drawn: when the first example 13/15 at x 485 is wide
        // enough to reach x 505, the second is moved to 2 after it instead.
        over = LiesOverDrawnText(second.x, second.y, QString::fromUtf8(second.text), second.size, second.bold);
    });
    if (over) {
        second.x = ExampleGap;
        second.afterPrevious = true;
    }
    printPlacedTexts({
        second,
        { 485, 260, "Equation Editor.", 8, 8, false, true },
        { 485, 275, "1 / 12 or 24 / 6", 8, 8 },
    });
}

// n/d as a percentage: divided out and multiplied by 100, beside its pie.
void DrawFractionToPercentage(Fractions& window)
{
    const float n = window.Numerator1;
    const float d = window.Denominator1;
    const QString times100 = QLatin1Char(' ') + Symbol::Times + QStringLiteral(" 100");
    skip(DrawRule, 10, 11);
    skip(DrawRule, 200, 11);
    skip(DrawFractionPie, 450, 50, window.Numerator1, window.Denominator1, 2, 7);
    skip(textsteps::printFraction, 200, 50, 10, QString(), 2, false, FormatResult(n), FormatResult(d), true);
    skip([&] { textsteps::print(textsteps::currentX() + 10, 50, times100, 2, 10, true); });
    skip(textsteps::print, 200, 100,
        QStringLiteral("=  (") + FormatResult(n) + QLatin1Char(' ') + Symbol::Divide + QLatin1Char(' ')
            + FormatResult(d) + QStringLiteral(") ") + Symbol::Times + QStringLiteral(" 100"),
        13, 10, true);
    QString percentage;
    // For 7/8, 0.875 × 100 = 87.5 is printed as = 87.5%. If the division does not complete,
    // percentage stays empty and the line shows = %.
    skip([&] { percentage = FormatResult(float(divide(n, d) * 100)); });
    skip(textsteps::print, 200, 140, QStringLiteral("= ") + percentage + QStringLiteral("%"), 4, 10, true);
    printPlacedTexts({
        { .x = 20, .y = 260, .colour = 12, .size = 10, .bold = true, .numerator = "n", .denominator = "d" },
    });
    // The legend's × 100 follows the n/d fraction printed just before it at (20, 260).
    skip([&] { textsteps::print(textsteps::currentX() + 10, 260, times100, 12, 10, true); });
    printPlacedTexts({
        { 20, 290, "Divide n by d and multiply by 100.", 12, 10, true },
        { 485, 220, "Example.", 8, 8, false, true },
        { .x = 485, .y = 240, .colour = 8, .size = 8, .numerator = "7", .denominator = "8" },
        { 485, 260, "Equation Editor.", 8, 8, false, true },
        { 485, 275, "1 / 4 or 5 / 64", 8, 8 },
    });
}
