/*
 * Draws the cumulative-frequency page. First a field of 300 reseeded random numbers is shown. Then
 * 1000 values from 0 to MaxRange are drawn without reseeding and sorted into Values(1..1000), and
 * the box plot reads its five figures from fixed sorted positions. The values are counted into ten
 * classes, weighted, rescaled to about 1000, and stored as ClassBottom, ClassTop and Frequency.
 * The class table writes the running totals into CumulativeFrequency and the polygon plots those,
 * so each step depends on the one before it.
 */
#include "topics/statistics/CumulativeFrequency.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/ShortNumberText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int CumulativeValueCount = 1000;
constexpr int CumulativeClassCount = 10;
// Weights rise to the middle two classes and fall again, so the frequencies form a hump whatever
// the counts.
constexpr double ClassWeights[CumulativeClassCount] = { 0.1, 0.2, 0.3, 0.4, 0.5, 0.5, 0.4, 0.3, 0.2, 0.1 };
constexpr int16_t CumulativeOffsetX = 65;
constexpr int16_t BoxPlotMedianX = 230;

QString cumulativeText(double value)
{
    return shortText(float(value), ShortRounding::AsItStands);
}

// 15 columns of 20 numbers, each after a reseed of its own, kept in Values 0 to 299.
void drawNumberField(DataAnalysis& w, float n)
{
    int index = 0;
    for (int column = 0; column < 15; ++column)
        for (int16_t y = 10; y <= 200; y = int16_t(y + 10)) {
            vb::Randomize();
            const double r = vb::Rnd();
            vb::skip([&] {
                // CInt rounds n × r, so a value can be anything from 0 to n inclusive.
                const int16_t v = vb::CInt(double(n) * r);
                w.Values(index) = v;
                PrintTextRight(-20 + 40 * column, y, cumulativeText(v), 8, 8, vb::False);
            });
            ++index;
        }
}

// The 1000 numbers of the analysis, without a reseed, sorted smallest first.
void drawAnalysedValues(DataAnalysis& w, float n)
{
    for (int i = 1; i <= CumulativeValueCount; ++i) {
        // No reseed, so these continue the sequence the field's last reseed started.
        const double r = vb::Rnd();
        vb::skip([&] { w.Values(i) = vb::CInt(double(n) * r); });
    }
    std::vector<int16_t> sorted;
    for (int i = 1; i <= CumulativeValueCount; ++i)
        sorted.push_back(w.Values(i));
    // Ascending order, so Values(1) is the lowest and Values(1000) the highest.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 1; i <= CumulativeValueCount; ++i)
        w.Values(i) = sorted[size_t(i - 1)];
}

void printBoxPlotLabel(int16_t x, int16_t y, const char* label, int16_t value)
{
    vb::skip(
        PrintTextCentred, x, y, QString::fromLatin1(label) + cumulativeText(value), 8, 7, vb::False, TextStylePlain);
}

// Lowest, lower quartile, median, upper quartile and highest, scaled to
// about 1100 units in all with the median at 230.
void drawBoxPlot(const DataAnalysis& w)
{
    const int16_t lowest = w.Values(1);
    // With 1000 sorted values, positions 250, 500 and 750 serve as the quartiles and the median.
    const int16_t lower = w.Values(250);
    const int16_t median = w.Values(500);
    const int16_t upper = w.Values(750);
    const int16_t highest = w.Values(1000);
    const double sum = double(lowest) + lower + median + upper + highest;
    // Scales the five figures so they add to 1100. If they are all zero, the scale is 0 and every
    // mark lands at the median.
    const float scale = sum == 0 ? 0.0f : float(1100 / sum);
    const auto position = [&](int16_t value) { return vb::CInt(double(value) * double(scale)); };
    const int16_t medianAt = position(median);
    // Places each value relative to the median, which always sits at 230. For 0, 25, 50, 75, 100
    // the scale is 4.4, so the lower quartile is at 230 − 110 = 120 and the highest at 230 + 220 =
    // 450.
    const auto at = [&](int16_t value) { return float(BoxPlotMedianX + position(value) - medianAt); };

    vb::skip(PrintText, -50, 235, QStringLiteral("Box Plot diagram"), 2, 8, vb::False, TextStyleUnderline);
    vb::skip(DrawBox, 0, at(lower), 270, BoxAbsolute, at(lowest), 270, 2, QString());
    vb::skip(DrawBox, 0, at(lowest), 260, 0, 0, 40, 8, QString());
    printBoxPlotLabel(int16_t(at(lowest)), 303, "Lowest value", lowest);
    vb::skip(DrawBox, 0, at(lower), 250, BoxAbsolute, at(upper), 290, 2, QStringLiteral("B"));
    printBoxPlotLabel(int16_t(at(lower)), 293, "Lower Quartile", lower);
    // The median line is drawn at the fixed 230, not through at().
    vb::skip(DrawBox, 2, BoxPlotMedianX, 300, 0, 0, -55, 8, QString());
    printBoxPlotLabel(BoxPlotMedianX, 303, "Median", median);
    vb::skip(DrawBox, 0, at(upper), 270, BoxAbsolute, at(highest), 270, 2, QString());
    printBoxPlotLabel(int16_t(at(upper)), 293, "Upper Quartile", upper);
    vb::skip(DrawBox, 0, at(highest), 260, 0, 0, 40, 8, QString());
    printBoxPlotLabel(int16_t(at(highest)), 303, "Highest value", highest);
}

// Every value counted in every class that holds it.
void countClasses(DataAnalysis& w, const FrequencyClasses& classes)
{
    std::array<int16_t, CumulativeClassCount> counts {};
    // Classes come from rounded ends, so a value is checked against every class rather than one
    // computed slot.
    for (int i = 1; i <= CumulativeValueCount; ++i) {
        const int16_t v = w.Values(i);
        for (int k = 0; k < CumulativeClassCount; ++k)
            if (classes.bottom[size_t(k)] <= v && v <= classes.top[size_t(k)])
                ++counts[size_t(k)];
    }
    // The stored frequencies are the weighted, rescaled ones, not the raw counts.
    const std::array<int16_t, CumulativeClassCount> weighted = weightedFrequencies(counts);
    for (int k = 1; k <= CumulativeClassCount; ++k) {
        w.ClassBottom(k) = classes.bottom[size_t(k - 1)];
        w.ClassTop(k) = classes.top[size_t(k - 1)];
        w.Frequency(k) = weighted[size_t(k - 1)];
    }
}

// The classes, their frequencies and running totals; the last total.
float drawClassTable(DataAnalysis& w)
{
    vb::skip(PrintText, 10, 25, QStringLiteral("Class Interval."), 1, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 140, 25, QStringLiteral("Frequency."), 9, 8, vb::False, TextStylePlain);
    vb::skip(PrintText, 240, 25, QStringLiteral("Cumulative Frequency."), 2, 8, vb::False, TextStylePlain);
    float running = 0;
    for (int k = 1; k <= CumulativeClassCount; ++k) {
        const int16_t y = int16_t(35 + 12 * k);
        const int16_t frequency = w.Frequency(k);
        running += float(frequency);
        printTextRightAt(65, y, cumulativeText(w.ClassBottom(k)) + QStringLiteral("  to "), 1);
        printTextRightAt(110, y, cumulativeText(w.ClassTop(k)), 1);
        printTextRightAt(180, y, cumulativeText(frequency), 9);
        printTextRightAt(270, y, cumulativeText(frequency) + QStringLiteral(" + "), 4);
        // Shows this frequency plus the previous running total, equal to the new running total.
        printTextRightAt(315, y, cumulativeText(double(running) - frequency), 4);
        vb::skip(PrintText, 325, y, QStringLiteral(" = "), 4, 8, vb::False, TextStylePlain);
        printTextRightAt(375, y, cumulativeText(running), 2);
        // Stored rounded for the polygon's points.
        vb::skip([&] { w.CumulativeFrequency(k) = vb::CInt(double(running)); });
    }
    return running;
}

constexpr PlacedText PolygonTexts[] = {
    { .x = 137, .y = 10, .text = "Cumulative Frequency Polygon.", .colour = 4 },
    { .x = 250, .y = 200, .text = "Statistical Values", .colour = 1 },
    { .x = 135, .y = 100, .text = "Cumulative", .colour = 2 },
    { .x = 135, .y = 115, .text = "Frequency.", .colour = 2 },
    { .x = 202, .y = 197, .text = "0", .colour = 1 },
    { .x = 188, .y = 193, .text = "0", .colour = 2 },
    { .x = 175, .y = 37, .text = "999", .colour = 2 },
};

// Each class at its lower end, 20 units apart from the origin (200, 195).
void drawPolygon(const DataAnalysis& w, float n, float total)
{
    vb::skip(DrawBox, 0, 128, 7, 0, 300, 210, 8, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 125, 5, 0, 300, 210, 7, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, 200, 195, BoxAbsolute, 400, 195, 0, QString());
    vb::skip(DrawBox, 0, 200, 195, BoxAbsolute, 200, 25, 0, QString());
    printPlacedTexts(PolygonTexts);
    vb::skip(PrintText, 380, 197, cumulativeText(n), 1, 8, vb::False, TextStylePlain);
    // Both scales are guarded so n = 0 or total = 0 gives 0 instead of a division by zero.
    // Otherwise the x axis spans 200 units and the y axis 180.
    const float xs = n == 0 ? 0.0f : float(200.0 / double(n));
    const auto xEnd = float(double(n) * double(xs));
    const float ys = total == 0 ? 0.0f : float(180.0 / double(total));
    const auto pointY = [&](int k) { return float(195 - double(w.CumulativeFrequency(k)) * double(ys)); };
    // The line from the origin rises to the first class's point.
    vb::skip([&] { DrawBox(0, 200, 195, BoxAbsolute, 200, pointY(1), 13, QString()); });
    const int16_t last = vb::CInt(double(xEnd));
    for (int pass = 0; pass < 2; ++pass) {
        int k = 1;
        // With last at 200, x takes 1, 21, …, 181: ten points for the ten classes. With n = 0,
        // last is 0 and no points are drawn.
        for (int x = 1; x <= last; x += 20, ++k)
            vb::skip([&] {
                // The first pass joins the points with lines, and the second puts dots over them.
                if (pass == 0)
                    DrawBox(BoxLineTo, 0, 0, 0, float(200 + x), pointY(k), 12, QString());
                else
                    DrawDot(200 + x, vb::CInt(double(pointY(k))), 12);
            });
    }
}

} // namespace

// Ten classes of width n/10, the top rounded and the bottom width − 1 below it. For n = 100 the
// classes are 1–10, 11–20, …, 91–100, so a value of 0 falls in none.
FrequencyClasses frequencyClasses(float n)
{
    FrequencyClasses classes;
    const auto width = float(double(n) / 10);
    float top = width;
    for (size_t k = 0; k < 10; ++k) {
        classes.top[k] = vb::CInt(double(top));
        classes.bottom[k] = vb::CInt(double(top) - (double(width) - 1));
        top += width;
    }
    return classes;
}

std::array<int16_t, 10> weightedFrequencies(const std::array<int16_t, 10>& counts)
{
    std::array<int16_t, 10> out {};
    float total = 0;
    for (size_t k = 0; k < 10; ++k) {
        // When every count is 100, the weighted values are 10, 20, 30, 40, 50, 50, 40, 30, 20, 10,
        // with a total of 300.
        out[k] = vb::CInt(double(counts[k]) * ClassWeights[k]);
        total += float(out[k]);
    }
    // Rescales toward 1000: the example becomes 33, 67, 100, 133, 167, 167, 133, 100, 67, 33. A
    // zero total leaves every frequency at 0.
    const float factor = total == 0 ? 0.0f : float(1000.0 / double(total));
    for (int16_t& f : out)
        f = vb::CInt(double(f) * double(factor));
    return out;
}

void ShowCumulativeFrequency(DataAnalysis& w)
{
    w.setCalcboxHeight(200);
    w.setTriggerCaption(0, QStringLiteral("New Values"));
    // The upper bound for every random value and for the class ranges.
    const float n = w.MaxRange;
    drawNumberField(w, n);
    vb::skip(PrintText, 120, 230, QStringLiteral("Total of 1000 random values between 0 and ") + cumulativeText(n), 9,
        8, vb::False, TextStylePlain);
    drawAnalysedValues(w, n);
    drawBoxPlot(w);
    // Classes are worked from the same n the values were drawn with.
    countClasses(w, frequencyClasses(n));
    // The class table goes on the calculations panel. The polygon goes back on the picture at
    // offset 65.
    useValueVersion(w);
    const float total = drawClassTable(w);
    usePicture(w.Picture1(), 1.28f, CumulativeOffsetX);
    drawPolygon(w, n, total);
}
