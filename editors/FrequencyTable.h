#pragma once
// The arithmetic behind the statistics editor's charts, kept free of widgets
// so that every table a student can type is checked without a window. Rows
// are given as equal-length vectors: x (or a class's x1), x2 and the
// frequency f. Frequencies are whole numbers held in 32 bits so that totals
// of sixteen rows of the largest entry (32767) never overflow.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace stats {

// The largest frequency a row takes; larger entries are restricted to it.
constexpr int32_t LargestFrequency = 32767;

// A frequency caption's number: nearest whole number (halves to even), held
// within the 16-bit range the table is charted in.
int32_t frequencyOf(double value);

// The vertical scale of the polygons, the bar chart and the unequal
// histogram: the largest frequency raised to the next multiple of ten, with
// eleven labels k * step. `top` is never 0 (a frequency f stands at
// 370 * f / top below the axis top).
struct FrequencyScale {
    int32_t top = 1;
    int32_t step = 0;
};
FrequencyScale roundedFrequencyScale(const std::vector<int32_t>& frequencies);

// Classes of unequal width, counted inclusively (x2 = x1 is width 1), with
// the frequency density of each and the bar widths that fill 480 units.
struct UnequalClasses {
    std::vector<double> widths;
    int32_t totalWidth = 0;
    // A class of width 0 (or one whose density does not fit) keeps its
    // frequency, as the chart draws it.
    std::vector<int32_t> densities;
    // 0 for every bar when the total width is 0.
    std::vector<double> barWidths;
};
UnequalClasses unequalClasses(
    const std::vector<double>& x1, const std::vector<double>& x2, const std::vector<int32_t>& frequencies);

// The cumulative column and the five-figure summary of the observations,
// each observation of a class taken as the class's x1 plus `halfWidth`.
struct CumulativeSummary {
    std::vector<int32_t> cumulative;
    int32_t total = 0;
    // Positions (counted from 1) of the quartiles and the median.
    int32_t lowerQuartileAt = 0, medianAt = 0, upperQuartileAt = 0;
    // Observation values; 0 for a position with no observation.
    double lowest = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, highest = 0;
};
CumulativeSummary cumulativeSummary(
    const std::vector<double>& x1, double halfWidth, const std::vector<int32_t>& frequencies);
// Observation `position` (from 1) of the table read class by class; 0 when
// there is none or when it is beyond a Single. Computed from the running totals, so no list is built.
double observationAt(
    const std::vector<double>& x1, double halfWidth, const std::vector<int32_t>& frequencies, int64_t position);

// The box plot's marks along x: the median stands at 300 and the five
// values are scaled so that they add up to 1100 units; with no observations
// every mark collapses on the median.
struct BoxPlot {
    double lowest = 300, lowerQuartile = 300, median = 300, upperQuartile = 300, highest = 300;
};
BoxPlot boxPlot(const CumulativeSummary& summary);

// One slice of the pie chart, angles in degrees counter-clockwise from the
// x direction. Slices after the first start on a whole degree.
struct PieSlice {
    double start = 0;
    int32_t end = 0;
    double labelAngle = 0;
};
std::vector<PieSlice> pieSlices(const std::vector<int32_t>& frequencies);

// Completes equal classes from the first row: each class starts one after
// the previous class's x2 and has the width of the first. Stops at a row
// whose caption does not read as a number, the rows before it filled;
// returns false then.
bool fillEqualClasses(QStringList& x1, QStringList& x2, int lastRow);

} // namespace stats
