#pragma once
// The break-even arithmetic, in single precision as the chart shows it. A
// figure whose division fails (no units of output, or sales equal to the
// variable costs) or whose result is beyond a Single is left unset, so that
// its text is left out rather than shown as an infinity.

#include "platform/ChartControl.h"

#include <cstdint>
#include <optional>

struct BreakEvenValues {
    int16_t units = 300;
    float sales = 250;
    float salesChange = 0; // percent
    float fixedCosts = 50;
    float fixedCostsChange = 0;
    float variableCosts = 150;
    float variableCostsChange = 0;
};

struct BreakEvenFigures {
    std::optional<float> pricePerUnit;
    std::optional<float> variableCostPerUnit;
    std::optional<float> adjustedSales;
    std::optional<float> adjustedFixedCosts;
    std::optional<float> adjustedVariableCosts;
    std::optional<float> adjustedPricePerUnit;
    std::optional<float> adjustedVariableCostPerUnit;
    std::optional<float> originalPoint; // units
    std::optional<float> adjustedPoint;
    std::optional<float> marginOfSafety; // adjusted less original, in units
};

BreakEvenFigures breakEvenFigures(const BreakEvenValues& values);

// The chart's table: rows 0 to the units of output (only row 0 when there
// are none), columns 0 to 7: 0 empty, 1 the row's number as text, then fixed
// costs, sales revenue, total costs, adjusted fixed costs, adjusted total
// costs and adjusted sales revenue. A cell that cannot be worked is empty.
vb::ChartGrid breakEvenChartTable(const BreakEvenValues& values);
