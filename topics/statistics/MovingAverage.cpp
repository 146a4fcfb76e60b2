#include "topics/statistics/MovingAverage.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/DrawingTarget.h"
#include "common/DrawnTextClearance.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/ShortNumberText.h"
#include "topics/statistics/TimeSeriesChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int LastWeekSlot = 50;
constexpr int SumsRight = 205; // the sums column's right end
constexpr int16_t ExampleOffset = 100;

constexpr PlacedText MovingAverageHeadings[] = {
    { .x = 50, .y = 5, .text = "Week", .colour = 9, .bold = true },
    { .x = 115, .y = 5, .text = "Data", .colour = 1, .bold = true },
    { .x = 180, .y = 5, .text = "Sum", .colour = 12, .bold = true },
    { .x = 237, .y = 5, .text = "Moving", .colour = 2, .bold = true },
    { .x = 237, .y = 17, .text = "average", .colour = 2, .bold = true },
};

constexpr PlacedText MovingAverageLegend[] = {
    { .x = 100, .y = 2, .text = "Weekly data", .colour = 1 },
    { .x = 240, .y = 2, .text = "Moving average", .colour = 2 },
};

QString weeklyShort(float value)
{
    return shortText(value, ShortRounding::TwoDecimals);
}

struct MovingSeries {
    std::array<float, LastWeekSlot + 1> average {}; // the weekly value where no average stands
    std::array<float, LastWeekSlot + 1> sum {};
    int lastWeek = 0; // weeks 1 to lastWeek are listed
};

void makeWeeklyData(DataAnalysis& w, float weeks, int lastWeek)
{
    vb::Randomize();
    for (int week = 0; week <= lastWeek; ++week) {
        const double r = vb::Rnd();
        vb::skip([&] { w.WeeklyData(week) = toSingle(25 * r + divide(week, weeks)); });
    }
}

// The right end of the sums column: at its place, or, where the first sum
// would lie over the " = " before it, just so far right that it stands clear.
int sumColumnRight(const QString& firstSum, int y)
{
    constexpr int Clear = 2; // units kept between the two
    const QString sum = firstSum.trimmed();
    const int width = vb::CInt(PrintedLineWidth(sum, 8, false));
    const std::optional<QPoint> clear = FirstClearPlace(SumsRight - width, y, QPoint(1, 0), sum, 8, false, Clear);
    return clear ? clear->x() + width : SumsRight;
}

// The measure beside the first run, weeks 1 to P, its label in the gap at its
// middle and its arrowhead at week P. Where the label would pass the
// picture's foot, the measure is drawn to the foot, without the arrowhead (it
// runs on below), its label in the middle of the part in sight.
void drawRunMeasure(float points)
{
    const QString label = FormatResult(points) + QStringLiteral(" weeks");
    constexpr float Gap = 15; // the label's gap in the measure
    constexpr float LabelDown = 2; // the label's y below the gap's top
    const float bottom = 12 * points + 18;
    const float half = 6 * points - 15;
    const double depth = PictureTextDepth();
    if (depth <= 0 || InkInsidePicture(160, vb::CInt(double(bottom - half - Gap + LabelDown)), label, 8, false)) {
        vb::skip(DrawVerticalMeasure, 160, bottom, half, 12, vb::False, label, vb::True, vb::False);
        return;
    }
    const float top = bottom - 2 * half - Gap;
    const auto foot = float(std::floor(depth));
    vb::skip(DrawVerticalMeasure, 160, foot, (foot - top - Gap) / 2, 12, vb::False, label, vb::False, vb::False);
}

MovingSeries drawWeeklyTable(DataAnalysis& w, float points, int lastWeek)
{
    MovingSeries s;
    s.lastWeek = lastWeek;
    printPlacedTexts(MovingAverageHeadings);
    for (int week = 1; week <= lastWeek; ++week) {
        const auto y = int16_t(12 * week + 20);
        vb::skip(PrintTextRight, 70, y, FormatResult(float(week)), 9, 8, vb::False);
        vb::skip(PrintTextRight, 140, y, weeklyShort(w.WeeklyData(week)), 1, 8, vb::False);
        s.average[size_t(week)] = w.WeeklyData(week);
    }
    const float half = points / 2;
    const int run = int(std::floor(points));
    // The " = " at the measure's tip joins the first run to its sum, the row
    // of week P; where that row runs below the picture, it is left out with
    // the tip.
    const auto equalsY = vb::CInt(double(12 * points + 17));
    if (InkInsidePicture(157, equalsY, QStringLiteral("="), 8, true))
        vb::skip(PrintText, 157, equalsY, QStringLiteral(" = "), 12, 8, vb::True, TextStylePlain);
    // An odd run's average belongs to its middle week, an even run's to the
    // week half the run before its end.
    const int middleBack = run / 2;
    int sumRight = SumsRight;
    for (int week = std::max(run, 1); week <= lastWeek; ++week) {
        float sum = 0;
        for (int k = week - run + 1; k <= week; ++k)
            sum += w.WeeklyData(k);
        if (week == run)
            sumRight = sumColumnRight(weeklyShort(sum), 12 * week + 20);
        vb::skip(PrintTextRight, sumRight, 12 * week + 20, weeklyShort(sum), 12, 8, vb::False);
        vb::skip([&] {
            const float average = toSingle(divide(sum, points));
            s.average[size_t(week - middleBack)] = average;
            PrintTextRight(
                270, vb::CInt(double((float(week) - half) * 12 + 20)), weeklyShort(average), 2, 8, vb::False);
        });
        s.sum[size_t(week)] = sum;
    }
    vb::skip(DrawCurlyBrace, 220, 34, vb::CInt(double(6 * points - 18)), 2, QString(), QString(), QString(), vb::False);
    drawRunMeasure(points);
    return s;
}

// The example week follows a week whose moving sum exists; none when there is
// no such week.
void drawMovingExample(DataAnalysis& w, float points, int lastWeek, const MovingSeries& s)
{
    const int run = int(std::floor(points));
    if (lastWeek <= run || run < 1) {
        useValueVersion(w);
        return;
    }
    usePicture(w.Picture1(), Shared.DrawScale, ExampleOffset);
    vb::skip(PrintText, 280, 105, QStringLiteral("Example."), 6, 10, vb::True, TextStyleUnderline);
    const auto j = int16_t(vb::CInt((lastWeek - run - 1) * vb::Rnd() + run + 1));
    w.ExampleWeek = j;
    const auto f = [](int v) { return FormatResult(float(v)); };
    vb::skip(PrintText, 280, 130, QStringLiteral("Sum for week ") + f(j) + QStringLiteral(" = Sum for wk.") + f(j - 1),
        6, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 280, 145,
        QStringLiteral("+ (Data wk. ") + f(j) + QStringLiteral(" - Data wk. ") + f(j - run) + QStringLiteral(")"), 6, 8,
        vb::False, TextStylePlain);
    vb::skip(
        PrintText, 280, 160, QStringLiteral(" = ") + FormatResult(s.sum[size_t(j)]), 6, 8, vb::False, TextStylePlain);
    printCalculationLine(w,
        QStringLiteral("Sum for week ") + f(j) + QStringLiteral(" = ") + FormatResult(s.sum[size_t(j - 1)])
            + QStringLiteral(" + (") + FormatResult(w.WeeklyData(j)) + QStringLiteral(" - ")
            + FormatResult(w.WeeklyData(j - run)) + QStringLiteral(") = ") + FormatResult(s.sum[size_t(j)]));
}

} // namespace

void ShowMovingAverage(DataAnalysis& w)
{
    w.setCalcboxHeight(148);
    vb::skip([&] { w.Picture1()->setToolTip(QString()); });
    w.setTriggerCaption(0, QStringLiteral("New Values"));
    const float weeks = w.Weeks;
    const float points = w.AveragePoints;
    const int lastWeek = std::clamp(int(std::floor(weeks)), 0, LastWeekSlot);
    makeWeeklyData(w, weeks, lastWeek);
    const MovingSeries s = drawWeeklyTable(w, points, lastWeek);
    drawMovingExample(w, points, lastWeek, s);

    // Week 0 is not listed, and its average would pull the line to 0.
    TimeSeriesChart chart { .table = {}, .firstColour = 1, .secondColour = 2, .xTitle = "Weeks" };
    for (int week = 1; week <= lastWeek; ++week)
        addChartRow(chart, weeklyShort(float(week)), w.WeeklyData(week), s.average[size_t(week)]);
    fillChartWindow(w, MovingAverageLegend, chart);
}
