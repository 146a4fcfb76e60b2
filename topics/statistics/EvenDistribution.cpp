/*
 * Draws the even-distribution page from the window's twenty stored fractions. It draws the frame
 * with the method in use and both limits, then a scale from 50 to -50, then one dot per value, and
 * then one worked row per value. The dots and the rows both take their values from evenValue, so
 * the plot and the working follow the same method. Both value functions compute in double and
 * return a float.
 */
#include "topics/statistics/EvenDistribution.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/statistics/DataAnalysis.h"

#include <cmath>

namespace {

constexpr int EvenValueCount = 20;
constexpr int32_t EvenCalcColour = 9;

constexpr PlacedText EvenFixedTexts[] = {
    { .x = -20,
        .y = 275,
        .text = "(upper value - lower value) \u00D7 RND + lower value = n",
        .colour = 12,
        .bold = true },
    { .x = -20,
        .y = 290,
        .text = "(upper value + 1 - lower value) \u00D7 RND + lower value = n",
        .colour = 9,
        .bold = true },
    { .x = 0, .y = 303, .text = "Includes both end points for rounded down values.", .colour = 8, .size = 6 },
    { .x = 380, .y = 20, .text = "20 Random Data Values", .colour = 12, .bold = true },
    { .x = 60, .y = 150, .text = "n" },
    { .x = 420, .y = 170, .text = "Values" },
};

QString evenLimitText(const char* label, float value)
{
    QString text;
    FormatNumber(value, text, vb::True);
    return QString::fromLatin1(label) + text;
}

void drawEvenFrame(DataAnalysis& w, bool rounded)
{
    w.setCalcboxHeight(347);
    vb::skip(
        [] { drawingPicture().setToolTip(QStringLiteral("Click 'Calculations Toolbar' button for each method.")); });
    // The dot sits beside the formula in use: y 282 beside the actual formula at 275, and y 297
    // beside the rounded one at 290.
    vb::skip(DrawDot, -30, rounded ? 297 : 282, 3);
    // The trigger names the method that is not being shown.
    w.setTriggerCaption(1, rounded ? QStringLiteral("Actual Values") : QStringLiteral("Rounded Values"));
    vb::skip(PrintText, -70, 60, evenLimitText("Lower Value = ", w.LowerValue), 1, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, -70, 40, evenLimitText("Upper Value = ", w.UpperValue), 4, 8, vb::True, TextStylePlain);
    printPlacedTexts(EvenFixedTexts);
}

// The scale from 50 at the top to -50 at the foot, 2 units a value.
void drawEvenScale()
{
    for (int j = 1; j <= 21; ++j) {
        // Row j puts (11 - j) x 5 at y 40 + 10j and its line at 45 + 10j, so j = 11 puts 0 on the
        // line at y 155.
        vb::skip(PrintTextRight, 100, 40 + 10 * j, vb::Str((11 - j) * 5), 0, 6, vb::False);
        vb::skip(DrawBox, 0, 100, float(45 + 10 * j), 0, 330, 0, 7, QString());
    }
}

float evenValue(const DataAnalysis& w, bool rounded, float r)
{
    return rounded ? evenRoundedValue(w.LowerValue, w.UpperValue, r) : evenActualValue(w.LowerValue, w.UpperValue, r);
}

void drawEvenDots(const DataAnalysis& w, bool rounded)
{
    for (int i = 1; i <= EvenValueCount; ++i) {
        vb::skip(PrintText, 97 + 15 * i, 160, vb::Str(i), 0, 6, vb::False, TextStylePlain);
        vb::skip([&] {
            const float v = evenValue(w, rounded, w.RandomFractions(i));
            // A value v lands at y 155 - 2v: 0 on the line at 155, 50 on the top line at 55, and
            // -50 on the foot line at 255.
            DrawDot(100 + 15 * i, vb::CInt(155 - 2.0 * double(v)), rounded ? 12 : 9);
        });
    }
}

// One row of the working: the formula with the limits' result texts, the
// fraction to two decimals, " = ", and the signed result right-aligned.
void drawEvenRow(const DataAnalysis& w, bool rounded, int i)
{
    // Row 1 stands at y 20 and row 20 at y 305.
    const int16_t y = int16_t(20 + 15 * (i - 1));
    float r = 0;
    vb::skip([&] { r = w.RandomFractions(i); });
    const QString lower = FormatResult(w.LowerValue);
    const QString working = QStringLiteral("(") + FormatResult(w.UpperValue)
        + (rounded ? QStringLiteral(" + 1 - ") : QStringLiteral(" - ")) + lower + QStringLiteral(" ) ") + Symbol::Times
        + QStringLiteral(" ") + vb::Str(float(vb::roundHalfEven(double(r), 2))) + QStringLiteral(" + ") + lower;
    vb::skip(PrintText, 10, y, working, EvenCalcColour, 8, vb::False, TextStylePlain);
    vb::skip([&] { PrintText(nextX(10), y, QStringLiteral(" = "), EvenCalcColour, 8, vb::False, TextStylePlain); });
    const float v = evenValue(w, rounded, r);
    // Rounded results are whole already; actual results are cut to two decimals, half to even,
    // before the sign is split off.
    const double result = rounded ? double(v) : vb::roundHalfEven(double(v), 2);
    const QString text
        = (result < 0 ? QStringLiteral("-") : QStringLiteral("+")) + FormatResult(float(std::fabs(result)));
    vb::skip([&] { PrintTextRight(nextX(rounded ? 40 : 60), y, text, EvenCalcColour, 8, vb::False); });
}

} // namespace

float evenActualValue(float lower, float upper, float r)
{
    return float((double(upper) - double(lower)) * double(r) + double(lower));
}

float evenRoundedValue(float lower, float upper, float r)
{
    // vb::Int rounds down, also below zero. With lower -10 and upper 10, r = 0.99 gives Int(10.79)
    // = 10, the upper end itself, and r = 0.45 gives Int(-0.55) = -1.
    return float(vb::Int((double(upper) + 1 - double(lower)) * double(r) + double(lower)));
}

void ShowEvenDistribution(DataAnalysis& w)
{
    // Any value of RoundedShown other than vb::False picks the rounded method.
    const bool rounded = w.RoundedShown != vb::False;
    drawEvenFrame(w, rounded);
    drawEvenScale();
    drawEvenDots(w, rounded);
    // The plot is drawn before useValueVersion and the working rows after it.
    useValueVersion(w);
    for (int i = 1; i <= EvenValueCount; ++i)
        drawEvenRow(w, rounded, i);
}
