/*
 * Shows the correlation page. sumPairs totals seven columns over the window's X and Y pairs and
 * works out r from those totals. drawPairTable lists up to ten pairs and the totals, and
 * drawCorrelationFormula prints the formula, the checks and the legend. The scatter plot appears
 * only while ScatterShown is set. After useValueVersion, the working with the totals filled in
 * goes on the calculations panel. The totals and r are computed once and passed to each step, so
 * the table, formula and working show the same numbers.
 */
#include "topics/statistics/Correlation.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/ShortNumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int MostPairsListed = 10;
// The picture offset for the legend and its sigma, which are placed in offset-65 units.
constexpr int16_t CorrelationOffset = 65;

// A table column: its heading and the right end and colour of its values.
struct CorrelationColumn {
    int16_t headingX;
    const char* heading;
    int16_t valueX;
    int32_t colour;
};

// X, Y, X², Y², X × Y, X + Y, (X + Y)², in that order.
constexpr std::array<CorrelationColumn, 7> CorrelationColumns = { {
    { 100, "X", 115, 1 },
    { 160, "Y", 175, 2 },
    { 220, "X\u00B2", 235, 3 },
    { 280, "Y\u00B2", 295, 4 },
    { 335, "X \u00D7 Y", 365, 5 },
    { 400, "X + Y", 430, 0 },
    { 460, "(X + Y)\u00B2", 493, 0 },
} };

constexpr PlacedText CorrelationFormulaTexts[] = {
    { .x = 20, .y = 283, .text = "Check." },
    { .x = 33,
        .y = 300,
        .text = "SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X)\u00B2 + SUM(Y)\u00B2 + 2 \u00D7 SUM(X \u00D7 Y) = SUM(X + "
                "Y)\u00B2" },
};

// Where the legend's lines start, beside the formula.
constexpr int16_t CorrelationLegendLeft = 377;

constexpr PlacedText CorrelationLegend[] = {
    { .x = 390, .y = 220, .text = "Sum of values", .colour = 6 },
    { .x = CorrelationLegendLeft, .y = 235, .text = "N = No. pairs of observations", .colour = 6 },
    { .x = CorrelationLegendLeft, .y = 250, .text = "r is the correlation coefficient", .colour = 6 },
    { .x = CorrelationLegendLeft, .y = 265, .text = "when r = 1 there is a linear relationship,", .colour = 6 },
    { .x = CorrelationLegendLeft, .y = 280, .text = "and where r = 0 the values are random.", .colour = 6 },
};

// The seven column values of one pair.
std::array<float, 7> pairColumns(float x, float y)
{
    // Must follow CorrelationColumns' order. The totals are read by that index elsewhere: t[2] is
    // ΣX², t[4] is ΣXY, t[6] is Σ(X+Y)².
    return { x, y, x * x, y * y, x * y, x + y, (x + y) * (x + y) };
}

struct CorrelationSums {
    std::array<float, 7> totals {}; // in column order
    float r = 0;
};

CorrelationSums sumPairs(const DataAnalysis& w, float pairs)
{
    CorrelationSums s;
    // Stops at whichever comes first, the pair count or the end of X. N in the formula stays the
    // pair count either way.
    for (int i = 1; i <= pairs && i < w.X.size(); ++i) {
        const std::array<float, 7> values = pairColumns(w.X(i), w.Y(i));
        for (size_t c = 0; c < values.size(); ++c)
            s.totals[c] += values[c];
    }
    const auto& t = s.totals;
    // A zero or negative product under the root leaves r at 0; a negative r
    // shows as 0.
    vb::skip([&] {
        const double n = pairs;
        // For the pairs (1,2), (2,4), (3,6): n = 3, ΣX = 6, ΣX² = 14, so spreadX = 42 − 36 = 6.
        // spreadY = 168 − 144 = 24. The numerator is 84 − 72 = 12, √144 = 12, and r = 1.
        const double spreadX = n * t[2] - double(t[0]) * t[0];
        const double spreadY = n * t[3] - double(t[1]) * t[1];
        s.r = toSingle(divide(n * t[4] - double(t[0]) * t[1], squareRoot(spreadX * spreadY)));
    });
    s.r = std::max(s.r, 0.0f);
    return s;
}

void drawPairTable(const DataAnalysis& w, float pairs, const CorrelationSums& s)
{
    vb::skip(PrintText, 3, 20, QStringLiteral("Variable Pair"), 12, 8, vb::True, TextStylePlain);
    for (const CorrelationColumn& c : CorrelationColumns)
        vb::skip(PrintText, c.headingX, 20, QString::fromUtf8(c.heading), c.colour, 8, vb::True, TextStylePlain);
    int i = 1;
    // One row per pair, 12 apart from y = 37, capped at ten rows.
    for (; i <= std::min(pairs, float(MostPairsListed)); ++i) {
        const auto y = int16_t(12 * i + 25);
        // Pairs are labelled A, B, C… by character code 64 + i.
        vb::skip(PrintText, 40, y, QString(QChar(64 + i)), 12, 8, vb::True, TextStylePlain);
        const std::array<float, 7> values = pairColumns(w.X(i), w.Y(i));
        for (size_t c = 0; c < values.size(); ++c)
            vb::skip(PrintTextRight, CorrelationColumns[c].valueX, y, shortText(values[c], ShortRounding::TwoDecimals),
                CorrelationColumns[c].colour, 8, vb::False);
    }
    if (pairs > MostPairsListed) {
        // Steps i past the "more ..." line, so the totals sit below it.
        ++i;
        vb::skip(PrintText, 40, 12 * i + 15, QStringLiteral("more ..."), 12, 8, vb::False, TextStylePlain);
    }
    // i is now one row past the last line, so the sigma and totals follow the table. With 5 pairs,
    // i = 6 and the totals print at 107.
    vb::skip(DrawSigmaSign, 46, 12 * i + 37, 12);
    for (size_t c = 0; c < s.totals.size(); ++c)
        vb::skip(PrintTextRight, CorrelationColumns[c].valueX, 12 * i + 35, FormatResult(s.totals[c]),
            CorrelationColumns[c].colour, 8, vb::False);
}

void drawCorrelationFormula(DataAnalysis& w, float r)
{
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    const QString squared = QString(Symbol::Squared);
    // The formula and its checks use offset 0. The legend, drawn after the second usePicture, uses
    // offset 65.
    usePicture(w.Picture1(), Shared.DrawScale, 0);
    vb::skip(PrintRootOfFractionAlt, 20, 250, 8, QStringLiteral("r"), 9, vb::True,
        QStringLiteral("(N") + times + QStringLiteral("SUM(X") + times + QStringLiteral("Y)) - (SUM(X)") + times
            + QStringLiteral("SUM(Y))"),
        QStringLiteral("(N") + times + QStringLiteral("SUM(X") + squared + QStringLiteral(") - (SUM(X))") + squared
            + QStringLiteral(")") + times + QStringLiteral("(N") + times + QStringLiteral("SUM(Y") + squared
            + QStringLiteral(") - (SUM(Y))") + squared + QStringLiteral(")"),
        vb::False);
    vb::skip([&] {
        // 10 after the formula, or closer where a larger font would carry it
        // into the legend beside it.
        const QString equalsR = QStringLiteral(" = ") + FormatResult(r);
        // The furthest left edge that still ends 4 units short of the legend's left side, measured
        // in the same offset-0 units as nextX.
        const double clearOfLegend
            = CorrelationLegendLeft + CorrelationOffset - 4 - PrintedLineWidth(equalsR, 8, false);
        // Never placed before the formula's end, even if that runs into the legend.
        const auto x = vb::Integer(std::floor(std::max<double>(std::min<double>(nextX(10), clearOfLegend), nextX(0))));
        PrintText(x, 250, equalsR, 9, 8, vb::False, TextStylePlain);
    });
    printPlacedTexts(CorrelationFormulaTexts);
    usePicture(w.Picture1(), Shared.DrawScale, CorrelationOffset);
    vb::skip(DrawSigmaSign, 385, 223, 6);
    printPlacedTexts(CorrelationLegend);
}

void drawScatter(const DataAnalysis& w, float pairs)
{
    constexpr int16_t sx = 150;
    constexpr int16_t sy = 80;
    vb::skip(DrawBox, 0, sx, sy, BoxRelative, 350, 230, 11, QStringLiteral("BFS"));
    vb::skip(DrawCommands, sx + 30, sy + 20, QStringLiteral("c0 d190, r300"));
    vb::skip(PrintText, sx + 3, sy + 110, QStringLiteral("Y"), 2, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, sx + 170, sy + 219, QStringLiteral("X"), 1, 8, vb::False, TextStylePlain);
    // Axis labels 0 to 36 in steps of 3. The X labels are 24 apart, which matches the dots' 8
    // units per X unit.
    for (int k = 12; k >= 0; --k)
        vb::skip(PrintTextRight, sx + 27, sy + 205 - 16 * k, shortText(float(3 * k), ShortRounding::TwoDecimals), 8, 7,
            vb::False);
    for (int k = 0; k <= 12; ++k)
        vb::skip(PrintText, sx + 30 + 24 * k, sy + 210, shortText(float(3 * k), ShortRounding::TwoDecimals), 8, 7,
            vb::False, TextStylePlain);
    // Bounded like sumPairs, so exactly the summed pairs are plotted.
    for (int i = 1; i <= pairs && i < w.X.size(); ++i)
        vb::skip(
            [&] { DrawSmallDot(vb::CInt(double(sx + 32 + 8 * w.X(i))), vb::CInt(double(sy + 205 - 5 * w.Y(i))), 12); });
}

void drawCorrelationWorking(float pairs, const CorrelationSums& s)
{
    const auto& t = s.totals;
    const QString times = QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ");
    const QString squared = QString(Symbol::Squared);
    const auto f = [](float v) { return FormatResult(v); };
    // Mirrors the formula line for line, with N and the column totals put in their places.
    vb::skip(PrintRootOfFractionAlt, 10, 35, 8, QStringLiteral("r"), 9, vb::True,
        QStringLiteral("(") + f(pairs) + times + f(t[4]) + QStringLiteral(") - ( ") + f(t[0]) + times + f(t[1])
            + QStringLiteral(") "),
        QStringLiteral("((") + f(pairs) + times + f(t[2]) + QStringLiteral(") - ") + f(t[0]) + QStringLiteral(" ")
            + squared + QStringLiteral(")") + times + QStringLiteral("((") + f(pairs) + times + f(t[3])
            + QStringLiteral(") - ") + f(t[1]) + squared + QStringLiteral(")"),
        vb::False);
    // The result follows the formula 10 units on, at the same height.
    vb::skip([&] { PrintText(nextX(10), 35, QStringLiteral(" = ") + f(s.r), 9, 8, vb::False, TextStylePlain); });
    // The first check: ΣX + ΣY, which should equal the X + Y column's total.
    vb::skip(PrintText, 10, 80,
        QStringLiteral("SUM X + Y = ") + f(t[0]) + QStringLiteral(" + ") + f(t[1]) + QStringLiteral(" = ")
            + f(t[0] + t[1]),
        9, 8, vb::False, TextStylePlain);
    // The second check: ΣX² + ΣY² + 2ΣXY, set against the (X + Y)² column's total t[6].
    vb::skip(PrintText, 10, 105,
        QStringLiteral("SUM (X + Y)") + squared + QStringLiteral(" = ") + f(t[2]) + QStringLiteral(" + ") + f(t[3])
            + QStringLiteral(" + (2") + times + f(t[4]) + QStringLiteral(") = ") + f(t[6]),
        9, 8, vb::False, TextStylePlain);
}

} // namespace

void ShowCorrelation(DataAnalysis& w)
{
    w.setCalcboxHeight(167);
    vb::skip([&] { w.Picture1()->setToolTip(QStringLiteral("To best see 'X,Y' relationships make N = 5 ")); });
    w.setTriggerCaption(0, QStringLiteral("New Values"));
    // The pair count drives the sums, the table length and the scatter alike.
    const float pairs = w.NumberOfValues;
    const CorrelationSums sums = sumPairs(w, pairs);
    drawPairTable(w, pairs, sums);
    drawCorrelationFormula(w, sums.r);
    const bool scatter = w.ScatterShown != vb::False;
    // The caption offers the opposite of the current state: "Clear Scatter" while the plot is
    // shown.
    w.setTriggerCaption(1, scatter ? QStringLiteral("Clear Scatter") : QStringLiteral("Show Scatter"));
    if (scatter)
        drawScatter(w, pairs);
    useValueVersion(w);
    // Drawn after useValueVersion, in the same order as the formula on the picture.
    drawCorrelationWorking(pairs, sums);
}
