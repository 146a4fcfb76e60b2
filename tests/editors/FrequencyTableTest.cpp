/*
 * Checks the stats helpers as plain functions with no window: rounding values into 16-bit
 * frequencies, choosing a chart scale, widths and densities of unequal classes, running totals
 * with quartiles and box-plot positions, pie angles, and filling equal classes from the first row.
 * Worked tables give exact expected numbers. Edge cases cover empty, zero, negative, NaN and very
 * large input, and sums beyond 16 bits or beyond single precision.
 */
#include "editors/FrequencyTable.h"

#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TEST_FILE {

using namespace stats;

// Rounds half to even and clamps to the 16-bit range; NaN becomes 0.
TEST(FrequencyTableTest, FrequencyIsTheNearestWholeNumberWithinSixteenBits)
{
    const struct {
        double value;
        int32_t frequency;
    } cases[] = {
        { 7, 7 },
        { 2.5, 2 }, // halves go to the even neighbour
        { 3.5, 4 },
        { 40000, 32767 },
        { 99999999999.0, 32767 },
        { -99999999999.0, -32768 },
        { std::numeric_limits<double>::quiet_NaN(), 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(frequencyOf(c.value), c.frequency) << c.value;
}

// top is the smallest multiple of ten at or above the largest frequency and step is a tenth of it:
// 23 gives 30 and 3, 304 gives 310 and 31. No positive frequency gives top 1 and step 0; sixteen
// of 32767 give a top above 16 bits.
TEST(FrequencyTableTest, ScaleRisesToTheNextMultipleOfTen)
{
    const struct {
        std::vector<int32_t> frequencies;
        int32_t top, step;
    } cases[] = {
        { { 3, 7, 1 }, 10, 1 },
        { { 10, 2 }, 10, 1 },
        { { 23, 5 }, 30, 3 },
        { { 2, 304, 285 }, 310, 31 },
        { { 0, 0, 0 }, 1, 0 }, // all on the axis, every label 0
        { { -5, -40 }, 1, 0 },
        { {}, 1, 0 },
        { std::vector<int32_t>(16, 32767), 32770, 3277 },
    };
    for (const auto& c : cases) {
        const auto scale = roundedFrequencyScale(c.frequencies);
        EXPECT_EQ(scale.top, c.top) << testing::PrintToString(c.frequencies);
        EXPECT_EQ(scale.step, c.step) << testing::PrintToString(c.frequencies);
    }
}

// A class spans x2 - x1 + 1 (2 to 13 is 12), its density is the frequency over its width rounded
// half to even (47 / 2 = 23.5 gives 24), and bars share 480 units in proportion to width from x =
// 50: 12 / 54 * 480 is 106.67. The largest density, 76, gives a scale of 80 and 8.
TEST(FrequencyTableTest, UnequalClassesOfTheSampleTable)
{
    const std::vector<double> x1 { 2, 14, 15, 20, 24, 25, 34, 38, 42, 44, 45, 50, 55 };
    const std::vector<double> x2 { 13, 14, 19, 23, 24, 33, 37, 41, 43, 44, 49, 54, 55 };
    const std::vector<int32_t> f { 64, 23, 7, 56, 12, 65, 14, 23, 47, 76, 42, 85, 34 };
    const auto classes = unequalClasses(x1, x2, f);
    EXPECT_EQ(classes.widths, (std::vector<double> { 12, 1, 5, 4, 1, 9, 4, 4, 2, 1, 5, 5, 1 }));
    EXPECT_EQ(classes.totalWidth, 54);
    EXPECT_EQ(classes.densities, (std::vector<int32_t> { 5, 23, 1, 14, 12, 7, 4, 6, 24, 76, 8, 17, 34 }));
    EXPECT_NEAR(classes.barWidths[0], 106.67, 0.005);
    EXPECT_NEAR(classes.barWidths[1], 8.89, 0.005);
    double right = 50;
    for (double b : classes.barWidths)
        right += b;
    EXPECT_NEAR(right, 530, 1e-9);
    const auto scale = roundedFrequencyScale(classes.densities);
    EXPECT_EQ(scale.top, 80);
    EXPECT_EQ(scale.step, 8);
}

TEST(FrequencyTableTest, UnequalClassesOfNoWidthKeepTheirFrequency)
{
    // x2 = x1 - 1 is a class of width 0; the whole table adds up to no width.
    const auto classes = unequalClasses({ 5, 9 }, { 4, 10 }, { 30, 7 });
    EXPECT_EQ(classes.densities, (std::vector<int32_t> { 30, 4 }));
    const auto none = unequalClasses({ 5 }, { 4 }, { 30 });
    EXPECT_EQ(none.totalWidth, 0);
    EXPECT_EQ(none.barWidths, (std::vector<double> { 0 }));
    // Widths far beyond 16 bits still add up.
    const auto wide = unequalClasses({ 0, 0 }, { 39999, 39999 }, { 32767, 1 });
    EXPECT_EQ(wide.totalWidth, 80000);
    EXPECT_EQ(wide.densities, (std::vector<int32_t> { 1, 0 }));
    // A width past the range of the total is expected as a total of 0 with a bar width that stays
    // finite.
    const auto huge = unequalClasses({ 0 }, { 99999999999.0 }, { 5 });
    EXPECT_EQ(huge.totalWidth, 0);
    EXPECT_TRUE(std::isfinite(huge.barWidths[0]));
}

TEST(FrequencyTableTest, SummaryOfTheSampleCumulativeTable)
{
    std::vector<double> x1;
    for (int i = 0; i < 16; ++i)
        x1.push_back(1 + 5 * i);
    const std::vector<int32_t> f { 2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1 };
    // Quartile positions are a quarter, half and three quarters of 1202; each value is the x1 of
    // the first class whose running total reaches the position plus the half width: 300 falls in
    // the class reaching 313, at x1 31, so 33.5. Lowest and highest are the first and last classes
    // plus 2.5.
    const auto s = cumulativeSummary(x1, 2.5, f);
    EXPECT_EQ(s.cumulative,
        (std::vector<int32_t> { 2, 25, 30, 44, 66, 126, 313, 617, 902, 1058, 1136, 1172, 1190, 1197, 1201, 1202 }));
    EXPECT_EQ(s.total, 1202);
    EXPECT_EQ(s.lowerQuartileAt, 300); // 300.5 rounds to even
    EXPECT_EQ(s.medianAt, 601);
    EXPECT_EQ(s.upperQuartileAt, 902); // 901.5 rounds to even
    EXPECT_EQ(s.lowest, 3.5);
    EXPECT_EQ(s.lowerQuartile, 33.5);
    EXPECT_EQ(s.median, 38.5);
    EXPECT_EQ(s.upperQuartile, 43.5);
    EXPECT_EQ(s.highest, 78.5);
    const auto box = boxPlot(s);
    EXPECT_NEAR(box.lowerQuartile, 272.15, 0.005);
    EXPECT_NEAR(box.upperQuartile, 327.85, 0.005);
    EXPECT_NEAR(box.lowest, 105.06, 0.005);
    EXPECT_NEAR(box.highest, 522.78, 0.005);
}

TEST(FrequencyTableTest, SummaryOfEqualClassesOfFour)
{
    std::vector<double> x1;
    for (int i = 0; i < 16; ++i)
        x1.push_back(1 + 10 * i);
    // 64 observations give positions 16, 32 and 48, ending classes at x1 31, 71 and 111; plus 5
    // these are 36, 76 and 116.
    const auto s = cumulativeSummary(x1, 5, std::vector<int32_t>(16, 4));
    EXPECT_EQ(s.lowerQuartile, 36);
    EXPECT_EQ(s.median, 76);
    EXPECT_EQ(s.upperQuartile, 116);
    const auto box = boxPlot(s);
    EXPECT_NEAR(box.lowerQuartile, 187.18, 0.005);
    EXPECT_NEAR(box.upperQuartile, 412.82, 0.005);
    EXPECT_NEAR(box.lowest, 102.56, 0.005);
    EXPECT_NEAR(box.highest, 525.64, 0.005);
}

TEST(FrequencyTableTest, ObservationsFollowTheRunningTotals)
{
    const std::vector<double> x1 { 10, 20, 30 };
    const std::vector<int32_t> f { 2, 0, 3 };
    const struct {
        int64_t position;
        double value;
    } cases[] = { { 0, 0 }, { 1, 11 }, { 2, 11 }, { 3, 31 }, { 5, 31 }, { 6, 0 }, { -4, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(observationAt(x1, 1, f, c.position), c.value) << c.position;
}

TEST(FrequencyTableTest, ObservationsBeyondASingleAreZero)
{
    const std::vector<double> x1 { 3e38, -3e38, 1 };
    const std::vector<int32_t> f { 1, 1, 1 };
    const struct {
        double halfWidth;
        double first, second;
    } cases[] = { { 1e38, 0, -2e38 }, { -1e38, 2e38, 0 }, { 0.5, 3e38 + 0.5, -3e38 + 0.5 } };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(observationAt(x1, c.halfWidth, f, 1), c.first) << c.halfWidth;
        EXPECT_DOUBLE_EQ(observationAt(x1, c.halfWidth, f, 2), c.second) << c.halfWidth;
        EXPECT_DOUBLE_EQ(observationAt(x1, c.halfWidth, f, 3), 1 + c.halfWidth) << c.halfWidth;
    }
    // The lowest is observation 1, which overflows to 0; the median position 1.5 rounds to 2,
    // giving -2e38.
    const auto s = cumulativeSummary(x1, 1e38, f);
    EXPECT_EQ(s.lowest, 0);
    EXPECT_DOUBLE_EQ(s.median, -2e38);
}

TEST(FrequencyTableTest, SummaryWithoutObservationsCollapsesTheBox)
{
    // No positive frequency, or no classes, puts every box position at 300.
    for (const auto& f : { std::vector<int32_t>(16, 0), std::vector<int32_t>(16, -3), std::vector<int32_t> {} }) {
        const auto s = cumulativeSummary(std::vector<double>(f.size(), 7), 2, f);
        const auto box = boxPlot(s);
        for (double x : { box.lowest, box.lowerQuartile, box.median, box.upperQuartile, box.highest })
            EXPECT_EQ(x, 300);
    }
    // The largest table the editor takes.
    const auto big = cumulativeSummary(std::vector<double>(16, 1), 0, std::vector<int32_t>(16, 32767));
    EXPECT_EQ(big.total, 16 * 32767);
    EXPECT_EQ(big.highest, 1);
}

TEST(FrequencyTableTest, PieSlicesStartOnWholeDegrees)
{
    // Twelve equal frequencies give 30 degrees each, starting one degree on: the first runs from
    // 0.001 to 31 with its label at 16, and slice k runs from 1 + 30k to 31 + 30k.
    const auto slices = pieSlices(std::vector<int32_t>(12, 10));
    ASSERT_EQ(slices.size(), 12u);
    EXPECT_EQ(slices[0].start, 0.001);
    EXPECT_EQ(slices[0].end, 31);
    EXPECT_EQ(slices[0].labelAngle, 16);
    for (int k = 1; k < 11; ++k) {
        EXPECT_EQ(slices[k].start, 1 + 30 * k) << k;
        EXPECT_EQ(slices[k].end, 31 + 30 * k) << k;
    }
    EXPECT_EQ(slices[11].start, 331);
    EXPECT_EQ(slices[11].end, 360); // 361 held at the full circle
}

TEST(FrequencyTableTest, PieOfNothingOrOfTheLargestTable)
{
    // With no frequency, every slice is expected to end at 1 with its label at 1.
    for (const auto& slice : pieSlices(std::vector<int32_t>(5, 0))) {
        EXPECT_EQ(slice.end, 1);
        EXPECT_EQ(slice.labelAngle, 1);
    }
    // At the largest table each slice starts where the previous ends and none passes 360.
    const auto big = pieSlices(std::vector<int32_t>(16, 32767));
    for (size_t k = 1; k < big.size(); ++k) {
        EXPECT_EQ(big[k].start, big[k - 1].end);
        EXPECT_LE(big[k].end, 360);
    }
}

TEST(FrequencyTableTest, EqualClassesFollowTheFirst)
{
    QStringList x1 { "1", "6", "11", "16", "21", "26" };
    QStringList x2 { "10", "10", "15", "20", "25", "30" };
    // The first row spans 1 to 10, so each of the next 4 rows steps by 10; the sixth row, beyond
    // the count, is left as it was.
    EXPECT_TRUE(fillEqualClasses(x1, x2, 4));
    EXPECT_EQ(x1, (QStringList { "1", "11", "21", "31", "41", "26" }));
    EXPECT_EQ(x2, (QStringList { "10", "20", "30", "40", "50", "30" }));
}

TEST(FrequencyTableTest, EqualClassesStopAtACaptionThatIsNoNumber)
{
    const struct {
        const char* x1;
        const char* x2;
    } cases[] = {
        { "1", "10abc" }, // its leading number gives the width, but it is no number to follow
        { "1", "99999999999" }, // a width beyond 16 bits
        { "JAN 07", "" },
    };
    // Each case must return false and leave both lists exactly as they were; an empty table is
    // refused too.
    for (const auto& c : cases) {
        QStringList x1 { QString::fromLatin1(c.x1), "6", "11" };
        QStringList x2 { QString::fromLatin1(c.x2), "10", "15" };
        const QStringList before1 = x1, before2 = x2;
        EXPECT_FALSE(fillEqualClasses(x1, x2, 2)) << c.x1 << " " << c.x2;
        EXPECT_EQ(x1, before1);
        EXPECT_EQ(x2, before2);
    }
    QStringList none;
    EXPECT_FALSE(fillEqualClasses(none, none, 15));
}

} // namespace TEST_FILE
