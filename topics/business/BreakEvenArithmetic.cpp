#include "topics/business/BreakEvenArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

#include <QString>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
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

// Amount / 100 × (100 + change).
float changedBy(float amount, float percent)
{
    return singleProduct(singleQuotient(amount, 100), singleSum(100, percent));
}

bool fitsSingle(double value)
{
    return std::fabs(value) <= double(std::numeric_limits<float>::max());
}

// A cell's value rounded to a Single; beyond a Single it is an empty point.
// It is held as a Double (the same value), which the chart reads directly.
QVariant singleCell(double value)
{
    return fitsSingle(value) ? QVariant(double(float(value))) : QVariant();
}

// A product rounded to a Single, then the sum rounded again.
QVariant sumCell(double product, float addend)
{
    if (!fitsSingle(product))
        return {};
    return singleCell(double(float(product)) + double(addend));
}

} // namespace

BreakEvenFigures breakEvenFigures(const BreakEvenValues& v)
{
    const float units = v.units;
    BreakEvenFigures f;
    f.pricePerUnit = breakEvenFigure([&] { return singleQuotient(v.sales, units); });
    f.variableCostPerUnit = breakEvenFigure([&] { return singleQuotient(v.variableCosts, units); });
    f.adjustedSales = breakEvenFigure([&] { return changedBy(v.sales, v.salesChange); });
    f.adjustedFixedCosts = breakEvenFigure([&] { return changedBy(v.fixedCosts, v.fixedCostsChange); });
    f.adjustedVariableCosts = breakEvenFigure([&] { return changedBy(v.variableCosts, v.variableCostsChange); });
    f.adjustedPricePerUnit = breakEvenFigure([&] { return singleQuotient(f.adjustedSales.value(), units); });
    f.adjustedVariableCostPerUnit
        = breakEvenFigure([&] { return singleQuotient(f.adjustedVariableCosts.value(), units); });
    f.originalPoint = breakEvenFigure([&] {
        return singleQuotient(v.fixedCosts, singleDifference(f.pricePerUnit.value(), f.variableCostPerUnit.value()));
    });
    f.adjustedPoint = breakEvenFigure([&] {
        return singleQuotient(f.adjustedFixedCosts.value(),
            singleDifference(f.adjustedPricePerUnit.value(), f.adjustedVariableCostPerUnit.value()));
    });
    f.marginOfSafety
        = breakEvenFigure([&] { return singleDifference(f.adjustedPoint.value(), f.originalPoint.value()); });
    return f;
}

vb::ChartGrid breakEvenChartTable(const BreakEvenValues& v)
{
    // The per-unit slopes and the adjusted fixed costs are worked once; each
    // cell is then plain arithmetic, rounded to a Single at every step as the
    // figures are. A slope that cannot be worked leaves its column empty.
    const float units = v.units;
    const BreakEvenFigures f = breakEvenFigures(v);
    const std::optional<float> salesSlope = f.pricePerUnit;
    const std::optional<float> costSlope = f.variableCostPerUnit;
    const std::optional<float> adjustedCostSlope = breakEvenFigure([&] {
        return singleProduct(
            singleQuotient(singleQuotient(v.variableCosts, 100), units), singleSum(100, v.variableCostsChange));
    });
    const std::optional<float> adjustedSalesSlope = f.adjustedPricePerUnit;
    const std::optional<float> adjustedFixed = f.adjustedFixedCosts;

    const int lastRow = std::max<int>(0, v.units);
    vb::ChartGrid table(size_t(lastRow) + 1, std::vector<QVariant>(8));
    const QVariant fixedCell(double(v.fixedCosts));
    const QVariant adjustedFixedCell = adjustedFixed ? QVariant(double(*adjustedFixed)) : QVariant();
    for (int i = 0; i <= lastRow; ++i) {
        std::vector<QVariant>& row = table[size_t(i)];
        const double x = i;
        row[1] = QString::number(i);
        row[2] = fixedCell;
        if (salesSlope)
            row[3] = singleCell(double(*salesSlope) * x);
        if (costSlope)
            row[4] = sumCell(double(*costSlope) * x, v.fixedCosts);
        row[5] = adjustedFixedCell;
        if (adjustedCostSlope && adjustedFixed)
            row[6] = sumCell(double(*adjustedCostSlope) * x, *adjustedFixed);
        if (adjustedSalesSlope)
            row[7] = singleCell(double(*adjustedSalesSlope) * x);
    }
    return table;
}
