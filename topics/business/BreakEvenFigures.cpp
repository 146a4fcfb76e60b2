/*
 * Works out the break-even figures and the chart's table from the student's values. Each figure is
 * worked inside breakEvenFigure, so a VbError from any step leaves that figure unset instead of
 * ending the drawing. Products, sums and differences are worked in double, and toSingle turns each
 * result back to float. Later figures read earlier ones with value(), so one unset figure also
 * unsets every figure built on it. breakEvenChartTable takes the adjusted fixed costs from
 * breakEvenFigures and works out the rest of each row itself.
 */
#include "topics/business/BreakEvenFigures.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// A figure worked step by step; a failing step leaves it unset.
std::optional<float> breakEvenFigure(const std::function<float()>& work)
{
    try {
        return work();
    } catch (const vb::VbError&) {
        return std::nullopt;
    } catch (const std::bad_optional_access&) {
        return std::nullopt; // an earlier figure it needs was left unset
    }
}

float breakEvenQuotient(float a, float b)
{
    return toSingle(divide(a, b));
}

float breakEvenProduct(float a, float b)
{
    return toSingle(double(a) * double(b));
}

float breakEvenDifference(float a, float b)
{
    return toSingle(double(a) - double(b));
}

float breakEvenSum(float a, float b)
{
    return toSingle(double(a) + double(b));
}

// Amount / 100 × (100 + change).
float changedBy(float amount, float percent)
{
    // Example: amount 5000 and percent 10 give 5000 / 100 = 50, then 50 × 110 = 5500; a negative
    // percent lowers the amount.
    return breakEvenProduct(breakEvenQuotient(amount, 100), breakEvenSum(100, percent));
}

QVariant breakEvenCell(const std::function<float()>& work)
{
    const std::optional<float> value = breakEvenFigure(work);
    return value ? QVariant(*value) : QVariant();
}

} // namespace

BreakEvenFigures breakEvenFigures(const BreakEvenValues& v)
{
    const float units = v.units;
    BreakEvenFigures f;
    f.pricePerUnit = breakEvenFigure([&] { return breakEvenQuotient(v.sales, units); });
    f.variableCostPerUnit = breakEvenFigure([&] { return breakEvenQuotient(v.variableCosts, units); });
    f.adjustedSales = breakEvenFigure([&] { return changedBy(v.sales, v.salesChange); });
    f.adjustedFixedCosts = breakEvenFigure([&] { return changedBy(v.fixedCosts, v.fixedCostsChange); });
    f.adjustedVariableCosts = breakEvenFigure([&] { return changedBy(v.variableCosts, v.variableCostsChange); });
    // The lambdas run at once and see f by reference, so the order of these lines matters: this
    // figure and the points below read fields that earlier lines set.
    f.adjustedPricePerUnit = breakEvenFigure([&] { return breakEvenQuotient(f.adjustedSales.value(), units); });
    f.adjustedVariableCostPerUnit
        = breakEvenFigure([&] { return breakEvenQuotient(f.adjustedVariableCosts.value(), units); });
    // Example: sales 10000, variable costs 6000, units 1000 and fixed costs 2000 give 10 and 6 per
    // unit, so 2000 / (10 - 6) = 500 units.
    f.originalPoint = breakEvenFigure([&] {
        return breakEvenQuotient(
            v.fixedCosts, breakEvenDifference(f.pricePerUnit.value(), f.variableCostPerUnit.value()));
    });
    f.adjustedPoint = breakEvenFigure([&] {
        return breakEvenQuotient(f.adjustedFixedCosts.value(),
            breakEvenDifference(f.adjustedPricePerUnit.value(), f.adjustedVariableCostPerUnit.value()));
    });
    f.marginOfSafety
        = breakEvenFigure([&] { return breakEvenDifference(f.adjustedPoint.value(), f.originalPoint.value()); });
    return f;
}

vb::ChartGrid breakEvenChartTable(const BreakEvenValues& v)
{
    const float units = v.units;
    const BreakEvenFigures f = breakEvenFigures(v);
    // The rows run from 0 to units, one for each unit, and units of 0 or below give the single row
    // 0; column 0 of every row stays empty.
    const int lastRow = std::max<int>(0, v.units);
    vb::ChartGrid table(size_t(lastRow) + 1, std::vector<QVariant>(8));
    for (int i = 0; i <= lastRow; ++i) {
        std::vector<QVariant>& row = table[size_t(i)];
        const float x = float(i);
        row[1] = QString::number(i);
        row[2] = QVariant(v.fixedCosts);
        // With the example above, row 500 holds revenue 10 × 500 = 5000 and total costs 6 × 500 +
        // 2000 = 5000, which is the break-even row.
        row[3] = breakEvenCell([&] { return breakEvenProduct(breakEvenQuotient(v.sales, units), x); });
        row[4] = breakEvenCell(
            [&] { return breakEvenSum(breakEvenProduct(breakEvenQuotient(v.variableCosts, units), x), v.fixedCosts); });
        row[5] = breakEvenCell([&] { return f.adjustedFixedCosts.value(); });
        // The adjusted variable cost per unit is worked here from the values rather than taken
        // from f, then multiplied by x and added to the adjusted fixed costs; a failed step leaves
        // only this cell empty.
        row[6] = breakEvenCell([&] {
            const float perUnit = breakEvenProduct(breakEvenQuotient(breakEvenQuotient(v.variableCosts, 100), units),
                breakEvenSum(100, v.variableCostsChange));
            return breakEvenSum(breakEvenProduct(perUnit, x), f.adjustedFixedCosts.value());
        });
        row[7] = breakEvenCell(
            [&] { return breakEvenProduct(breakEvenQuotient(changedBy(v.sales, v.salesChange), units), x); });
    }
    return table;
}
