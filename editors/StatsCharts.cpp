/*
 * Draws the statistics editor's charts from a StatsTable onto the current picture through the
 * common drawing library. readCaptions turns the table's caption texts into numeric copies.
 * drawStatsChart works on its own copy of the table and reads the captions only when the copies
 * are too short for the rows. It then calls one of seven drawing functions, held in the same order
 * as statsChartText's names. The chart functions share helpers for text, bars, ticks and the
 * frequency scale. Most of them use one frame: the horizontal axis at y 400, 370 units of scale
 * above it, and the rows spread across 480 units from x 50.
 */
#include "editors/StatsCharts.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FigurePieces.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/TextPrimitives.h"
#include "editors/FrequencyTable.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>
#include <limits>

void StatsTable::readCaptions()
{
    // Clamping first keeps every vector at lastRow + 1 entries, between 5 and 16. This holds even
    // when a caller set lastRow outside 4 to 15, so every chart's loop over rows 0 to lastRow
    // stays in range.
    lastRow = std::clamp(lastRow, 4, 15);
    valueData.assign(lastRow + 1, 0);
    value1Data.assign(lastRow + 1, 0);
    freqData.assign(lastRow + 1, 0);
    // A missing caption reads as an empty string, so a list shorter than lastRow + 1 gives a zero
    // for those rows rather than an out-of-range access.
    const auto caption = [](const QStringList& list, int i) { return i < list.size() ? list[i] : QString(); };
    for (int i = 0; i <= lastRow; ++i) {
        // Singles hold what a caption can show; beyond them a value reads as 0.
        const auto single = [](double v) { return std::abs(v) < 3.4e38 ? float(v) : 0.0f; };
        valueData[i] = single(vb::Val(caption(values, i)));
        value1Data[i] = single(vb::Val(caption(values1, i)));
        // Frequencies go through stats::frequencyOf, the same conversion the editor applies to an
        // entered frequency.
        freqData[i] = stats::frequencyOf(vb::Val(caption(freq, i)));
    }
}

namespace {

const int32_t Black = 0;

QString caption(const QStringList& list, int i)
{
    return i < list.size() ? list[i] : QString();
}

int labelSize(const StatsTable& t)
{
    // Tables with lastRow above 10 (12 or more rows) get size 6 labels. At that size each row's
    // share of the 480-unit axis is at most 40 units.
    return t.lastRow > 10 ? 6 : 8;
}

void centred(double x, double y, const QString& s, int32_t colour, int size, bool bold = false)
{
    vb::skip(PrintTextCentred, x, y, s, colour, size, bold ? vb::True : vb::False, TextStylePlain);
}
void right(double x, double y, const QString& s, int32_t colour, int size)
{
    vb::skip(PrintTextRight, x, y, s, colour, size, vb::False);
}
// A box from (x, 400) upwards, `width` wide and `height` high.
void bar(double x, double width, double height, int32_t colour, const QString& flags, int style = 0)
{
    vb::skip(DrawBox, style, x, 400, BoxRelative, width, -height, colour, flags);
}
void tick(double x, int32_t colour)
{
    // A 5-unit mark hanging below the axis line at y 400.
    lineBetween(x, 400, x, 405, colour);
}
void dot(double x, double y, int32_t colour)
{
    // Dots land on whole units, with halves rounded to the even neighbour.
    vb::skip(DrawDot, vb::roundHalfEven(x), vb::roundHalfEven(y), colour);
}
void axes(const char* commands = "c0 d370 r480")
{
    vb::skip(DrawCommands, 50, 30, QString::fromLatin1(commands));
}

// The top of the vertical scale's label k, in the labels' font, so that the
// label stands centred on the height of its value (k tenths of the axis).
double scaleLabelTop(int k)
{
    double half = 0;
    vb::skip([&] {
        printedTextWidth(QString(), 8, false);
        half = drawingPicture().TextHeight() / 2.0;
    });
    // Each tenth of the axis is 37 units (370 / 10). For k = 10 the label's centre is at y 30, the
    // top of the axis.
    return 400 - 37 * k - half;
}

// Draws the eleven labels and returns the scale the bars are drawn to.
stats::FrequencyScale frequencyScale(const std::vector<int32_t>& frequencies)
{
    // The eleven labels read k times scale.step for k from 0 to 10. The bars are measured against
    // scale.top through height().
    const auto scale = stats::roundedFrequencyScale(frequencies);
    for (int k = 0; k <= 10; ++k)
        right(40, scaleLabelTop(k), vb::CStr(int64_t(k) * scale.step), Black, 8);
    return scale;
}
double height(double f, const stats::FrequencyScale& s)
{
    // Scales frequency f so that s.top reaches the axis's full 370 units. For example, a frequency
    // of half of top rises 185.
    return f * 370 / s.top;
}

void densityFormula()
{
    vb::skip(PrintStackedFraction, 200, 40, 8, QStringLiteral("Frequency density"), Black, vb::True,
        QStringLiteral("Frequency of class interval"), QStringLiteral("Width of class interval (x2 - x1)"), vb::False);
}

void drawFrequencyPolygon(const StatsTable& t)
{
    PrintVerticalTitle(4, 160, QStringLiteral("Frequency"), Black);
    axes();
    const auto scale = frequencyScale(t.freqData);
    // The points stand on the ticks, lastRow + 1 of them from x 50 to x 530, so the spacing
    // divides by lastRow. With lastRow 12 the spacing is 40.
    const double s = 480.0 / t.lastRow;
    for (int k = 0; k <= t.lastRow; ++k)
        tick(50 + k * s, Black);
    centred(300, 427, QStringLiteral("Data Values x"), Black, 8, true);
    const auto y = [&](int k) { return 400 - height(t.freqData[k], scale); };
    for (int k = 0; k <= t.lastRow; ++k) {
        centred(50 + k * s, 410, vb::CStr(t.valueData[k]), Black, 8);
        if (k < t.lastRow)
            lineBetween(50 + k * s, y(k), 50 + (k + 1) * s, y(k + 1), 12);
        dot(50 + k * s, y(k), 9);
    }
}

void drawGroupedPolygon(const StatsTable& t)
{
    PrintVerticalTitle(4, 160, QStringLiteral("Frequency"), Black);
    const auto scale = frequencyScale(t.freqData);
    // Here every row is a box of its own, so the 480 units divide by the row count, lastRow + 1.
    // Each point sits over the middle of its box; with 13 rows the boxes are about 36.9 wide.
    const double s = 480.0 / (t.lastRow + 1);
    for (int k = 0; k <= t.lastRow; ++k)
        tick(50 + k * s, Black);
    centred(300, 427, QStringLiteral("Class range x1 to x2."), Black, 8, true);
    const auto mid = [&](int k) { return QPointF(50 + s / 2 + k * s, 400 - height(t.freqData[k], scale)); };
    for (int k = 0; k <= t.lastRow; ++k) {
        const QPointF m = mid(k);
        // Each class is labelled "x1-x2" from the raw captions, centred under its box.
        centred(m.x(), 410, caption(t.values, k) + '-' + caption(t.values1, k), Black, labelSize(t));
        bar(50 + k * s, s, height(t.freqData[k], scale), 6, QStringLiteral("B"), 3);
        if (k < t.lastRow)
            lineBetween(m.x(), m.y(), mid(k + 1).x(), mid(k + 1).y(), 2);
        dot(m.x(), m.y(), 9);
    }
    // Drawn last so that they lie over the boxes.
    axes();
}

void drawBarChart(const StatsTable& t)
{
    PrintVerticalTitle(4, 160, QStringLiteral("Frequency"), Black);
    axes();
    const auto scale = frequencyScale(t.freqData);
    // Bars are 15 units wide, running from c - 7 to c + 8 around each row's centre c.
    const double s = 480.0 / (t.lastRow + 1);
    for (int k = 0; k <= t.lastRow; ++k)
        tick(50 + k * s, Black);
    printTextAt(290, 427, QStringLiteral("Labels"), Black, 8, true);
    for (int k = 0; k <= t.lastRow; ++k) {
        const double c = 50 + s / 2 + k * s;
        centred(c, 410, caption(t.values, k), Black, labelSize(t));
        vb::skip(DrawBox, 0, c - 7, 400, BoxRelative, 15, -height(t.freqData[k], scale), 6, QStringLiteral("BF"));
    }
}

// The histograms' tick marks are drawn in the background colour: under the
// bars they would only clutter the class boundaries the labels already mark.
constexpr int32_t HistogramTickColour = 15;

void drawHistogram(const StatsTable& t)
{
    // The numeric copies, as every chart reads them: a caption beyond their
    // range puts no infinity on the axis.
    std::vector<double> f(t.freqData.begin(), t.freqData.end());
    // The first class's width is the density divisor for every row. A zero width, as when x1 and
    // x2 read the same, falls back to 1. The labels then show plain frequencies, and the vertical
    // title says Frequency.
    const double firstWidth = double(t.value1Data[0]) - double(t.valueData[0]);
    const double w = firstWidth == 0 ? 1 : firstWidth;
    axes();
    double m = 0;
    for (double v : f)
        m = std::max(m, v);
    // The step is taken before m is raised to 1. An all-zero table therefore labels every tick 0,
    // while the bars still divide by a non-zero m.
    const double step = m / 10;
    if (m == 0)
        m = 1;
    for (int k = 0; k <= 10; ++k)
        vb::skip([&] {
            // A density beyond a Single (a class a hair wide) stopped the old
            // runtime's statement with an overflow: no label rather than "Infinity".
            const double density = k * step / w;
            if (!(std::abs(density) <= std::numeric_limits<float>::max()))
                throw vb::VbError(vb::Overflow);
            right(40, scaleLabelTop(k), FormatResult(float(density)), Black, 8);
        });
    const double s = 480.0 / (t.lastRow + 1);
    for (int k = 0; k <= t.lastRow; ++k)
        tick(50 + k * s, HistogramTickColour);
    centred(300, 427, QStringLiteral("Class range x1 to x2"), Black, 8, true);
    for (int k = 0; k <= t.lastRow; ++k) {
        const double x = 50 + k * s;
        // Bar heights come from the frequencies measured against the largest one. The class width
        // changes only the scale's labels, not the bars.
        const double h = f[k] * 370 / m;
        centred(x, 410, vb::CStr(t.valueData[k]), Black, labelSize(t));
        // A filled box first, then a black outline over it.
        bar(x, s, h, 14, QStringLiteral("BF"));
        bar(x, s, h, Black, QStringLiteral("B"));
    }
    // The closing boundary label sits at the axis end and reads the last x1 plus the first class's
    // width. Example: a last x1 of 61 and a width of 4 give 65.
    centred(50 + (t.lastRow + 1) * s, 410, vb::CStr(double(t.valueData[t.lastRow]) + w), Black, labelSize(t));
    densityFormula();
    if (firstWidth == 0)
        PrintVerticalTitle(4, 140, QStringLiteral("Frequency"), Black);
    else
        PrintVerticalTitle(4, 110, QStringLiteral("Frequency Density"), Black);
}

std::vector<double> widened(const std::vector<float>& v)
{
    return { v.begin(), v.end() };
}

void drawUnequalHistogram(const StatsTable& t)
{
    // stats::unequalClasses gives each class a bar width and a density. The scale is built from
    // the densities, not the raw frequencies.
    const auto classes = stats::unequalClasses(widened(t.valueData), widened(t.value1Data), t.freqData);
    PrintVerticalTitle(4, 110, QStringLiteral("Frequency Density"), Black);
    axes();
    const auto scale = frequencyScale(classes.densities);
    for (int k = 0; k <= t.lastRow; ++k)
        tick(50 + k * 480.0 / t.lastRow, HistogramTickColour);
    centred(300, 427, QStringLiteral("Class range x1 to x2"), Black, 8, true);
    double x = 50;
    for (int k = 0; k <= t.lastRow; ++k) {
        const double b = classes.barWidths[k];
        const double h = height(classes.densities[k], scale);
        centred(x, 410, vb::CStr(t.valueData[k]), Black, labelSize(t));
        bar(x, b, h, 11, QStringLiteral("BF"));
        bar(x, b, h, Black, QStringLiteral("B"));
        // x advances by each bar's width, so the boxes lie side by side from x 50.
        x += b;
    }
    densityFormula();
}

void drawCumulativeFrequency(const StatsTable& t)
{
    // h is half the first class's width counted inclusively. Example: x1 1 and x2 5 give (5 - 1 +
    // 1) / 2 = 2.5. A non-finite result is passed on as 0.
    const double h = (vb::Val(caption(t.values1, 0)) - vb::Val(caption(t.values, 0)) + 1) / 2;
    const auto summary = stats::cumulativeSummary(widened(t.valueData), std::isfinite(h) ? h : 0, t.freqData);
    // The box plot's positions from stats::boxPlot are used directly as x coordinates on the
    // picture.
    const auto box = stats::boxPlot(summary);
    const QString lowestText = caption(t.values, 0);
    const QString highestText = caption(t.values1, t.lastRow);
    const auto grey = 8, green = 2;

    vb::skip(PrintText, 150, 32, QStringLiteral("Box Plot diagram"), green, 8, vb::False, TextStyleUnderline);
    lineBetween(box.lowerQuartile, 70, box.lowest, 70, green);
    lineBetween(box.lowest, 60, box.lowest, 100, grey);
    centred(box.lowest, 103, QStringLiteral("Lowest value ") + lowestText, grey, 7);
    vb::skip(DrawBox, 0, box.lowerQuartile, 50, BoxRelative, box.upperQuartile - box.lowerQuartile, 40, green,
        QStringLiteral("B"));
    right(box.lowerQuartile, 93, QStringLiteral("Lower Quartile") + vb::CStr(float(summary.lowerQuartile)), grey, 7);
    // The median line is always drawn at x 300, whatever the box's positions.
    lineBetween(300, 103, 300, 48, grey, 2);
    centred(300, 106, QStringLiteral("Median") + vb::CStr(float(summary.median)), grey, 7);
    lineBetween(box.upperQuartile, 70, box.highest, 70, green);
    printTextAt(
        box.upperQuartile, 93, QStringLiteral("Upper Quartile") + vb::CStr(float(summary.upperQuartile)), grey, 7);
    lineBetween(box.highest, 60, box.highest, 100, grey);
    centred(box.highest, 103, QStringLiteral("Highest value ") + highestText, grey, 7);

    // With no observations the polygon lies on the axis.
    const double unit = summary.total > 0 ? 350.0 / summary.total : 0;
    printTextAt(5, 2, QStringLiteral("Cumulative Frequency"), Black, 8, true);
    axes("c0 d370 r520");
    // Label k names k tenths of the total, which the polygon plots at 400 - 35k:
    // the labels step as the points do, each text's top 5 above its height so
    // that the text stands level with it.
    for (int k = 0; k <= 10; ++k)
        vb::skip([&] { right(45, 395 - 35 * k, FormatResult(float(k * (summary.total / 10.0))), Black, 8); });
    // The points stand on lastRow + 1 evenly spaced ticks, as in the frequency polygon. Each is
    // labelled with its class's x2, the upper boundary its cumulative count reaches.
    const double s = 480.0 / t.lastRow;
    const auto y = [&](int k) { return 400 - summary.cumulative[k] * unit; };
    for (int k = 0; k <= t.lastRow; ++k) {
        centred(50 + k * s, 410, vb::CStr(t.value1Data[k]), Black, labelSize(t));
        if (k < t.lastRow)
            lineBetween(50 + k * s, y(k), 50 + (k + 1) * s, y(k + 1), 12);
        tick(50 + k * s, Black);
        dot(50 + k * s, y(k), 9);
    }
    centred(300, 427, QStringLiteral("Class range x1 to x2"), Black, 8, true);

    vb::skip(PrintText, 350, 139, QStringLiteral("Cumulative Frequency"), Black, 8, vb::False, TextStyleUnderline);
    for (int k = 0; k <= t.lastRow; ++k) {
        // The table of counts runs down from y 158 at 15 units a row, so row 15 lands at y 383.
        const int yk = 158 + 15 * k;
        right(370, yk, vb::CStr(summary.cumulative[k]), Black, 8);
        printTextAt(390, yk, QStringLiteral("<="), Black, 10);
        printTextAt(410, yk, vb::CStr(t.value1Data[k]), Black, 8);
    }
    printTextAt(460, 250, QStringLiteral("Lowest value = ") + lowestText, Black, 8);
    printTextAt(460, 270, QStringLiteral("Lower Quartile =") + vb::CStr(float(summary.lowerQuartile)), Black, 8);
    printTextAt(460, 290, QStringLiteral("Median =") + vb::CStr(float(summary.median)), Black, 8);
    printTextAt(460, 310, QStringLiteral("Upper Quartile =") + vb::CStr(float(summary.upperQuartile)), Black, 8);
    printTextAt(460, 330, QStringLiteral("Highest value = ") + highestText, Black, 8);
}

void drawPieChart(const StatsTable& t)
{
    const auto slices = stats::pieSlices(t.freqData);
    for (int k = 0; k <= t.lastRow; ++k) {
        const auto& slice = slices[k];
        const double a = slice.labelAngle * DegreesToRadians;
        // Labels sit 200 units from the centre (300, 220), outside the 180 radius, at each slice's
        // label angle. The sine is subtracted because y grows downwards.
        const double lx = vb::roundHalfEven(300 + 200 * std::cos(a));
        const double ly = vb::roundHalfEven(220 - 200 * std::sin(a));
        centred(lx, ly - 7, caption(t.values, k), Black, 7);
        centred(lx, ly + 7, vb::CStr(t.freqData[k]), Black, 7);
        // The slice's start and end angles are converted to radians and passed as singles.
        vb::skip(DrawCircle, CirclePie, 300, 220, 180, k, float(slice.start * DegreesToRadians),
            float(slice.end * DegreesToRadians), 0.0f);
    }
    // A full circle outline drawn last, over the slices.
    vb::skip(DrawCircle, 0, 300, 220, 180, Black, 0, 0, 0.0f);
}

} // namespace

void PrintVerticalTitle(int X, int Y, const QString& Text, int32_t Colour)
{
    for (const QChar c : Text) {
        printTextAt(X, Y, QString(c), Colour, 8, true);
        // Y is a copy, so the caller's value stays as it was.
        Y += 12;
    }
}

QString statsChartText(int kind)
{
    static const char* const texts[StatsChartKinds]
        = { "Frequency Polygon.", "Frequency Polygon (Grouped Data).", "Bar Chart.", "Histogram.",
              "Histogram (Unequal Class Intervals).", "Cumulative Frequency Polygon.", "Pie Chart." };
    // A kind outside 0 to 6 gives an empty text.
    return kind >= 0 && kind < StatsChartKinds ? QString::fromLatin1(texts[kind]) : QString();
}

void drawStatsChart(int kind, const StatsTable& table)
{
    // Works on a copy, so readCaptions can fill the numeric vectors without changing the caller's
    // table. It runs only when freqData has fewer entries than rows 0 to lastRow need.
    StatsTable t = table;
    if (int(t.freqData.size()) <= t.lastRow)
        t.readCaptions();
    using Chart = void (*)(const StatsTable&);
    static const Chart charts[StatsChartKinds] = { drawFrequencyPolygon, drawGroupedPolygon, drawBarChart,
        drawHistogram, drawUnequalHistogram, drawCumulativeFrequency, drawPieChart };
    // A kind outside 0 to 6 draws nothing.
    if (kind >= 0 && kind < StatsChartKinds)
        charts[kind](t);
}
