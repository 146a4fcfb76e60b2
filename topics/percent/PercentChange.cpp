/*
 * Draws three percentage sheets on the current picture from the values held in a Percentages
 * window: one measurement as a percentage of another with the change between them, an amount
 * changed by a percentage, and the percentage error of a measurement. Each function copies its two
 * inputs and turns them into texts through the percent number helpers. It then prints the givens,
 * the working, a general formula and an example at fixed drawing positions. A step that can fail
 * is wrapped in skip, so a division by zero or an overflow drops only that line. A text placed
 * with nextX starts at the right end of whatever was printed just before it, so such pairs must
 * stay in order.
 */
#include "topics/percent/PercentChange.h"
#include "common/Arithmetic.h"

#include "common/BrokenResultLine.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "platform/vbrt.h"
#include "topics/percent/PercentNumbers.h"
#include "topics/percent/PercentPrinting.h"
#include "topics/percent/Percentages.h"

#include <optional>

using vb::skip;

namespace {

// Starts with a blank so it can follow a fraction directly; where the caller supplies its own gap,
// the blank is trimmed off first.
const QString TimesHundred = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" 100");

// Both rules take one colour, and each goes through skip on its own, so a failing top rule still
// lets the bottom one draw.
void rules(int16_t top, int16_t bottom, int32_t colour)
{
    skip(DrawRule, top, colour);
    skip(DrawRule, bottom, colour);
}

} // namespace

// Draws m1 / m2 × 100 in the upper half. Between the lower rules it draws the difference and the
// change measured against m1, and that part's layout depends on whether the change line fits.
void DrawMeasurementPercentage(const Percentages& window)
{
    using namespace percent;
    const float m1 = window.Measurement1;
    const float m2 = window.Measurement2;
    rules(50, 235, 6);
    QString m1Length;
    QString m2Length;
    // A text stays empty when lengthText fails, and the line that uses it then prints its caption
    // alone.
    skip([&] { m1Length = lengthText(m1); });
    skip([&] { m2Length = lengthText(m2); });
    print(150, 10, QStringLiteral("Measurement 1. = ") + m1Length, 1, 10, true);
    print(150, 30, QStringLiteral("Measurement 2. = ") + m2Length, 9, 10, true);
    // The fraction's right end becomes the current x, which nextX reads to place " × 100" just
    // after it.
    printFraction(50, 70, 10, QStringLiteral("Expressed as a fraction "), 4, true, m1Length, m2Length, true);
    print(nextX(10), 70, TimesHundred, 4, 10, true);
    skip([&] {
        print(150, 110,
            QStringLiteral("=  (") + strText(m1) + QStringLiteral(" ") + Symbol::Divide + QStringLiteral(" ")
                + strText(m2) + QStringLiteral(") ") + Symbol::Times + QStringLiteral(" 100"),
            12, 10, true);
    });

    // With m2 = 0 there is no percentage: both of its texts are left out.
    std::optional<QString> percentage;
    // With the defaults 12.56 and 13 this is 12.56 / 13 × 100, about 96.6.
    skip([&] { percentage = resultText(single(divide(m1, m2) * 100)); });
    if (percentage) {
        print(150, 150, *percentage + QLatin1Char('%'), 2, 10, true);
        // A long percentage leaves its sentence no room beside it: it goes under it.
        const QString means = QStringLiteral("Means measure 1. is ") + *percentage + QStringLiteral("% of measure 2.");
        // The sentence is tested at size 8, the size it is printed with, so the choice between
        // beside and under matches what is drawn.
        const double besideX = nextX(50);
        if (FitsOnPicture(besideX, means, 8, false))
            print(besideX, 150, means, 2, 8);
        else
            print(150, 168, means, 2, 8);
    }

    // Equal measurements count as an increase of 0.
    const bool decrease = m1 > m2;
    // The colour follows the case and matches the explanatory lines printed for that case below.
    const int32_t colour = decrease ? 6 : 5;
    // Big minus small keeps the difference non-negative in both cases; for 12.56 and 13 it is 13 −
    // 12.56 = 0.44.
    const float big = decrease ? m1 : m2;
    const float small = decrease ? m2 : m1;
    float difference = 0;
    skip([&] { difference = single(double(big) - small); });
    if (decrease) {
        printPlacedTexts({ { 20, 188, "To find % decrease, subtract the second", 6, 7 },
            { 20, 200, "measurement from the first to find the", 6, 7 },
            { 20, 212, "difference. Make this the numerator.", 6, 7 } });
    } else {
        printPlacedTexts({ { 20, 188, "To find % increase, subtract the first", 5, 7 },
            { 20, 200, "measurement from the second to find the", 5, 7 },
            { 20, 212, "difference. Make this the numerator.", 5, 7 } });
    }
    // Both percentages are of m1; with m1 = 0 the change is left out.
    std::optional<QString> change;
    // The difference over m1: for 12.56 and 13, 0.44 / 12.56 × 100 is about 3.5 per cent.
    skip([&] { change = resultText(single(divide(difference, m1) * 100)); });
    const QString changeLabel
        = decrease ? QStringLiteral("Percentage decrease") : QStringLiteral("Percentage increase");
    // Where a long fraction and change would carry " × 100 = change%" past the
    // edge, the difference and its fraction stand higher, so that "= change%"
    // has a line of its own under the fraction, above the rule.
    const QString changeLine = change ? TimesHundred + QStringLiteral(" = ") + *change + QLatin1Char('%') : QString();
    bool changeBelow = false;
    if (change)
        skip([&] {
            // Predicts where the fraction drawn below will end: its x of 300 plus a width worked
            // from the same size, label, numerator and denominator it is printed with. These
            // arguments must change together with that printFraction call. If this statement
            // fails, changeBelow stays false.
            const double fractionEnd
                = 300 + stackedFractionWidth(8, changeLabel, vb::True, resultText(difference), resultText(m1), false);
            changeBelow = !FitsOnPicture(fractionEnd + 10, changeLine, 8, false);
        });
    // Moving the fraction up 18 units leaves room for the separate "= change%" line at fractionY +
    // 24, which is then 216.
    const int16_t fractionY = changeBelow ? 192 : 210;
    skip([&] {
        // Always 22 units above the fraction, so it moves up with it.
        print(300, fractionY - 22,
            QStringLiteral("Difference = ") + resultText(big) + QStringLiteral(" - ") + resultText(small)
                + QStringLiteral(" = ") + resultText(difference),
            colour, 8);
    });
    skip([&] {
        printFraction(300, fractionY, 8, changeLabel, colour, true, resultText(difference), resultText(m1), false);
    });
    if (change && changeBelow) {
        print(nextX(10), fractionY, TimesHundred.trimmed(), colour, 8);
        print(320, fractionY + 24, QStringLiteral("= ") + *change + QLatin1Char('%'), colour, 8);
    } else if (change) {
        print(nextX(10), fractionY, changeLine.trimmed(), colour, 8);
    }

    // From here on the general rule is fixed text, the same for every input.
    printFraction(20, 260, 10, QString(), 4, false, QStringLiteral("n"), QStringLiteral("d"), true);
    print(nextX(10), 260, TimesHundred, 4, 10, true);
    printPlacedTexts({ { 20, 285, "Make numerator (R1) smaller value.", 4, 8, true },
        { 20, 300, "Denominator (R2) larger value and multiply by 100.", 4, 8, true },
        { 505, 240, "Example.", 8, 8, false, true }, { 505, 260, "a = 155 : b = 55", 8, 8 },
        { 505, 279, "Equation Editor.", 8, 8, false, true }, { 505, 299, "(b / a) × 100", 8, 8 } });
}

void DrawPercentageChange(const Percentages& window)
{
    using namespace percent;
    const float amount = window.Amount;
    const float change = window.ChangePercent;
    rules(60, 220, 11);
    QString amountText;
    QString changeText;
    QString amountStr;
    // Each text is formed in its own statement, so a failure leaves only that text empty.
    skip([&] { amountText = numberText(amount, false); });
    skip([&] { changeText = numberText(change, false); });
    skip([&] { amountStr = strText(amount); });
    print(150, 15, QStringLiteral("Amount. = ") + amountText, 2, 10, true);
    print(150, 35, QStringLiteral("Percentage Change. = ") + changeText + QLatin1Char('%'), 5, 10, true);
    printFraction(
        50, 80, 10, QStringLiteral("Expressed as a fraction"), 6, true, changeText, QStringLiteral("100"), true);
    print(nextX(10), 80, QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ") + amountStr, 6, 10, true);

    // The change keeps its sign: a decrease is added as a negative, in brackets.
    float difference = 0;
    QString differenceText;
    // Formed in double from the Single inputs, then held as a Single, which fails with Overflow
    // beyond a Single's range.
    skip([&] { difference = single(double(change) / 100 * amount); });
    skip([&] { differenceText = numberText(difference, false); });
    print(150, 120,
        QStringLiteral("=  (") + changeText + QStringLiteral(" ") + Symbol::Divide + QStringLiteral(" 100) ")
            + Symbol::Times + QStringLiteral(" ") + amountStr + QStringLiteral(" = ") + differenceText,
        1, 10, true);
    skip([&] {
        // The sum is formed inside this statement, so a failure there drops the whole line and not
        // just its total.
        print(150, 160,
            QStringLiteral("= ") + amountStr + QStringLiteral(" + ") + differenceText + QStringLiteral(" = ")
                + strText(single(double(amount) + difference)),
            12, 10, true);
    });

    printFraction(20, 260, 10, QString(), 6, false, QStringLiteral("Percentage change"), QStringLiteral("100"), true);
    print(nextX(10), 260, QStringLiteral(" ") + Symbol::Times + QStringLiteral(" Amount "), 6, 10, true);
    printPlacedTexts({ { 20, 290, "Increases are added, decreases subtracted ", 8, 8, true },
        { 20, 302, "from original amount.", 8, 8, true }, { 505, 240, "Example.", 8, 8, false, true },
        { 505, 260, "a = 230 : x = 52%", 8, 8 }, { 505, 279, "Equation Editor.", 8, 8, false, true },
        { 505, 299, "a + (x / 100) × a", 8, 8 } });
}

// Forms (actual − correct) / correct × 100; with the defaults 13.59 and 13.5 that is 0.09 / 13.5 ×
// 100, about 0.67 per cent.
void DrawPercentageError(const Percentages& window)
{
    using namespace percent;
    const float actual = window.ActualMeasurement;
    const float correct = window.CorrectMeasurement;
    rules(60, 220, 13);
    QString actualLength;
    QString correctLength;
    skip([&] { actualLength = lengthText(actual); });
    skip([&] { correctLength = lengthText(correct); });
    print(150, 15, QStringLiteral("Actual Measurement. = ") + actualLength, 1, 10, true);
    print(150, 35, QStringLiteral("Correct Measurement. = ") + correctLength, 5, 10, true);
    // The numerator shows the two length texts joined by a minus sign, not their computed
    // difference.
    printFraction(50, 90, 10, QStringLiteral("Expressed as a fraction"), 9, true,
        actualLength + QStringLiteral(" - ") + correctLength, correctLength, true);
    print(nextX(10), 90, TimesHundred, 9, 10, true);

    // The error cannot be formed against a correct measurement of 0: no error line then.
    skip([&] {
        // The subtraction and the division run in double; only the result is narrowed to a Single.
        const float error = single(divide(double(actual) - correct, correct) * 100);
        print(150, 130, QStringLiteral("Error. = ") + numberText(error, false) + QLatin1Char('%'), 12, 10, true);
    });

    printFraction(20, 260, 8, QString(), 9, false, QStringLiteral("Actual Measurement - Correct Measurement."),
        QStringLiteral("Correct Measurement."), true);
    print(nextX(10), 260, TimesHundred, 9, 8, true);
    print(20, 295,
        QStringLiteral("Margin of error allowed usually ") + Symbol::PlusMinus + QStringLiteral(" percentage."), 8, 8,
        true);
    printPlacedTexts({ { 505, 240, "Example.", 8, 8, false, true }, { 505, 260, "a = 10.35cm : b = 10.26cm", 8, 8 },
        { 505, 279, "Equation Editor.", 8, 8, false, true }, { 505, 299, "((a - b) / b) × 100", 8, 8 } });
}
