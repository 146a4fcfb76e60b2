/*
 * Builds the statistics lines of one series in a single pass that skips non-finite points,
 * gathering their count, value sum, extremes and the row sums a least-squares fit needs, then
 * shapes the result by kind.
 */
#include "platform/ChartStatistics.h"

#include <algorithm>
#include <cmath>

namespace vb {

std::vector<StatisticSegment> statisticSegments(StatisticKind kind, const std::vector<double>& points)
{
    double count = 0, sum = 0, sumRow = 0, sumRowSquares = 0, sumRowValue = 0;
    double lowest = INFINITY, highest = -INFINITY;
    for (size_t row = 0; row < points.size(); ++row) {
        const double v = points[row];
        if (!std::isfinite(v))
            continue;
        const double r = double(row);
        ++count;
        sum += v;
        sumRow += r;
        sumRowSquares += r * r;
        sumRowValue += r * v;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    if (kind == StatisticKind::None || count == 0)
        return {};
    // Lines span every row up to the last index, empty points included, so a series ending in NaN
    // still gets lines to its end; count > 0 here, so the size is at least 1.
    const double last = double(points.size() - 1);
    const auto level = [last](double v) { return StatisticSegment { 0, v, last, v }; };
    const double mean = sum / count;
    switch (kind) {
    case StatisticKind::Minimum:
        return { level(lowest) };
    case StatisticKind::Maximum:
        return { level(highest) };
    case StatisticKind::Mean:
        return { level(mean) };
    case StatisticKind::StandardDeviation: {
        // A second pass: the sum of squares about the mean keeps its precision.
        double squares = 0;
        for (double v : points)
            if (std::isfinite(v))
                squares += (v - mean) * (v - mean);
        const double deviation = std::sqrt(squares / count);
        return { level(mean + deviation), level(mean - deviation) };
    }
    case StatisticKind::Trend: {
        // With points {1, NaN, 5}: count 2, sum 6, sumRow 2, sumRowSquares 4, sumRowValue 10, so
        // spread 4, slope (20 - 12) / 4 = 2, intercept (6 - 4) / 2 = 1, and the line runs from (0,
        // 1) to (2, 5).
        const double spread = count * sumRowSquares - sumRow * sumRow;
        // One point, or all on one row: the trend is the mean.
        const double slope = spread > 0 ? (count * sumRowValue - sumRow * sum) / spread : 0;
        const double intercept = (sum - slope * sumRow) / count;
        return { StatisticSegment { 0, intercept, last, intercept + slope * last } };
    }
    case StatisticKind::None:
        break;
    }
    return {};
}

} // namespace vb
