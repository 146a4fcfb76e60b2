/*
 * Shows the quartiles in two views that take turns, with QuartileArranged holding which view the
 * next run shows. Every run first orders the limits and draws 48 new values into the window's
 * Values when NewQuartileValues is set. It then prints them before and after sorting them largest
 * first in place. A run that finds the flag false stops there and sets it. The next run clears the
 * flag, wipes the picture, redraws the sorted values as four groups of twelve at 1.3 times their
 * design positions, and prints each group's range after useValueVersion(w).
 */
#include "topics/statistics/Quartiles.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/ShortNumberText.h"

#include <utility>

namespace {

constexpr int QuartileValueCount = 48;
constexpr int QuartileShowCalculations = 4; // the main toolbar's "Show calculations."

// The quartile view stands at 1.3 times its design positions.
constexpr float QuartileScale = 1.3f;

const char* const QuartileSteps[4] = {
    "1. Determine range of statistical values.",
    "2. Arrange data into descending order.",
    "3. Divide range of values into four equal parts.",
    "4. Position quartile divisions from lower number end.",
};

struct QuartileGroup {
    int16_t labelAt; // design position of the label
    const char* label;
    int16_t dividerAt; // design position of the divider after the group
    int16_t startAt; // design position of the group's first number
    const char* range;
};

constexpr QuartileGroup QuartileGroups[4] = {
    { 35, "Upper quartile.", 122, 15, "Upper inter-quartile range " },
    { 137, "Upper middle quartile.", 234, 127, "Upper middle inter-quartile range " },
    { 249, "Lower middle quartile.", 346, 239, "Lower middle inter-quartile range " },
    { 370, "Lower quartile.", 458, 350, "Lower inter-quartile range " },
};

// A design position of 122 lands at 158.6; each caller rounds or casts the result as it needs.
double atQuartileScale(int16_t designPosition)
{
    return double(designPosition) * double(QuartileScale);
}

QString quartileText(float value)
{
    return shortText(value, ShortRounding::AsItStands);
}

void printQuartileSteps(int16_t x)
{
    for (int i = 0; i < 4; ++i)
        vb::skip(PrintText, x, 255 + 15 * i, QString::fromLatin1(QuartileSteps[i]), 6, 8, vb::True, TextStylePlain);
}

QString quartileHeading(const DataAnalysis& w)
{
    return QStringLiteral("Random data values. Range ") + quartileText(w.MinRange) + QStringLiteral(" to ")
        + quartileText(w.MaxRange) + QStringLiteral(".");
}

// Limits in the wrong order are exchanged, and the labels show them; writing
// a label here is never an entry.
void orderQuartileLimits(DataAnalysis& w)
{
    // Equal limits are left as they stand.
    if (!(w.MinRange > w.MaxRange))
        return;
    const float oldMinimum = w.MinRange;
    w.MinRange = w.MaxRange;
    // The new maximum is the old minimum rounded to a whole number, so 7.6 gives 8, while the new
    // minimum keeps the old maximum unrounded.
    vb::skip([&] { w.MaxRange = float(vb::CInt(double(oldMinimum))); });
    w.showDrawnValue(0, vb::CStr(w.MinRange));
    w.showDrawnValue(1, vb::CStr(w.MaxRange));
}

void drawQuartileValues(DataAnalysis& w)
{
    vb::Randomize();
    for (int i = 0; i < QuartileValueCount; ++i)
        vb::skip([&] {
            const double spread = double(w.MaxRange) - double(w.MinRange);
            // Rnd() is below 1, so with whole limits Int(spread × Rnd()) runs from 0 to one less
            // than the spread. Limits 10 and 60 therefore give values from 10 to 59, and the
            // maximum itself is never drawn.
            w.Values(i) = vb::CInt(vb::Int(spread * vb::Rnd()) + double(w.MinRange));
        });
}

void printQuartileColumns(const DataAnalysis& w, int16_t left, int32_t colour)
{
    // Three columns of 16 hold all 48 values, 50 units apart; column c shows Values 16c to 16c +
    // 15.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 16; ++row)
            vb::skip([&] {
                PrintTextRight(
                    left + 50 * c, 30 + 10 * row, quartileText(float(w.Values(16 * c + row))), colour, 8, vb::False);
            });
}

// Largest first; equal numbers keep their order.
void sortQuartileValues(DataAnalysis& w)
{
    // Each position i ends up holding the largest of the values from i onward, because it is
    // exchanged with every later value that is larger; 48 values take 1128 comparisons.
    vb::skip([&] {
        for (int i = 0; i < QuartileValueCount - 1; ++i)
            for (int j = i + 1; j < QuartileValueCount; ++j)
                if (w.Values(j) > w.Values(i))
                    std::swap(w.Values(i), w.Values(j));
    });
}

void drawQuartileGroups(const DataAnalysis& w)
{
    vb::skip(DrawBox, 0, 15, 200, 0, 560, 0, 0, QString());
    vb::skip(PrintText, 492, 50, QStringLiteral("Smallest value."), 12, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 5, 50, QStringLiteral("Largest value."), 12, 8, vb::False, TextStylePlain);
    for (int g = 0; g < 4; ++g) {
        const QuartileGroup& group = QuartileGroups[g];
        vb::skip([&] {
            PrintText(vb::CInt(atQuartileScale(group.labelAt)), 205, QString::fromLatin1(group.label), g + 1, 8,
                vb::False, TextStylePlain);
        });
    }
    // After scaling, the four dividers stand at 158.6, 304.2, 449.8 and 595.4.
    for (const QuartileGroup& group : QuartileGroups)
        vb::skip(DrawBox, 4, float(atQuartileScale(group.dividerAt)), 30, 0, 0, 200, 11, QString());
    for (int g = 0; g < 4; ++g) {
        // Each group's twelve numbers step 10.4 across (8 × 1.3), rounded half-even at every step,
        // and 10 down, so they form a slope. Group 1 starts at CInt(19.5) = 20, then 30.4 rounds
        // to 30 and 40.4 rounds to 40. A line runs from below each number down to 197.
        double x = vb::CInt(atQuartileScale(QuartileGroups[g].startAt));
        for (int n = 0; n < 12; ++n) {
            const int s = 1 + 10 * n;
            vb::skip([&] {
                PrintText(
                    int16_t(x), 70 + s, quartileText(float(w.Values(12 * g + n))), g + 1, 8, vb::False, TextStylePlain);
            });
            vb::skip(DrawBox, 0, float(x), float(82 + s), BoxAbsolute, float(x), 197, 7, QString());
            x = vb::roundHalfEven(x + atQuartileScale(8));
        }
    }
}

void drawQuartileRanges(const DataAnalysis& w)
{
    // The values are sorted largest first, so Values(12g) is the top of group g and Values(12g +
    // 11) is its bottom; the upper quartile comes first.
    for (int g = 0; g < 4; ++g)
        vb::skip([&] {
            PrintText(10, 25 + 25 * g,
                QString::fromLatin1(QuartileGroups[g].range) + quartileText(float(w.Values(12 * g)))
                    + QStringLiteral(" to ") + quartileText(float(w.Values(12 * g + 11))),
                g + 1, 8, vb::False, TextStylePlain);
        });
}

} // namespace

void ShowQuartiles(DataAnalysis& w)
{
    printQuartileSteps(-20);
    orderQuartileLimits(w);
    vb::skip(PrintText, 20, 10, quartileHeading(w), 9, 8, vb::True, TextStylePlain);
    if (w.NewQuartileValues != vb::False)
        drawQuartileValues(w);
    printQuartileColumns(w, 100, 4);
    sortQuartileValues(w);
    vb::skip(PrintText, 360, 200, QStringLiteral("Data sorted into descending order."), 4, 8, vb::True, TextStylePlain);
    printQuartileColumns(w, 400, 6);

    // A run in the value view ends here with the calculations button hidden, and the next click
    // shows the quartile view.
    if (w.QuartileArranged == vb::False) {
        w.QuartileArranged = vb::True;
        w.setTriggerCaption(0, QStringLiteral("Arrange values"));
        setToolbarButtonVisible(QuartileShowCalculations, false);
        return;
    }
    w.QuartileArranged = vb::False;
    w.setTriggerCaption(0, QStringLiteral("Random values"));
    setToolbarButtonVisible(QuartileShowCalculations, true);
    w.setCalcboxHeight(148);
    vb::skip([] { drawingPicture().Cls(); });
    vb::skip(PrintText, 160, 10, quartileHeading(w), 9, 10, vb::True, TextStylePlain);
    drawQuartileGroups(w);
    printQuartileSteps(20);
    useValueVersion(w);
    drawQuartileRanges(w);
}
