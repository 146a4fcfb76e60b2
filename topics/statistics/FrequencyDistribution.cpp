/*
 * Draws the frequency page from the window's Frequency counts for values 0 to 9 and its 100 stored
 * Values. It draws a bar chart and a two-row table, then the mean, a median estimate and the mode,
 * and then the calculation page that CycleStep picks. drawFrequencyBars returns the sums and the
 * mean, which the results line and the mean and median pages reuse rather than recount.
 * drawFrequencyResults must run before any page, because it sorts Values in place for the median
 * page's middle values and stores the mode in Shared.ModeNumber for the median estimate and the
 * pages.
 */
#include "topics/statistics/FrequencyDistribution.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "topics/statistics/DataAnalysis.h"

#include <algorithm>
#include <utility>

namespace {

// Number texts of this drawing are the short number text (a blank before a
// number that is not negative).
QString frequencyText(float value)
{
    return vb::Str(value);
}

// The row headings and the axis title stand a few units left of the first
// placing, so that neither touches the first count or the axis's numbers.
constexpr PlacedText FrequencyFixedTexts[] = {
    { .x = 19, .y = 205, .text = "Values (x)", .colour = 14, .size = 8, .bold = true },
    { .x = 19, .y = 220, .text = "Frequency  (f)", .colour = 10, .size = 8, .bold = true },
    { .x = 330, .y = 20, .text = "Random Data Values 0 - 9", .colour = 12, .size = 8, .bold = true },
    { .x = 172, .y = 100, .text = "Frequency (f)", .colour = 0, .size = 8 },
    { .x = 370, .y = 170, .text = "Values (x)", .colour = 0, .size = 8 },
};

// The mean line is a stacked fraction followed by an equals sign; the median and mode lines are
// plain text.
constexpr PlacedText FrequencyLegend[] = {
    { .x = -20,
        .y = 250,
        .text = "Mean ",
        .colour = 6,
        .size = 8,
        .bold = true,
        .numerator = "Sum (x1  \u00D7 f1) + (x2  \u00D7 f2) + ... etc.",
        .denominator = "Sum  f1 + f2 + ... etc.",
        .addEquals = true },
    { .x = -20, .y = 275, .text = "Median = Middle value of a set.", .colour = 6, .size = 8, .bold = true },
    { .x = -20, .y = 300, .text = "Mode = Most frequently occurring number.", .colour = 6, .size = 8, .bold = true },
};

// The caption of Trigger(1) names the calculation the next click shows.
const char* const FrequencyNextCalculation[3] = { "Calculate Median", "Calculate Mode", "Calculate Mean" };
// Each legend dot stands 5 units below its legend line (250, 275, 300), in the order mean, median,
// mode that CycleStep 1 to 3 follows.
constexpr int16_t FrequencyLegendY[3] = { 255, 280, 305 };

// The total of the ten values (always 45), the total frequency, the total of value times
// frequency, and their quotient.
struct FrequencySums {
    float sumX = 0;
    float sumF = 0;
    float sumFX = 0;
    float mean = 0;
};

void printFrequencyFraction(int16_t x, int16_t y, const QString& label, int32_t colour, const QString& numerator,
    const QString& denominator, int16_t bold = vb::False)
{
    vb::skip(PrintStackedFraction, x, y, 8, label, colour, vb::True, numerator, denominator, bold);
}

// A text after the one printed last, 10 units on, rounded.
void printFrequencyAfter(int16_t y, const QString& text, int32_t colour)
{
    vb::skip([&] { PrintText(vb::CInt(afterCurrentX(10)), y, text, colour, 8, vb::False, TextStylePlain); });
}

void drawFrequencyFrame(DataAnalysis& w)
{
    w.setCalcboxHeight(250);
    vb::skip(
        [] { drawingPicture().setToolTip(QStringLiteral("Click 'Calculations Toolbar' button for each method.")); });
    w.setTriggerCaption(0, QStringLiteral("Random Values"));
    w.setTriggerCaption(1, QStringLiteral("Mean"));
    const int step = w.CycleStep;
    // Outside 1 to 3 the caption stays "Mean". Step 1, which shows the mean page, offers the
    // median next, and step 3 offers the mean.
    if (step >= 1 && step <= 3)
        w.setTriggerCaption(1, QString::fromLatin1(FrequencyNextCalculation[step - 1]));
    for (int k = 1; k <= 3; ++k) {
        // With no page shown, all three dots take colour 0; otherwise the step's own dot takes
        // colour 4 and the other two take colour 15.
        const int32_t colour = step < 1 || step > 3 ? 0 : (k == step ? 4 : 15);
        vb::skip(DrawSmallDot, -30, FrequencyLegendY[k - 1], colour);
    }
    // A filled band and then its outline, drawn behind the table's two rows at y 205 and 220.
    vb::skip(DrawBox, 0, 10, 203, 0, 440, 30, 3, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 10, 203, 0, 440, 30, 11, QStringLiteral("B"));
    printPlacedTexts(FrequencyFixedTexts);
}

// The bar chart's scale counts 0 to 20, five units a count.
constexpr float FrequencyScaleTop = 20;

FrequencySums drawFrequencyBars(DataAnalysis& w)
{
    for (int i = 1; i <= 11; ++i) {
        // Label i reads (11 - i) x 2 at y 40 + 10i, so it runs from 20 at y 50 down to 0 at y 150,
        // with the lines at 55 to 155.
        vb::skip(PrintTextRight, 270, 40 + 10 * i, frequencyText(float((11 - i) * 2)), 0, 6, vb::False);
        vb::skip(DrawBox, 0, 280, float(45 + 10 * i), 0, 250, 0, 7, QString());
    }
    FrequencySums sums;
    for (int c = 0; c <= 9; ++c) {
        float f = 0;
        vb::skip([&] { f = w.Frequency(c); });
        // Column c has its number at x 305 + 20c and a 15-wide bar rising from y 155, 5 units a
        // count. A count of 12 reaches y 95, and a count of 20 reaches the top line at 55.
        vb::skip(PrintText, 305 + 20 * c, 160, frequencyText(float(c)), 0, 6, vb::False, TextStylePlain);
        // A count past the scale's top stops at its top line and says itself above it.
        vb::skip(
            DrawBox, 0, float(300 + 20 * c), 155, 0, 15, -5 * std::min(f, FrequencyScaleTop), 12, QStringLiteral("BF"));
        if (f > FrequencyScaleTop)
            vb::skip(PrintTextCentred, 307 + 20 * c, 44, frequencyText(f).trimmed(), 12, 6, vb::False, TextStylePlain);
        vb::skip(PrintTextRight, 130 + 30 * c, 205, frequencyText(float(c)), 14, 8, vb::True);
        vb::skip(PrintTextRight, 130 + 30 * c, 220, frequencyText(f), 10, 8, vb::True);
        sums.sumX += float(c);
        sums.sumF += f;
        sums.sumFX += float(c) * f;
    }
    // No values at all give a mean of 0, not a division by zero.
    if (sums.sumF == 0)
        sums.sumF = 1;
    // Once sumF has been set to 1, the tables and fractions show a total frequency of 1.
    sums.mean = sums.sumFX / sums.sumF;
    return sums;
}

void sortFrequencyValues(DataAnalysis& w)
{
    // An exchange sort of Values(1) to Values(100) into ascending order. The window keeps the
    // sorted order, and the median page reads Values(50) and Values(51) from it.
    vb::skip([&] {
        for (int i = 1; i < 100; ++i)
            for (int j = i + 1; j <= 100; ++j)
                if (w.Values(j) < w.Values(i))
                    std::swap(w.Values(i), w.Values(j));
    });
}

// Ties go to the higher value: a frequency equal to the largest so far wins.
void findFrequencyMode(DataAnalysis& w)
{
    int largest = 0;
    for (int c = 0; c <= 9; ++c) {
        vb::skip([&] {
            // Because largest starts at 0 and ties win, counts that are all 0 give mode 9.
            if (w.Frequency(c) >= largest) {
                largest = w.Frequency(c);
                Shared.ModeNumber = c;
            }
        });
    }
}

QString frequencyMedianEstimate(float mean)
{
    // Example: mode 4 and mean 4.6 give (4 + 9.2) / 3 = 4.4. The results line prints this estimate
    // as the median, not the average of the middle values.
    return FormatResult((float(Shared.ModeNumber) + 2 * mean) / 3);
}

void drawFrequencyResults(DataAnalysis& w, const FrequencySums& sums)
{
    printFrequencyFraction(420, 250, QStringLiteral("Mean"), 0, frequencyText(sums.sumFX), frequencyText(sums.sumF));
    printFrequencyAfter(250, QStringLiteral(" = ") + frequencyText(sums.mean), 0);
    // The sort and the mode come before the median and mode lines, which read Shared.ModeNumber.
    sortFrequencyValues(w);
    findFrequencyMode(w);
    vb::skip(PrintText, 420, 275, QStringLiteral("Median = ") + frequencyMedianEstimate(sums.mean), 0, 8, vb::False,
        TextStylePlain);
    vb::skip(PrintText, 420, 300, QStringLiteral("Mode = ") + frequencyText(float(Shared.ModeNumber)), 0, 8, vb::False,
        TextStylePlain);
    printPlacedTexts(FrequencyLegend);
}

constexpr int32_t FrequencyCalcColour = 9;

void printFrequencyCalc(int16_t x, int16_t y, const QString& text)
{
    vb::skip(PrintText, x, y, text, FrequencyCalcColour, 8, vb::False, TextStylePlain);
}

// A total right-aligned at X with a rule above it as wide as its text.
void printFrequencyTotal(int16_t x, const QString& text)
{
    // width starts at 0, and the rule's left end is x minus width as PrintTextRight leaves it.
    int16_t width = vb::False;
    vb::skip(PrintTextRight, x, 175, text, FrequencyCalcColour, 8, width);
    // The rule at y 174 sits just above the totals at 175 and below the last value row at 160.
    vb::skip(DrawBox, 0, float(x - width), 174, -1, float(x), 174, FrequencyCalcColour, QString());
}

void drawFrequencyMeanPage(DataAnalysis& w, const FrequencySums& sums)
{
    printFrequencyCalc(10, 15, QStringLiteral("Arithmetic Mean."));
    printFrequencyCalc(10, 32,
        QStringLiteral("Values x        Frequency         Values ") + Symbol::Times + QStringLiteral(" Frequency"));
    for (int c = 0; c <= 9; ++c) {
        float f = 0;
        vb::skip([&] { f = w.Frequency(c); });
        const int16_t y = int16_t(52 + 12 * c);
        vb::skip(PrintTextRight, 40, y, frequencyText(float(c)), FrequencyCalcColour, 8, vb::False);
        vb::skip(PrintTextRight, 122, y, frequencyText(f), FrequencyCalcColour, 8, vb::False);
        vb::skip(PrintTextRight, 228, y, frequencyText(float(c) * f), FrequencyCalcColour, 8, vb::False);
    }
    printFrequencyTotal(40, frequencyText(sums.sumX));
    printFrequencyTotal(122, frequencyText(sums.sumF));
    printFrequencyTotal(228, frequencyText(sums.sumFX));
    printFrequencyFraction(20, 205, QStringLiteral("Arithmetic Mean"), FrequencyCalcColour, frequencyText(sums.sumFX),
        frequencyText(sums.sumF));
    printFrequencyAfter(205, QStringLiteral(" = ") + frequencyText(sums.mean), FrequencyCalcColour);
}

void drawFrequencyMedianPage(DataAnalysis& w, const FrequencySums& sums)
{
    printFrequencyCalc(10, 5, QStringLiteral("Median (data is symmetrical about mean)."));
    printFrequencyCalc(260, 15, QStringLiteral("Sorted Data."));
    for (int k = 1; k <= 100; ++k)
        vb::skip([&] {
            // Value k goes to column (k - 1) / 10 and row (k - 1) % 10, so k = 50 lands at (281,
            // 140) and k = 51 at (301, 32).
            printFrequencyCalc(int16_t(201 + 20 * ((k - 1) / 10)), int16_t(32 + 12 * ((k - 1) % 10)),
                frequencyText(float(w.Values(k))));
        });
    // These two boxes frame the 50th and 51st sorted values at the places worked out above.
    vb::skip(DrawBox, 0, 280, 140, 0, 10, 12, 12, QStringLiteral("B"));
    vb::skip(DrawBox, 0, 300, 32, 0, 10, 12, 12, QStringLiteral("B"));
    int16_t lower = 0;
    int16_t upper = 0;
    vb::skip([&] {
        lower = w.Values(50);
        upper = w.Values(51);
    });
    const QString lowerText = frequencyText(float(lower));
    const QString upperText = frequencyText(float(upper));
    printFrequencyCalc(10, 30, QStringLiteral("Middle values.") + lowerText + QStringLiteral(" and ") + upperText);
    // Averaged in double: middle values 4 and 5 give 4.5.
    const double average = (double(lower) + double(upper)) / 2;
    printFrequencyFraction(10, 60, QStringLiteral("Average"), FrequencyCalcColour,
        lowerText + QStringLiteral(" + ") + upperText, QStringLiteral("2"));
    printFrequencyAfter(60, QStringLiteral(" = ") + vb::Str(average), FrequencyCalcColour);
    printFrequencyCalc(10, 85, QStringLiteral("Median = ") + vb::Str(average));
    printFrequencyCalc(10, 160, QStringLiteral("or when some skew shows in the distribution."));
    printFrequencyFraction(10, 190, QStringLiteral("Median"), FrequencyCalcColour,
        QStringLiteral("Mode + (2 ") + Symbol::Times + QStringLiteral(" Mean)"), QStringLiteral("3"));
    // The second line fills the formula with Shared.ModeNumber and the mean from the bars.
    printFrequencyFraction(10, 220, QString(), FrequencyCalcColour,
        frequencyText(float(Shared.ModeNumber)) + QStringLiteral(" + (2 ") + Symbol::Times + QStringLiteral(" ")
            + frequencyText(sums.mean) + QStringLiteral(")"),
        QStringLiteral("3"));
    printFrequencyAfter(220, QStringLiteral("= ") + frequencyMedianEstimate(sums.mean), FrequencyCalcColour);
}

void drawFrequencyModePage(DataAnalysis& w)
{
    printFrequencyCalc(10, 15, QStringLiteral("Mode."));
    printFrequencyCalc(10, 35, QStringLiteral("Value  Frequency."));
    for (int c = 0; c <= 9; ++c) {
        const int16_t y = int16_t(52 + 12 * c);
        vb::skip(PrintTextRight, 30, y, frequencyText(float(c)), FrequencyCalcColour, 8, vb::False);
        vb::skip([&] { PrintTextRight(85, y, vb::CStr(float(w.Frequency(c))), FrequencyCalcColour, 8, vb::False); });
    }
    printFrequencyCalc(120, 190, QStringLiteral("Mode = ") + frequencyText(float(Shared.ModeNumber)));
}

} // namespace

void ShowFrequencyDistribution(DataAnalysis& w)
{
    drawFrequencyFrame(w);
    const FrequencySums sums = drawFrequencyBars(w);
    drawFrequencyResults(w, sums);
    useValueVersion(w);
    // A CycleStep outside 1 to 3 draws no calculation page.
    switch (w.CycleStep) {
    case 1:
        drawFrequencyMeanPage(w, sums);
        break;
    case 2:
        drawFrequencyMedianPage(w, sums);
        break;
    case 3:
        drawFrequencyModePage(w);
        break;
    default:
        break;
    }
}
