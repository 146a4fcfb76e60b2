/*
 * Pure functions turn the statistics table's row vectors into the figures its charts draw. Where
 * several vectors are read together, only as many rows as the shortest vector are used. Whole
 * numbers come from vb::roundHalfEven throughout, with halves going to the even neighbour.
 * cumulativeSummary locates its five values with observationAt, and boxPlot scales that summary.
 * fillEqualClasses edits the caption lists in place.
 */
#include "editors/FrequencyTable.h"

#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stats {

int32_t frequencyOf(double value)
{
    // NaN would survive clamp, so it is mapped to 0 first. For example, 2.5 gives 2, 3.5 gives 4
    // and 40000 gives 32767.
    if (std::isnan(value))
        return 0;
    return static_cast<int32_t>(std::clamp(vb::roundHalfEven(value), -32768.0, 32767.0));
}

FrequencyScale roundedFrequencyScale(const std::vector<int32_t>& frequencies)
{
    // Because the maximum starts at 0, an empty or all-negative table scales like one whose
    // largest frequency is 0.
    int64_t largest = 0;
    for (int32_t f : frequencies)
        largest = std::max<int64_t>(largest, f);
    // For example, a largest of 23 gives top 30 and step 3, while 30 stays 30. A largest of 0
    // gives top 1 and step 0.
    const int64_t top = (largest + 9) / 10 * 10;
    FrequencyScale scale;
    scale.step = static_cast<int32_t>(top / 10);
    scale.top = top == 0 ? 1 : static_cast<int32_t>(top);
    return scale;
}

UnequalClasses unequalClasses(
    const std::vector<double>& x1, const std::vector<double>& x2, const std::vector<int32_t>& frequencies)
{
    UnequalClasses classes;
    const size_t rows = std::min({ x1.size(), x2.size(), frequencies.size() });
    double total = 0;
    for (size_t k = 0; k < rows; ++k) {
        // Widths are inclusive: x1 10 and x2 19 give a width of 10.
        const double width = x2[k] - x1[k] + 1;
        classes.widths.push_back(width);
        // A total beyond 32 bits is not taken, as the old overflow skipped it.
        const double sum = vb::roundHalfEven(total + width);
        if (std::isfinite(sum) && std::abs(sum) <= std::numeric_limits<int32_t>::max())
            total = sum;
        // For example, f 25 over width 10 gives 2.5, which rounds to a density of 2.
        double density = frequencies[k];
        if (width != 0 && std::isfinite(width)) {
            const double d = vb::roundHalfEven(frequencies[k] / width);
            if (std::abs(d) <= 32767)
                density = d;
        }
        classes.densities.push_back(static_cast<int32_t>(density));
    }
    classes.totalWidth = static_cast<int32_t>(total);
    for (size_t k = 0; k < rows; ++k) {
        // For example, widths 10 and 30 give a total of 40 and bars of 120 and 360.
        const double bar = total == 0 ? 0 : 480 * classes.widths[k] / total;
        classes.barWidths.push_back(std::isfinite(bar) ? bar : 0);
    }
    return classes;
}

double observationAt(
    const std::vector<double>& x1, double halfWidth, const std::vector<int32_t>& frequencies, int64_t position)
{
    if (position < 1)
        return 0;
    const size_t rows = std::min(x1.size(), frequencies.size());
    int64_t reached = 0;
    for (size_t k = 0; k < rows; ++k) {
        // A class of no (or negative) frequency holds no observation.
        reached += std::max(frequencies[k], 0);
        if (reached < position)
            continue;
        // The observations are Singles: one beyond their range is not taken
        // and stays 0.
        const double value = x1[k] + halfWidth;
        return std::abs(value) <= std::numeric_limits<float>::max() ? value : 0;
    }
    return 0;
}

CumulativeSummary cumulativeSummary(
    const std::vector<double>& x1, double halfWidth, const std::vector<int32_t>& frequencies)
{
    CumulativeSummary summary;
    int64_t running = 0;
    for (int32_t f : frequencies) {
        // The running total is kept in 64 bits and narrowed to 32 bits as each entry is stored.
        running += f;
        summary.cumulative.push_back(static_cast<int32_t>(running));
    }
    summary.total = static_cast<int32_t>(running);
    const double n = summary.total;
    // For example, a total of 10 puts the lower quartile at position 2 (2.5 rounds to even), the
    // median at 5 and the upper quartile at 8.
    summary.lowerQuartileAt = static_cast<int32_t>(vb::roundHalfEven(n * 0.25));
    summary.medianAt = static_cast<int32_t>(vb::roundHalfEven(n * 0.5));
    summary.upperQuartileAt = static_cast<int32_t>(vb::roundHalfEven(n * 0.75));
    const auto at = [&](int64_t position) { return observationAt(x1, halfWidth, frequencies, position); };
    summary.lowest = at(1);
    summary.lowerQuartile = at(summary.lowerQuartileAt);
    summary.median = at(summary.medianAt);
    summary.upperQuartile = at(summary.upperQuartileAt);
    // With a total of 0, every position is below 1, so all five values are 0.
    summary.highest = at(summary.total);
    return summary;
}

BoxPlot boxPlot(const CumulativeSummary& s)
{
    const double sum = s.highest + s.upperQuartile + s.median + s.lowerQuartile + s.lowest;
    // For example, values 1, 2, 3, 4 and 10 add up to 20, giving a scale of 55; the lowest mark is
    // then 300 + 55 * (1 - 3) = 190.
    const double scale = sum == 0 || !std::isfinite(sum) ? 0 : 1100 / sum;
    const auto at = [&](double value) { return 300 + scale * (value - s.median); };
    BoxPlot plot;
    plot.lowest = at(s.lowest);
    plot.lowerQuartile = at(s.lowerQuartile);
    plot.upperQuartile = at(s.upperQuartile);
    plot.highest = at(s.highest);
    return plot;
}

std::vector<PieSlice> pieSlices(const std::vector<int32_t>& frequencies)
{
    int64_t total = 0;
    for (int32_t f : frequencies)
        total += f;
    // An all-zero table divides by 1 instead, so every slice has zero width.
    if (total == 0)
        total = 1;
    const float degreesPerUnit = 360.0f / static_cast<float>(total);
    std::vector<PieSlice> slices;
    // The first label angle is measured from 1, while the first slice is drawn from 0.001. For
    // example, f {1, 3} gives 90 degrees per unit: slice 0 ends at 91 with its label at 46, and
    // slice 1 runs from 91 to 360 (361 capped) with its label at 226.
    double start = 1;
    for (size_t k = 0; k < frequencies.size(); ++k) {
        const double share = frequencies[k] * degreesPerUnit;
        PieSlice slice;
        slice.labelAngle = start + share / 2;
        slice.end = static_cast<int32_t>(std::min(vb::roundHalfEven(start + share), 360.0));
        slice.start = k == 0 ? 0.001 : start;
        slices.push_back(slice);
        start = slice.end;
    }
    return slices;
}

bool fillEqualClasses(QStringList& x1, QStringList& x2, int lastRow)
{
    if (x1.isEmpty() || x2.isEmpty())
        return false;
    // The width step comes from the first row. For example, x1 "1" and x2 "10" give d = 9, so row
    // 1 becomes 11 to 20.
    const double d = vb::roundHalfEven(vb::Val(x2[0]) - vb::Val(x1[0]));
    // The negated comparison also turns away a NaN difference.
    if (!(std::abs(d) <= 32767))
        return false;
    // Rows are filled no further than lastRow or the end of either list.
    const int rows = std::min({ lastRow, int(x1.size()) - 1, int(x2.size()) - 1 });
    for (int i = 1; i <= rows; ++i) {
        double previous = 0;
        // Rows before the one that fails are already written when false is returned.
        if (!vb::parseWholeNumber(x2[i - 1], previous) || !std::isfinite(previous + 1 + d))
            return false;
        x1[i] = vb::CStr(previous + 1);
        x2[i] = vb::CStr(previous + 1 + d);
    }
    return true;
}

} // namespace stats
