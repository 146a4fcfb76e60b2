/*
 * Checks vb::statisticSegments against a table of cases. Each case gives a statistic kind and a
 * series of values, one per row, with NaN marking a row that has no value. It also gives the
 * segments expected back, as start and end points in row and value coordinates. One test walks the
 * table, comparing the segment count first and then each segment's endpoints.
 */
#include "platform/ChartStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TEST_FILE {

namespace {

using vb::StatisticKind;

// Marks an empty row. The cases show it is left out of the statistic, yet the drawn line still
// spans from row 0 to the last row, as in "trend of one point".
constexpr double Empty = std::numeric_limits<double>::quiet_NaN();

struct Line {
    double startRow, startValue, endRow, endValue;
};

struct Case {
    const char* name;
    StatisticKind kind;
    std::vector<double> points;
    // Empty when nothing is drawn. StandardDeviation gives two lines, mean plus deviation and then
    // mean minus it.
    std::vector<Line> expected;
};

// Points 2, empty, 4, 9 over rows 0..3: mean 5, population deviation
// sqrt((9 + 1 + 16) / 3); the least-squares line over rows 0, 2, 3.
const Case Cases[] = {
    { "none", StatisticKind::None, { 1, 2 }, {} },
    { "no points", StatisticKind::Mean, { Empty, Empty }, {} },
    { "minimum", StatisticKind::Minimum, { 2, Empty, 4, 9 }, { { 0, 2, 3, 2 } } },
    { "maximum", StatisticKind::Maximum, { 2, Empty, 4, 9 }, { { 0, 9, 3, 9 } } },
    { "mean", StatisticKind::Mean, { 2, Empty, 4, 9 }, { { 0, 5, 3, 5 } } },
    { "deviation", StatisticKind::StandardDeviation, { 2, Empty, 4, 9 },
        { { 0, 5 + 2.943920288775949, 3, 5 + 2.943920288775949 },
            { 0, 5 - 2.943920288775949, 3, 5 - 2.943920288775949 } } },
    // rows 0, 2, 3: slope (3 * 35 - 5 * 15) / (3 * 13 - 25) = 30 / 14.
    { "trend", StatisticKind::Trend, { 2, Empty, 4, 9 },
        { { 0, (15 - 30.0 / 14 * 5) / 3, 3, (15 - 30.0 / 14 * 5) / 3 + 3 * 30.0 / 14 } } },
    { "trend of a straight line", StatisticKind::Trend, { -204, -202, -200 }, { { 0, -204, 2, -200 } } },
    { "trend of one point", StatisticKind::Trend, { Empty, 7, Empty }, { { 0, 7, 2, 7 } } },
};

TEST(ChartStatisticsTest, LinesFollowTheSeriesPoints)
{
    for (const Case& c : Cases) {
        const auto lines = vb::statisticSegments(c.kind, c.points);
        // ASSERT ends the test at the first count mismatch, so the indexing below never runs past
        // either vector. The case name identifies the failing row of the table.
        ASSERT_EQ(lines.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_DOUBLE_EQ(lines[i].startRow, c.expected[i].startRow) << c.name;
            // Values come from floating arithmetic such as the square root and slope, so they get
            // a tolerance, while rows are compared as doubles.
            EXPECT_NEAR(lines[i].startValue, c.expected[i].startValue, 1e-9) << c.name;
            EXPECT_DOUBLE_EQ(lines[i].endRow, c.expected[i].endRow) << c.name;
            EXPECT_NEAR(lines[i].endValue, c.expected[i].endValue, 1e-9) << c.name;
        }
    }
}

} // namespace

} // namespace TEST_FILE
