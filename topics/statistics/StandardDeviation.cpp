/*
 * Draws a fixed normal curve with its sigma marks and formula, twelve random values, and the seven
 * steps to a standard deviation, first in symbols and then worked on the values.
 * ShowStandardDeviation calls the parts in order. The values from drawDeviationValues are the only
 * data passed on, and they go to drawDeviationWorking. The curve's heights come from
 * normalCurveHeight, which uses mean 50 and sigma 14, scaled by 3500.
 */
#include "topics/statistics/StandardDeviation.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/NextPosition.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/ShortNumberText.h"
#include "topics/statistics/SigmaTick.h"

#include <cmath>

namespace {

// The hard-coded 12 used as the divisor in the working equals this count.
constexpr int DeviationValueCount = 12;
constexpr int32_t DeviationCalcColour = 9;

constexpr PlacedText CurveTexts[] = {
    { .x = 300, .y = 30, .text = "Normal Distribution Curve", .colour = 12, .bold = true },
    { .x = 330, .y = 60, .text = "Y", .colour = 12 },
    { .x = 350, .y = 200, .text = "Values of  X" },
};

constexpr PlacedText FormulaBelowTheBar[] = {
    { .x = 288, .y = 232, .text = "1", .colour = 12 },
    { .x = 263, .y = 255, .text = "2 \u00D7 pi \u00D7 \u03C3\u00B2", .colour = 12 },
};

// The exponent fraction follows "e " at −5, so it tucks in against the e.
constexpr PlacedText FormulaExponent[] = {
    { .x = 335, .y = 235, .text = "e ", .colour = 12, .size = 9 },
    { .x = -5,
        .y = 238,
        .colour = 12,
        .numerator = "-(X - M)\u00B2",
        .denominator = "2\u03C3\u00B2",
        .afterPrevious = true },
    { .x = 335, .y = 260, .text = "Formula to derive the normal distribution curve.", .size = 7 },
    { .x = 312, .y = 278, .text = "Other Symbols used", .colour = 8, .size = 7, .underline = true },
    { .x = 312, .y = 290, .text = "\u03C3 (sigma) standard deviation.", .colour = 8, .size = 7 },
    { .x = 312, .y = 300, .text = "N number of values  :  M mean : SUM sum of values.", .colour = 8, .size = 7 },
};

// The seven steps in symbols: the number, the formula, the explanation after it.
constexpr PlacedText DeviationSteps[] = {
    { .x = 5, .y = 12, .text = "1.", .bold = true },
    { .x = 25, .y = 12, .text = "SUM(X)", .colour = 5 },
    { .x = 10, .y = 12, .text = "Sum values.", .colour = 8, .afterPrevious = true },
    { .x = 5, .y = 42, .text = "2.", .bold = true },
    { .x = 15, .y = 42, .colour = 5, .numerator = "SUM(X)", .denominator = "N" },
    { .x = 10, .y = 42, .text = " =  M", .colour = 5, .afterPrevious = true },
    { .x = 10, .y = 42, .text = "Mean.", .colour = 8, .afterPrevious = true },
    { .x = 5, .y = 70, .text = "3.", .bold = true },
    { .x = 25, .y = 70, .text = "X - M", .colour = 5 },
    { .x = 10, .y = 70, .text = "Deviations.", .colour = 8, .afterPrevious = true },
    { .x = 5, .y = 95, .text = "4.", .bold = true },
    { .x = 25, .y = 95, .text = "(X - M)\u00B2", .colour = 5 },
    { .x = 10, .y = 95, .text = "Squared.", .colour = 8, .afterPrevious = true },
    { .x = 5, .y = 125, .text = "5.", .bold = true },
    { .x = 25, .y = 125, .text = "SUM(X - M)\u00B2", .colour = 5 },
    { .x = 10, .y = 125, .text = "Total.", .colour = 8, .afterPrevious = true },
    { .x = 5, .y = 165, .text = "6.", .bold = true },
    { .x = 15, .y = 165, .colour = 5, .numerator = "SUM(X - M)\u00B2", .denominator = "N" },
    { .x = 10, .y = 165, .text = "Variance.", .colour = 8, .afterPrevious = true },
    { .x = 5, .y = 220, .text = "7.", .bold = true },
};

QString deviationText(float value)
{
    return shortText(value, ShortRounding::TwoDecimals);
}

void drawNormalCurve()
{
    DrawSigmaMarks(150);
    printPlacedTexts(CurveTexts);
    // The first step is nearly flat: height(1) = 99.74 × e^(−2401/392) ≈ 0.22, so it rises from
    // 150 only to about 149.78.
    const std::array<float, 50> heights = normalCurveHeights();
    // Both halves rise from the base line to the peak at 378, 3 units a step.
    for (const auto& [footX, direction] : { std::pair { 228.0f, 1.0f }, std::pair { 528.0f, -1.0f } }) {
        float fromX = footX;
        float fromY = 150;
        for (float i = 1; i <= 50; i += 1) {
            const float toX = footX + direction * 3 * i;
            // i counts 1 to 50, so CInt(i) − 1 indexes 0 to 49, and the last step lands on the
            // peak.
            const float toY = 150 - heights[size_t(vb::CInt(double(i)) - 1)];
            vb::skip(DrawBox, 0, fromX, fromY, BoxAbsolute, toX, toY, 12, QString());
            fromX = toX;
            fromY = toY;
        }
    }
}

std::array<float, DeviationValueCount> drawDeviationValues()
{
    std::array<float, DeviationValueCount> values {};
    vb::Randomize();
    for (float& v : values)
        v = float(vb::CInt(double(float(9 * vb::Rnd() + 1))));
    vb::skip(PrintText, 40, 265, QStringLiteral("Random Data Values."), 8, 8, vb::False, TextStyleUnderline);
    // Four columns of three, filled down each column: column c, row r holds values[3c + r].
    for (int c = 0; c <= 3; ++c)
        for (int row = 0; row < 3; ++row)
            vb::skip(PrintTextRight, 40 + 40 * c, 280 + 10 * row, deviationText(values[size_t(3 * c + row)]), 8, 8,
                vb::False);
    return values;
}

void drawCurveFormula()
{
    vb::skip(PrintText, 235, 240, QStringLiteral("Y = "), 12, 8, vb::False, TextStylePlain);
    // The fraction bar starts 5 units after "Y = " and is 70 long at y 248.
    vb::skip([] { DrawBox(0, nextX(5), 248, BoxRelative, 70, 0, 12, QString()); });
    printPlacedTexts(FormulaBelowTheBar);
    vb::skip(DrawCommands, 252, 270, QStringLiteral("c12 f3 m4,-22 r69"));
    printPlacedTexts(FormulaExponent);
}

void drawDeviationSteps()
{
    printPlacedTexts(DeviationSteps);
    vb::skip(PrintRootOfFraction, 20, 220, 8, QString(), 5, vb::False, QStringLiteral("SUM(X - M)\u00B2"),
        QStringLiteral("N"), vb::False);
    vb::skip(PrintText, 120, 220, QStringLiteral("Standard Deviation."), 8, 8, vb::False, TextStylePlain);
}

void printWorking(int16_t x, int16_t y, const QString& text, bool heading = false)
{
    vb::skip(PrintText, x, y, text, DeviationCalcColour, 8, heading ? vb::True : vb::False, TextStylePlain);
}

// " = " and a value at the current x + 10.
void printWorkedResult(int16_t y, const QString& value)
{
    vb::skip([&] { printWorking(nextX(10), y, QStringLiteral(" = ") + value); });
}

// The array is taken by value because the deviation loop overwrites each entry with its squared
// deviation; the caller's copy is left unchanged.
void drawDeviationWorking(std::array<float, DeviationValueCount> values)
{
    printWorking(20, 15, QStringLiteral("1. Total Values"), true);
    float total = 0;
    for (int k = 1; k <= DeviationValueCount; ++k) {
        printWorking(50, int16_t(20 + 12 * k), deviationText(values[size_t(k - 1)]));
        total += values[size_t(k - 1)];
    }
    printWorking(10, 190, QStringLiteral("Total = ") + deviationText(total));

    // The mean is used as it is shown: rounded to two decimals.
    printWorking(20, 220, QStringLiteral("2. Find mean"), true);
    // The mean is read back from its shown text, so every deviation below uses the rounded mean.
    // For example, a total of 67 gives 5.5833…, shown as 5.58, and 5.58 is the mean used.
    const QString meanText = deviationText(total / 12);
    const auto mean = float(vb::Val(meanText));
    vb::skip(PrintStackedFraction, 10, 250, 8, QStringLiteral("Mean"), DeviationCalcColour, vb::True,
        deviationText(total), QStringLiteral("12"), vb::False);
    printWorkedResult(250, meanText);

    printWorking(170, 15, QStringLiteral("3. Deviations"), true);
    for (int k = 1; k <= DeviationValueCount; ++k) {
        float& v = values[size_t(k - 1)];
        const int16_t y = int16_t(20 + 12 * k);
        // The deviation is rounded to two decimals in double and printed with a "+" when it is not
        // negative.
        const auto deviation = float(vb::roundHalfEven(double(v) - double(mean), 2));
        printWorking(150, y, deviationText(v));
        printWorking(185, y, QStringLiteral(" - "));
        printWorking(205, y, meanText);
        printWorking(240, y, QStringLiteral(" = "));
        vb::skip(PrintTextRight, 291, y, (deviation >= 0 ? QStringLiteral("+") : QString()) + vb::CStr(deviation),
            DeviationCalcColour, 8, vb::False);
        // The square is not rounded; only its text is rounded when printed, so the total sums the
        // exact squares.
        v = deviation * deviation;
    }

    printWorking(320, 15, QStringLiteral("4. Deviations\u00B2"), true);
    float squares = 0;
    for (int k = 1; k <= DeviationValueCount; ++k) {
        vb::skip(
            PrintTextRight, 370, 20 + 12 * k, deviationText(values[size_t(k - 1)]), DeviationCalcColour, 8, vb::False);
        squares += values[size_t(k - 1)];
    }
    printWorking(320, 190, QStringLiteral("5. Totaled"), true);
    printWorking(320, 210, QStringLiteral("Total = ") + deviationText(squares));

    printWorking(200, 213, QStringLiteral("6. Variance"), true);
    vb::skip(PrintStackedFraction, 200, 240, 8, QString(), DeviationCalcColour, vb::False, deviationText(squares),
        QStringLiteral("12"), vb::False);
    // The variance and its square root use the unrounded total of squares, while the fractions
    // show the rounded total.
    const float variance = squares / 12;
    printWorkedResult(240, deviationText(variance));

    printWorking(200, 270, QStringLiteral("7. Standard Deviation"), true);
    vb::skip(PrintRootOfFraction, 200, 300, 8, QString(), DeviationCalcColour, vb::False, deviationText(squares),
        QStringLiteral("12"), vb::False);
    printWorkedResult(300, shortText(std::sqrt(double(variance)), ShortRounding::TwoDecimals));
}

} // namespace

float normalCurveHeight(int k)
{
    // Pi is the Single value widened to double.
    constexpr double Pi = double(3.1415927f);
    constexpr double Mean = 50;
    constexpr double Sigma = 14;
    // At the peak (k = 50), 3500 / √(2π × 196) ≈ 3500 / 35.09 ≈ 99.74.
    return float(
        3500 * (1 / std::sqrt(2 * Pi * Sigma * Sigma)) * std::exp(-(k - Mean) * (k - Mean) / (2 * Sigma * Sigma)));
}

std::array<float, 50> normalCurveHeights()
{
    std::array<float, 50> heights {};
    for (int i = 1; i <= 50; ++i)
        heights[size_t(i - 1)] = normalCurveHeight(i);
    return heights;
}

// The normal curve, the values, the formula and the symbol steps come before useValueVersion, and
// the working comes after it. The values must be drawn before the working, which reads them.
void ShowStandardDeviation(DataAnalysis& w)
{
    w.setCalcboxHeight(334);
    drawNormalCurve();
    const std::array<float, DeviationValueCount> values = drawDeviationValues();
    drawCurveFormula();
    drawDeviationSteps();
    useValueVersion(w);
    drawDeviationWorking(values);
}
