/*
 * Draws a table of random quarterly figures, fits a least-squares trend line to them, and shows
 * the working, the seasonal correction factors and a chart. ShowSeasonality runs the steps in
 * order, and each step reads what the one before it wrote into a shared SeasonFigures.
 * makeQuarterlyData fills the window's QuarterlyData. drawQuarterRows prints the rows and gathers
 * the four sums. fitTrend turns the sums into m and c, then into each quarter's trend and
 * deviation. drawSeasonalWorking and the chart read those results.
 */
#include "topics/statistics/Seasonality.h"

#include "common/Arithmetic.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/ShortNumberText.h"
#include "topics/statistics/TimeSeriesChart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Room in the trend and deviation arrays; the quarter count is clamped to 4 × SeasonalYears = 16,
// so at most the first 16 slots are filled.
constexpr int QuarterSlots = 26;
// The years the table can hold: the quarter count is clamped to four times this, and the rows of
// correction factors stop here.
constexpr int SeasonalYears = 4;

// The table's columns: the design positions times the spacing 1.3 (a Single),
// rounded halves to even.
namespace SeasonColumn {
constexpr int16_t Year = 26;
constexpr int16_t QuarterHeading = 91;
constexpr int16_t Quarter = 97;
constexpr int16_t DataHeading = 143;
constexpr int16_t Data = 175;
constexpr int16_t XHeading = 212;
constexpr int16_t X = 260;
constexpr int16_t ProductHeading = 331;
constexpr int16_t Product = 364;
constexpr int16_t SquareHeading = 416;
constexpr int16_t Square = 429;
constexpr int16_t TrendHeading = 494;
constexpr int16_t Trend = 533;
constexpr int16_t DeviationHeading = 559;
constexpr int16_t Deviation = 637;
} // namespace SeasonColumn

constexpr PlacedText SeasonalityHeadings[] = {
    { .x = SeasonColumn::Year, .y = 5, .text = "Year", .colour = 9, .bold = true },
    { .x = SeasonColumn::QuarterHeading, .y = 5, .text = "Qtr.", .colour = 1, .bold = true },
    { .x = SeasonColumn::DataHeading, .y = 5, .text = "Data 'Y'", .colour = 12, .bold = true },
    { .x = SeasonColumn::XHeading, .y = 5, .text = "Quarters 'X'", .colour = 5, .bold = true },
    { .x = SeasonColumn::ProductHeading, .y = 5, .text = "X \u00D7 Y", .colour = 4, .bold = true },
    { .x = SeasonColumn::SquareHeading, .y = 5, .text = "X\u00B2", .colour = 2, .bold = true },
    { .x = SeasonColumn::TrendHeading, .y = 5, .text = "Trend 't'", .colour = 3, .bold = true },
    { .x = SeasonColumn::DeviationHeading, .y = 5, .text = "Deviations 'Y - t'", .colour = 6, .bold = true },
};

constexpr PlacedText SeasonalityFormulas[] = {
    { .x = 220, .y = 245, .text = "Trend line 't' = mx + c", .colour = 3 },
    { .x = 20, .y = 265, .text = "where" },
    { .x = 20,
        .y = 290,
        .text = "m",
        .numerator = "(N \u00D7 SUM( X \u00D7 Y)) - (SUM(X) \u00D7 SUM(Y))",
        .denominator = "(N \u00D7 SUM(X\u00B2) - (SUM(X))\u00B2)",
        .addEquals = true },
    { .x = 10, .y = 290, .text = " = {m}", .afterPrevious = true },
};

// "and" and c stand a few units right of the first placing, and further on
// where m's text would reach them (a negative m is written in brackets).
constexpr int16_t SeasonalityAndX = 353;
constexpr double SeasonalityAndGap = 6;
constexpr PlacedText SeasonalityInterceptFormula[] = {
    { .x = SeasonalityAndX, .y = 290, .text = "and" },
    { .x = 390, .y = 290, .text = "c = ", .numerator = "SUM(Y) - m \u00D7 SUM(X)", .denominator = "N" },
    { .x = 10, .y = 290, .text = " = {c}", .afterPrevious = true },
};

constexpr PlacedText SeasonalityLegend[] = {
    { .x = 50, .y = 2, .text = "Trend line", .colour = 3 },
    { .x = 250, .y = 2, .text = "Deviations", .colour = 6 },
};

QString seasonShort(float value)
{
    return shortText(value, ShortRounding::TwoDecimals);
}
QString seasonResult(float value)
{
    return FormatResult(value);
}
// The year index, trimmed of blanks, is appended to "200", so indexes 0 to 3 (quarters 0 to 15)
// give the years from 2000 on.
QString yearText(int year)
{
    return QStringLiteral("200") + seasonResult(float(year)).trimmed();
}
// The quarter of the year, 1 to 4, of quarter x counted from 0.
int quarterOfYear(int x)
{
    // For example, x = 5 gives 5 % 4 + 1 = 2, the second quarter of the second year.
    return x % 4 + 1;
}

// The sums start at zero and are added to row by row, so one SeasonFigures serves one drawing
// only.
struct SeasonFigures {
    int quarters = 0; // quarters 0 to quarters - 1 are made
    float sumY = 0, sumX = 0, sumXY = 0, sumX2 = 0;
    float m = 0, c = 0;
    std::array<float, QuarterSlots> trend {};
    std::array<float, QuarterSlots> deviation {};
};

// Each value is Rnd times its quarter's number, so quarter 1 stays below 1 while quarter 4 reaches
// towards 4; this is the seasonal pattern. The product is kept as a Single, then rounded to two
// decimals with halves to even. QuarterNumber is left holding the last quarter's number.
void makeQuarterlyData(DataAnalysis& w, int quarters)
{
    for (int x = 0; x < quarters; ++x) {
        w.QuarterNumber = float(quarterOfYear(x));
        w.QuarterlyData(x) = float(vb::roundHalfEven(double(float(vb::Rnd() * w.QuarterNumber)), 2));
    }
}

// Prints each row and adds it into the sums in the same pass, so the sums cover exactly the rows
// shown.
void drawQuarterRows(DataAnalysis& w, SeasonFigures& f)
{
    printPlacedTexts(SeasonalityHeadings);
    for (int x = 0; x < f.quarters; ++x) {
        // Rows start at 22 and are 12 units apart; the totals go 10 below the row after the last
        // one. For 16 quarters that is 12 × 16 + 32 = 224.
        const auto y = int16_t(12 * x + 22);
        const float data = w.QuarterlyData(x);
        const auto fx = float(x);
        if (quarterOfYear(x) == 1)
            vb::skip(PrintText, SeasonColumn::Year, y, yearText(x / 4), 9, 8, vb::False, TextStylePlain);
        vb::skip(PrintText, SeasonColumn::Quarter, y, seasonResult(float(quarterOfYear(x))), 1, 8, vb::False,
            TextStylePlain);
        vb::skip(PrintTextRight, SeasonColumn::Data, y, seasonShort(data), 12, 8, vb::False);
        vb::skip(PrintTextRight, SeasonColumn::X, y, seasonResult(fx), 5, 8, vb::False);
        vb::skip(PrintTextRight, SeasonColumn::Product, y, seasonShort(fx * data), 4, 8, vb::False);
        vb::skip(PrintTextRight, SeasonColumn::Square, y, seasonResult(fx * fx), 2, 8, vb::False);
        f.sumY += data;
        f.sumXY += fx * data;
        f.sumX += fx;
        f.sumX2 += fx * fx;
    }
    const int totalsY = 12 * f.quarters + 32;
    vb::skip(PrintTextRight, SeasonColumn::Data, totalsY, seasonShort(f.sumY), 12, 8, vb::False);
    vb::skip(PrintTextRight, SeasonColumn::X, totalsY, seasonResult(f.sumX), 5, 8, vb::False);
    vb::skip(PrintTextRight, SeasonColumn::Product, totalsY, seasonShort(f.sumXY), 4, 8, vb::False);
    vb::skip(PrintTextRight, SeasonColumn::Square, totalsY, seasonResult(f.sumX2), 2, 8, vb::False);
    // The sigma sign goes under the quarter heading, 2 lower than the totals.
    vb::skip(DrawSigmaSign, SeasonColumn::QuarterHeading, totalsY + 2, 0);
}

// m, then c from the rounded m, each rounded to two decimals at once.
void fitTrend(DataAnalysis& w, SeasonFigures& f, float n)
{
    // Needs drawQuarterRows to have run first. Worked example with 4 quarters and Y = 0.5, 1.2,
    // 2.1, 3.0: sumX = 6, sumY = 6.8, sumXY = 14.4, sumX2 = 14. Then m = (4 × 14.4 − 6 × 6.8) / (4
    // × 14 − 36) = 16.8 / 20 = 0.84.
    vb::skip([&] {
        f.m = float(vb::roundHalfEven(
            divide(double(n) * f.sumXY - double(f.sumX) * f.sumY, double(n) * f.sumX2 - double(f.sumX) * f.sumX), 2));
    });
    // c uses the rounded m, so it matches the working shown. Continuing the example: (6.8 − 0.84 ×
    // 6) / 4 = 0.44.
    vb::skip([&] { f.c = float(vb::roundHalfEven(divide(double(f.sumY) - double(f.m) * f.sumX, n), 2)); });
    for (int x = 0; x < f.quarters; ++x) {
        // The trend is left unrounded; the deviation is each quarter's data minus its trend.
        f.trend[size_t(x)] = f.m * float(x) + f.c;
        f.deviation[size_t(x)] = w.QuarterlyData(x) - f.trend[size_t(x)];
        const int y = 12 * x + 22;
        vb::skip(PrintTextRight, SeasonColumn::Trend, y, seasonShort(f.trend[size_t(x)]), 3, 8, vb::False);
        vb::skip(PrintTextRight, SeasonColumn::Deviation, y, seasonShort(f.deviation[size_t(x)]), 6, 8, vb::False);
    }
}

// Where quarter k's column of correction factors ends: the four fit the
// calculations panel's 449 units, and its 417 at the larger zoom.
int seasonalColumnRight(int k)
{
    return 85 * k + 70;
}

// Repeats both fractions with the sums filled in, then works one trend value and averages the
// deviations by quarter of the year.
void drawSeasonalWorking(const SeasonFigures& f, float n, float example)
{
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    const auto r = [](float v) { return FormatResult(v); };
    const auto print
        = [](int x, int y, const QString& text) { vb::skip(PrintText, x, y, text, 9, 8, vb::False, TextStylePlain); };
    // " = " and the value are placed 10 units past wherever the fraction before them ended.
    const auto result = [&](int y, float v) {
        vb::skip([&] { PrintText(nextX(10), y, QStringLiteral(" = ") + r(v), 9, 8, vb::False, TextStylePlain); });
    };
    vb::skip(PrintStackedFraction, 10, 35, 8, QStringLiteral("m"), 9, vb::True,
        QStringLiteral("(") + r(n) + times + r(f.sumXY) + QStringLiteral(" ) - ( ") + r(f.sumX) + times + r(f.sumY)
            + QStringLiteral(" )"),
        QStringLiteral("(") + r(n) + times + r(f.sumX2) + QStringLiteral(") - ") + r(f.sumX) + Symbol::Squared,
        vb::False);
    result(35, f.m);
    vb::skip(PrintStackedFraction, 10, 75, 8, QStringLiteral("c"), 9, vb::True,
        QStringLiteral(" ") + r(f.sumY) + QStringLiteral(" - (") + r(f.m) + times + r(f.sumX) + QStringLiteral(")"),
        r(n), vb::False);
    result(75, f.c);
    print(10, 100, QStringLiteral("Example."));
    // The label shows example + 1 because x counts the quarters of 2000 from 0. For example,
    // example = 2 is Qrt.3 and gives m × 2 + c.
    print(10, 120,
        QStringLiteral("Year 2000, Qrt.") + r(example + 1) + QStringLiteral(" = ") + r(f.m) + times + r(example)
            + QStringLiteral(" + ") + r(f.c) + QStringLiteral(" = ") + seasonShort(f.m * example + f.c));
    print(95, 148, QStringLiteral("Deviations 'Y - t' are the quarterly correction factors."));
    for (int k = 1; k <= 4; ++k)
        print(seasonalColumnRight(k) - 35, 165, QStringLiteral("Qrt.") + r(float(k)));

    // Each quarter's total over the years begun, also for a quarter the last,
    // partial year does not reach.
    std::array<float, 5> totals {};
    // x walks through the quarters in order while the year and k (1 to 4) pick each value's row
    // and column. totals[0] is unused.
    int x = 0;
    int year = 0;
    for (; year < SeasonalYears; ++year) {
        print(15, 15 * year + 180, yearText(year));
        for (int k = 1; k <= 4 && x < f.quarters; ++k, ++x) {
            vb::skip(
                PrintTextRight, seasonalColumnRight(k), 15 * year + 180, r(f.deviation[size_t(x)]), 9, 8, vb::False);
            totals[size_t(k)] += f.deviation[size_t(x)];
        }
        // Stops after the year in which the quarters run out. With 6 quarters, year 0 prints x 0
        // to 3, year 1 prints x 4 and 5, and the loop leaves with year = 1.
        if (x >= f.quarters)
            break;
    }
    // Keeps the average row within the four years' rows.
    year = std::min(year, SeasonalYears - 1);
    print(15, 15 * year + 200, QStringLiteral("Qrt. Avg."));
    print(200, 15 * year + 220, QStringLiteral("(seasonal correction factors)"));
    // Each total is divided by the number of years begun (year + 1), even for a quarter of the
    // year the last year lacks. With 6 quarters, quarters 3 and 4 each hold one value but are
    // divided by 2. With 0 quarters every average is 0 / 1.
    for (int k = 1; k <= 4; ++k)
        vb::skip(PrintTextRight, seasonalColumnRight(k), 15 * year + 200, r(totals[size_t(k)] / float(year + 1)), 9, 8,
            vb::False);
}

} // namespace

void ShowSeasonality(DataAnalysis& w)
{
    // Sets the same 1.3 spacing that the SeasonColumn positions were scaled by.
    w.setCalcboxHeight(300);
    w.ColumnSpacing = 1.3f;
    const float n = w.Quarters;
    SeasonFigures f;
    // The fractional part of Quarters is dropped and the count is held to 0–16 for the loops. The
    // m and c formulas, however, take n as it stands.
    f.quarters = std::clamp(int(std::floor(n)), 0, 4 * SeasonalYears);
    makeQuarterlyData(w, f.quarters);
    drawQuarterRows(w, f);
    fitTrend(w, f, n);

    // The example quarter of the year 2000: of three draws the last counts.
    vb::Randomize();
    // Only the last draw is kept, floor(4 × Rnd), so example is 0 to 3 and names quarter 1 to 4 of
    // 2000.
    for (const float factor : { 2.0f, 3.0f, 4.0f })
        w.QuarterNumber = std::floor(float(factor * vb::Rnd()));
    const float example = w.QuarterNumber;
    vb::skip(PrintText, 420, 245,
        QStringLiteral("Year 2000, Qrt.") + FormatResult(example + 1) + QStringLiteral(" = m ") + Symbol::Times
            + QStringLiteral(" x + c = ") + seasonShort(f.m * example + f.c),
        3, 8, vb::False, TextStylePlain);
    const ValueTexts values { { "m", FormatResult(f.m) }, { "c", FormatResult(f.c) } };
    printPlacedTexts(SeasonalityFormulas, values);
    // andX is how far m's text actually reaches (6 past its end), but never less than the design
    // position. The two rows without afterPrevious are shifted right by that difference; " = {c}"
    // then follows "c = " as before.
    int16_t andX = SeasonalityAndX;
    vb::skip([&] { andX = std::max(andX, nextX(SeasonalityAndGap)); });
    for (PlacedText row : SeasonalityInterceptFormula) {
        if (!row.afterPrevious)
            row.x = int16_t(row.x + andX - SeasonalityAndX);
        printPlacedTexts({ row }, values);
    }

    // Called between the drawing and the working on the values, just as ShowStandardDeviation
    // does.
    useValueVersion(w);
    drawSeasonalWorking(f, n, example);

    // Only the quarters made: a quarter beyond them holds no data of this drawing.
    TimeSeriesChart chart { .table = {}, .firstColour = 6, .secondColour = 3, .xTitle = "Quarters" };
    // The labels are the quarter of the year, so they repeat 1 to 4. The first series is the
    // deviation and the second is the trend, with pens 6 and 3 matching the legend's colours.
    for (int x = 0; x < f.quarters; ++x)
        addChartRow(chart, seasonShort(float(quarterOfYear(x))), f.deviation[size_t(x)], f.trend[size_t(x)]);
    fillChartWindow(w, SeasonalityLegend, chart);
}
