/*
 * Lays out the working of a fraction sum or difference on the current picture through the
 * textsteps printing helpers, placing the steps at fixed rows: y 30, then 70, then 115, then 120
 * to 160. FindLowestCommonMultiple prints the problem and returns the multiples of both
 * denominators. ConvertToCommonDenominator rescales both numerators to the common denominator.
 * PrintResultFraction reads its numbers back from the printed texts, which SimplifyFraction can
 * then split and cancel. DrawFractionPie draws one fraction as a pie, separately from the other
 * steps.
 */
#include "topics/percent/FractionsWorking.h"

#include "common/Arithmetic.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/FractionNumbers.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "common/TextSteps.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"

#include <cmath>

// Whole, finite values below 1e15 print exactly through CStr, and a negative one is bracketed: -3
// gives "(-3)". Any other value, such as 2.5, is narrowed to a float for FormatResult.
QString resultText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return value < 0 ? QStringLiteral("(-") + vb::CStr(-value) + QLatin1Char(')') : vb::CStr(value);
    return FormatResult(float(value));
}

void printValuesList(double y, double n1, double d1, double n2, double d2, int32_t colour)
{
    const struct {
        const char* name;
        double value;
    } rows[] = { { "n1 = ", n1 }, { "d1 = ", d1 }, { "n2 = ", n2 }, { "d2 = ", d2 } };
    for (const auto& row : rows) {
        // Each row sits 20 below the last, so the four rows span y to y + 60.
        vb::skip(textsteps::print, 450, y, QString::fromLatin1(row.name) + FormatResult(row.value), colour, 10, true);
        y += 20;
    }
}

CommonDenominator FindLowestCommonMultiple(double n1, double n2, double d1, double d2, const QString& op)
{
    CommonDenominator out;
    out.d1Text = FormatResult(d1);
    textsteps::printFraction(200, 30, 10, QString(), 5, false, FormatResult(n1), out.d1Text, true);
    textsteps::print(textsteps::currentX() + 10, 30, op, 5, 10, true);
    out.d2Text = FormatResult(d2);
    textsteps::printFraction(
        textsteps::currentX() + 1, 30, 10, QString(), 5, false, FormatResult(n2), out.d2Text, true);
    // Only a and b are taken from the search; the two denominator texts come from the printing
    // above.
    const fractions::CommonMultiple found = fractions::lowestCommonMultiple(d1, d2);
    out.a = found.a;
    out.b = found.b;
    return out;
}

std::optional<ConvertedFractions> ConvertToCommonDenominator(
    double common, double n1, double n2, double d1, double d2, const QString& op)
{
    const double r1 = divide(n1, d1);
    const double r2 = divide(n2, d2);
    // The test compares decimal values. For 1/4 - 1/2, r2 is 0.5 and r1 is 0.25, so the
    // subtraction is refused before anything is converted.
    if (op == QLatin1String("-") && r2 > r1) {
        vb::MsgBox(QStringLiteral("The values input have produced an error and cannot be calculated."), vb::vbOKOnly,
            QStringLiteral("Input error."));
        textsteps::print(200, 70, QStringLiteral("Calculation error."), 6, 10, true);
        return std::nullopt;
    }
    // With common 12, d1 4 and d2 6, the multipliers are 3 and 2, so 1/4 and 1/6 become 3/12 and
    // 2/12.
    const double m1 = divide(common, d1);
    const double m2 = divide(common, d2);
    ConvertedFractions out { m1 * n1, m2 * n2, resultText(common) };
    // The multipliers as the result texts show them (two decimals at most).
    const double shown1 = vb::Val(resultText(m1));
    const double shown2 = vb::Val(resultText(m2));
    textsteps::printFraction(200, 70, 10, QString(), 9, false, resultText(out.n1), out.commonText, true);
    textsteps::print(textsteps::currentX() + 5, 70, op, 9, 10, true);
    textsteps::printFraction(
        textsteps::currentX() + 5, 70, 10, QString(), 9, false, resultText(out.n2), out.commonText, true);
    textsteps::print(20, 70,
        QStringLiteral("n1 = n1 ") + Symbol::Times + QLatin1Char(' ') + vb::CStr(shown1) + QStringLiteral(" : n2 = n2 ")
            + Symbol::Times + QLatin1Char(' ') + vb::CStr(shown2),
        1, 8, false);
    return out;
}

ResultFraction PrintResultFraction(double sum, const QString& denText)
{
    ResultFraction out;
    out.sumText = resultText(sum).trimmed();
    textsteps::printFraction(200, 115, 10, QString(), 12, true, out.sumText, denText, true);
    // Parsing the printed texts gives the caller the trimmed sum and denominator exactly as they
    // appear.
    out.d = vb::Val(denText);
    out.n = vb::Val(out.sumText);
    return out;
}

void SimplifyFraction(double n, double d)
{
    const fractions::MixedNumber mixed = fractions::splitWholeAndRemainder(n, d);
    // When the fraction divides evenly, only the quotient is printed and no cancelling is tried.
    if (mixed.isWhole) {
        textsteps::print(200, 145, QStringLiteral("= ") + mixed.quotientText, 2, 10, true);
        return;
    }
    QString remainderText = resultText(mixed.remainder);
    QString denominatorText = resultText(d);
    textsteps::printFraction(350, 120, 8, QStringLiteral(" = ") + mixed.wholeText.trimmed(), 6, false, remainderText,
        denominatorText, false);

    const fractions::Cancelled cancelled
        = fractions::cancelByCommonDivisor(vb::Val(remainderText), vb::Val(denominatorText));
    remainderText = resultText(cancelled.numerator);
    denominatorText = resultText(cancelled.denominator);
    textsteps::print(350, 145, QStringLiteral("Numerator and Denominator both"), 6, 8, false);
    textsteps::print(350, 160, QStringLiteral("divided by ") + resultText(cancelled.factor), 6, 8, false);
    // Nothing to cancel: the small working is covered again.
    if (cancelled.factor == 1)
        DrawBox(0, 345, 105, BoxRelative, 300, 70, 15, QStringLiteral("BF"));
    // The final line appears only when splitting or cancelling changed either number. For 7/4, the
    // remainder 3 differs from 7, so "= 1 3/4" is printed.
    if (vb::Val(remainderText) != n || vb::Val(denominatorText) != d) {
        textsteps::print(200, 155, QStringLiteral(" = ") + mixed.wholeText, 2, 10, true);
        textsteps::printFraction(
            textsteps::currentX() - 5, 155, 10, QString(), 2, false, remainderText, denominatorText, true);
    }
}

int16_t DrawFractionPie(int16_t x, int16_t y, int16_t n, int16_t d, int32_t colour1, int32_t colour2)
{
    if (n > d) {
        if (d == 0)
            throw vb::VbError(vb::DivisionByZero);
        // With n 7 and d 3, whole is (7 - 1) / 3 = 2 and n becomes 1. The pie then starts 10 left
        // of the end of the printed whole part.
        const int16_t whole = vb::CInt(divide(n - n % d, d));
        n = int16_t(n % d);
        textsteps::print(x + 10, y - 10, vb::Str(int(whole)), 0, 10, true);
        x = vb::CInt(textsteps::currentX() - 10);
    }
    // The coloured share is n/d of a full turn: 1/4 gives 90 degrees.
    const float angle = float(divide(n, d)) * 360;
    // With n zero, the disc takes the pie colour, so the circle shows one colour.
    if (n == 0)
        colour1 = colour2;
    float aspect = 0;
    DrawCircle(CircleDisc, x + 35, y, 20, colour1, 0, 0, aspect);
    DrawCircle(CirclePie, x + 35, y, 20, colour2, angle * DegreesToRadians, 1.7453292E-06f, aspect);
    // One line per part; a step below one degree (a denominator above 720, or
    // a negative one) draws none.
    const int16_t step = vb::CInt(360.0 / d);
    if (step >= 1) {
        for (int angleOfLine = 0; angleOfLine <= 360; angleOfLine += step)
            DrawPolarLine(0, x + 35, y, 20, float(angleOfLine), 8, 0);
    }
    PrintTextCentred(x + 35, y - 12, vb::Str(int(n)), 12, 8, vb::True, TextStylePlain);
    PrintTextCentred(x + 35, y + 2, vb::Str(int(d)), 12, 8, vb::True, TextStylePlain);
    // This draws the bar between the numerator and the denominator printed above and below y.
    DrawBox(0, x + 28, y, BoxRelative, 12, 1, 12, QStringLiteral("BF"));
    return x;
}
