// The arithmetic behind the Graphing drawings: chart tables, the quadratic
// tables' x values, the crossing of two lines, a journey's speed, the ruler's
// sign and fold, and the chord's angle.
#include "topics/graphs/GraphingArithmetic.h"

#include "tests/support/QStringPrinting.h"

#include <cmath>
#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// A range of 20 gives 41 data rows, x from -20 to 20, though rows reports 2R = 40. Column 1 holds
// the label text, column 2 y = x and column 3 N × x, so row 0 reads -20 and -4.5 × -20 = 90.
// Column 0 of each row stays empty.
TEST(GraphingChartTable, RowsRunFromMinusToPlusTheRange)
{
    const ChartTable table = diagonalsTable(20, -4.5f);
    EXPECT_EQ(table.rows, 40); // the row argument is 2R
    EXPECT_EQ(table.columns, 3);
    ASSERT_EQ(table.data.size(), 41u);
    EXPECT_FALSE(table.data[0][0].isValid());
    EXPECT_EQ(table.data[0][1].toString(), QStringLiteral("-20"));
    EXPECT_EQ(table.data[40][1].toString(), QStringLiteral("20"));
    EXPECT_EQ(table.data[0][2].toInt(), -20);
    EXPECT_FLOAT_EQ(table.data[0][3].toFloat(), 90.0f);
    EXPECT_EQ(table.colours, (std::vector<int16_t> { 0, 12, 9, 0 }));
    EXPECT_EQ(table.xTitle, QStringLiteral("Equation 3.    y = x  and  y = Nx"));
}

// A range of 0 is one row at x = 0 with a row argument of 0.
TEST(GraphingChartTable, RangeZeroIsOneRow)
{
    // The checked column equals the constant, as 0.45 × 0 + (-4) = -4.
    const ChartTable table = simultaneousTable(0, 0.45f, -4);
    EXPECT_EQ(table.rows, 0);
    ASSERT_EQ(table.data.size(), 1u);
    EXPECT_EQ(table.data[0][1].toString(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(table.data[0][2].toFloat(), -4.0f);
}

TEST(GraphingChartTable, TitlesFollowTheSignOfTheirConstant)
{
    // Only the sign of the first constant after the range picks the title. A negative one writes
    // the minus and zero counts as positive, while a negative c such as -4 leaves "+ c" as
    // written.
    const struct {
        ChartTable table;
        const char* title;
    } cases[] = {
        { straightLineTable(5, -1, 0), "Equation 4.   y = -mx + c" },
        { straightLineTable(5, 0, 0), "Equation 4.   y = mx + c" },
        { quadraticTable(5, -0.5f), "Equation 5.    y = -ax²" },
        { quadraticTable(5, 5.6f), "Equation 5.    y = ax²" },
        { fullQuadraticTable(5, -1, 6, -4), "Equation 6.    y = -ax² + bx + c" },
        { fullQuadraticTable(5, 3.2f, 6, -4), "Equation 6.    y = ax² + bx + c" },
        { simultaneousTable(5, -2, 1), "Equation 7.    y = -x   :   y = -mx + c" },
        { simultaneousTable(5, 0.45f, -4), "Equation 7.    y = -x   :   y = mx + c" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.table.xTitle, QString::fromUtf8(c.title));
}

// A value its column's number type cannot hold leaves the cell empty; the
// other cells stand.
TEST(GraphingChartTable, ValueBeyondASingleLeavesItsCellEmpty)
{
    // -2 × 3E38 lies beyond what a float holds, so only that cell goes empty. At x = 0 the same
    // column's product is 0, and the y = x column is untouched.
    const ChartTable table = diagonalsTable(2, 3e38f);
    EXPECT_FALSE(table.data[0][3].isValid()); // -2 × 3E38
    EXPECT_FLOAT_EQ(table.data[2][3].toFloat(), 0.0f);
    EXPECT_EQ(table.data[0][2].toInt(), -2);
}

TEST(GraphingQuadraticTable, XValuesAddUpTheStepInSinglePrecision)
{
    // Each call gives 13 x values, and flooring shows where the running single-precision sum
    // stands. With 21, the tenth value must floor to 21 and not to 20.
    const std::vector<float> small = quadraticXValues(10);
    std::vector<int> wholes;
    for (float x : small)
        wholes.push_back(int(std::floor(x)));
    EXPECT_EQ(wholes, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }));
    wholes.clear();
    for (float x : quadraticXValues(21))
        wholes.push_back(int(std::floor(x)));
    EXPECT_EQ(wholes, (std::vector<int> { 2, 4, 6, 8, 10, 12, 14, 16, 18, 21, 23, 25, 27 }));
}

// The lines y = -x and y = mx + c cross at x = -c / (m + 1), for example 4 / 1.45 = 2.7586,
// written "2.76", with y its negative. With m = -1 the lines never meet and both texts come back
// "0.00".
TEST(GraphingCrossing, PointWhereTheLinesCross)
{
    const struct {
        float m, c;
        const char* x;
        const char* y;
    } cases[] = {
        { 0.45f, -4, "2.76", "-2.76" },
        { 0, -4, "4.00", "-4.00" },
        { -1, -4, "0.00", "0.00" }, // parallel: never "-0.00"
        { 1, 0, "0.00", "0.00" },
    };
    for (const auto& c : cases) {
        const Crossing crossing = linesCrossing(c.m, c.c);
        EXPECT_EQ(crossing.x, QString::fromUtf8(c.x)) << c.m;
        EXPECT_EQ(crossing.y, QString::fromUtf8(c.y)) << c.m;
    }
}

TEST(GraphingJourney, MeasuresAndSpeed)
{
    const struct {
        float t1, t2, m1, m2;
        float hours, miles, travelHours, speed;
    } cases[] = {
        { 1300, 1400, 125, 163, 1, 38, 1, 38 }, { 900, 1700, 0, 240, 8, 240, 8, 30 },
        { 1400, 1300, 163, 125, 1, 38, 1, 38 }, // the later point first
        { 1200, 1200, 0, 10, 0, 10, 1.0f / 60, 600 }, // equal times: a minute
    };
    // The measures are taken from drawn points, so each case passes through journeyPoint's
    // mapping. Times are hhmm, so 900 to 1700 is 8 hours and 240 / 8 = 30. Equal times count as a
    // minute: 10 / (1/60) = 600.
    for (const auto& c : cases) {
        const JourneyMeasures m = journeyMeasures(journeyPoint(c.t1, c.m1), journeyPoint(c.t2, c.m2));
        EXPECT_NEAR(m.hours, c.hours, 1e-4) << c.t1;
        EXPECT_NEAR(m.miles, c.miles, 1e-3) << c.t1;
        EXPECT_NEAR(m.travelHours, c.travelHours, 1e-5) << c.t1;
        EXPECT_NEAR(m.speed, c.speed, 1e-2) << c.t1;
    }
    EXPECT_EQ(journeyPoint(1300, 125), QPointF(291, 158));
}

// A ruler falling to the right is negative, a rising one positive, whichever
// end the angle names.
TEST(GraphingRuler, SignFollowsTheSlope)
{
    const struct {
        float angle;
        const char* sign;
    } cases[] = {
        { 0, "+" },
        { 56, "+" },
        { 90, "+" },
        { 91, "-" },
        { 135, "-" },
        { 179, "-" },
        { 180, "+" },
        { 181, "+" },
        { 236, "+" },
        { 269, "+" },
        { 270, "-" },
        { 315, "-" },
        { 360, "-" },
    };
    // "+" covers 0 to 90 and 180 to 269, and "-" covers 91 to 179 and 270 to 360. The upright 90
    // counts as rising, and 0 reads "+" while 360 reads "-".
    for (const auto& c : cases)
        EXPECT_EQ(gradientSign(c.angle), QString::fromUtf8(c.sign)) << c.angle;
}

TEST(GraphingRuler, AngleFoldsBackAtTheEnds)
{
    // Angles out of range do not wrap by 360: anything above 360 snaps to 0 and anything below 0
    // to 360, so 366 gives 0, not 6.
    EXPECT_EQ(foldedRulerAngle(366), 0);
    EXPECT_EQ(foldedRulerAngle(361), 0);
    EXPECT_EQ(foldedRulerAngle(360), 360);
    EXPECT_EQ(foldedRulerAngle(-6), 360);
    EXPECT_EQ(foldedRulerAngle(0), 0);
    EXPECT_EQ(foldedRulerAngle(56), 56);
}

TEST(GraphingChord, AngleToTheHorizontal)
{
    // Between (5, -5) and (7.7, -1) the rise over run is 4 / 2.7, and its arctangent is 55.98
    // degrees whichever point comes first.
    EXPECT_NEAR(chordAngle(5, -5, 7.7f, -1), 55.98, 0.005);
    EXPECT_NEAR(chordAngle(7.7f, -1, 5, -5), 55.98, 0.005);
    EXPECT_EQ(chordAngle(3, -5, 3, 2), 90); // vertical
    EXPECT_EQ(chordAngle(1, 2, 5, 2), 0);
}

} // namespace

} // namespace TEST_FILE
