// The break-even arithmetic: the worked figures and the chart's table, and
// the figures left unset where a division fails.
#include "topics/business/BreakEvenArithmetic.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>

namespace TEST_FILE {

namespace {

struct FigureCase {
    const char* name;
    BreakEvenValues values;
    float adjustedSales, adjustedFixed, originalPoint, adjustedPoint, margin;
};

TEST(BreakEvenArithmetic, PointsAndMarginAfterEachChange)
{
    const FigureCase cases[] = {
        { "defaults", {}, 250, 50, 150, 150, 0 },
        { "fixed +10", { .fixedCostsChange = 10 }, 250, 55, 150, 165, 15 },
        { "sales -20", { .salesChange = -20 }, 200, 50, 150, 300, 150 },
        { "variable -20", { .variableCostsChange = -20 }, 250, 50, 150, 50.0f / (250.0f / 300 - 120.0f / 300),
            50.0f / (250.0f / 300 - 120.0f / 300) - 150 },
        { "units 1000", { .units = 1000, .sales = 2000, .fixedCosts = 300, .variableCosts = 1000 }, 2000, 300, 300, 300,
            0 },
    };
    for (const FigureCase& c : cases) {
        const BreakEvenFigures f = breakEvenFigures(c.values);
        ASSERT_TRUE(f.adjustedSales && f.adjustedFixedCosts && f.originalPoint && f.adjustedPoint && f.marginOfSafety)
            << c.name;
        EXPECT_NEAR(*f.adjustedSales, c.adjustedSales, 1e-3) << c.name;
        EXPECT_NEAR(*f.adjustedFixedCosts, c.adjustedFixed, 1e-3) << c.name;
        EXPECT_NEAR(*f.originalPoint, c.originalPoint, 1e-2) << c.name;
        EXPECT_NEAR(*f.adjustedPoint, c.adjustedPoint, 1e-2) << c.name;
        EXPECT_NEAR(*f.marginOfSafety, c.margin, 1e-2) << c.name;
    }
}

TEST(BreakEvenArithmetic, FailedDivisionsLeaveTheirFiguresUnset)
{
    // No units: nothing per unit, so no point. Sales equal to the variable
    // costs: no contribution, so no point, while the per-unit figures stand.
    const BreakEvenFigures noUnits = breakEvenFigures({ .units = 0 });
    EXPECT_FALSE(noUnits.pricePerUnit);
    EXPECT_FALSE(noUnits.originalPoint);
    EXPECT_FALSE(noUnits.adjustedPoint);
    EXPECT_FALSE(noUnits.marginOfSafety);
    EXPECT_TRUE(noUnits.adjustedSales);

    const BreakEvenFigures noContribution = breakEvenFigures({ .sales = 150 });
    ASSERT_TRUE(noContribution.pricePerUnit);
    EXPECT_FLOAT_EQ(*noContribution.pricePerUnit, 0.5f);
    EXPECT_FALSE(noContribution.originalPoint);
    EXPECT_FALSE(noContribution.adjustedPoint);
    EXPECT_FALSE(noContribution.marginOfSafety);

    // Only the adjusted contribution vanishes: the original point stands.
    const BreakEvenFigures adjustedOnly = breakEvenFigures({ .salesChange = -40 });
    EXPECT_TRUE(adjustedOnly.originalPoint);
    EXPECT_FALSE(adjustedOnly.adjustedPoint);
    EXPECT_FALSE(adjustedOnly.marginOfSafety);

    // Amounts beyond a Single are no figure either.
    const BreakEvenFigures huge = breakEvenFigures({ .sales = 3e38f, .salesChange = 100 });
    EXPECT_FALSE(huge.adjustedSales);
}

TEST(BreakEvenArithmetic, ChartTableRowsAndLines)
{
    const vb::ChartGrid table = breakEvenChartTable({ .fixedCostsChange = 10 });
    ASSERT_EQ(table.size(), 301u);
    for (const auto& row : table)
        ASSERT_EQ(row.size(), 8u);
    EXPECT_FALSE(table[0][0].isValid());
    EXPECT_EQ(table[0][1].toString(), QStringLiteral("0"));
    EXPECT_EQ(table[300][1].toString(), QStringLiteral("300"));
    const struct {
        int row;
        double fixed, sales, total, adjustedFixed, adjustedTotal, adjustedSales;
    } cells[] = {
        { 0, 50, 0, 50, 55, 55, 0 },
        { 150, 50, 125, 125, 55, 130, 125 },
        { 300, 50, 250, 200, 55, 205, 250 },
    };
    for (const auto& c : cells) {
        const auto& row = table[size_t(c.row)];
        EXPECT_NEAR(row[2].toDouble(), c.fixed, 1e-3) << c.row;
        EXPECT_NEAR(row[3].toDouble(), c.sales, 1e-3) << c.row;
        EXPECT_NEAR(row[4].toDouble(), c.total, 1e-3) << c.row;
        EXPECT_NEAR(row[5].toDouble(), c.adjustedFixed, 1e-3) << c.row;
        EXPECT_NEAR(row[6].toDouble(), c.adjustedTotal, 1e-3) << c.row;
        EXPECT_NEAR(row[7].toDouble(), c.adjustedSales, 1e-3) << c.row;
    }
}

TEST(BreakEvenArithmetic, ChartTableWithoutUnitsHasRowZeroOnly)
{
    for (int16_t units : { int16_t(0), int16_t(-25) }) {
        const vb::ChartGrid table = breakEvenChartTable({ .units = units });
        ASSERT_EQ(table.size(), 1u) << units;
        EXPECT_EQ(table[0][1].toString(), QStringLiteral("0"));
        EXPECT_NEAR(table[0][2].toDouble(), 50, 1e-6);
        for (const QVariant& cell : table[0]) {
            if (cell.isValid() && cell.typeId() != QMetaType::QString) {
                EXPECT_TRUE(std::isfinite(cell.toDouble())) << units;
            }
        }
    }
}

TEST(BreakEvenArithmetic, ChartCellsBeyondASingleAreEmptyPoints)
{
    // Costs near the top of the Single range: a total that would pass it is
    // an empty point, never an infinity, while its neighbours stand.
    const vb::ChartGrid table
        = breakEvenChartTable({ .units = 2, .fixedCosts = 3e38f, .variableCosts = 3e38f, .variableCostsChange = 100 });
    ASSERT_EQ(table.size(), 3u);
    const struct {
        int row, column;
        bool drawn;
    } cells[] = {
        { 0, 4, true }, // no variable costs yet: the fixed costs alone
        { 1, 4, false }, // 1.5e38 + 3e38
        { 2, 4, false }, { 0, 6, true },
        { 1, 6, false }, // the doubled variable costs per unit on top of the fixed costs
        { 2, 3, true }, // sales are small
    };
    for (const auto& c : cells)
        EXPECT_EQ(table[size_t(c.row)][size_t(c.column)].isValid(), c.drawn) << c.row << "," << c.column;
    EXPECT_FLOAT_EQ(table[0][4].toFloat(), 3e38f);
    for (const auto& row : table)
        for (size_t column = 2; column < row.size(); ++column)
            if (row[column].isValid()) {
                EXPECT_TRUE(std::isfinite(row[column].toDouble()));
            }
}

} // namespace

} // namespace TEST_FILE
