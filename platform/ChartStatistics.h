#pragma once
// The statistics lines a chart draws over a series: computed from the
// series' own points, empty points (NaN) taking no part.

#include <vector>

namespace vb {

enum class StatisticKind { None, Minimum, Maximum, Mean, StandardDeviation, Trend };

// A straight line across the chart, rows counted from 0.
struct StatisticSegment {
    double startRow, startValue, endRow, endValue;
};

// The lines of one kind over the points of a series (index = row): none for
// None or a series without points; one horizontal line for the minimum,
// maximum and mean; two for the standard deviation (mean plus and minus the
// population deviation); the least-squares line over the rows for the trend.
// Every line runs from the first row to the last.
std::vector<StatisticSegment> statisticSegments(StatisticKind kind, const std::vector<double>& points);

} // namespace vb
