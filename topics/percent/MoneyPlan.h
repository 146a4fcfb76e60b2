#pragma once
// Money worked forward year by year at a fixed yearly rate: compound interest,
// appreciation and depreciation. Values are Singles; each year's amount is
// rounded to currency before it is added or taken away. No widgets.

#include <optional>
#include <vector>

struct MoneyRule {
    bool roundsStartValue = true; // the value at the start of each year rounded to currency
    bool adds = true; // the year's amount added (interest, appreciation) or taken away
    bool countsYearsAsSingle = true; // years counted while k <= Years, else 1 to Years rounded
};

// A value is empty where its step failed (an amount beyond the currency type
// or a Single) or was worked from one that did: no stale value stands for it.
struct MoneyYear {
    float year = 0; // k
    std::optional<float> startValue; // v
    std::optional<float> amount; // a
};

struct MoneyPlan {
    std::vector<MoneyYear> years;
    float lastYear = 0; // m: the k of the last row, 0 without rows
    std::optional<float> endValue; // the running value after the last row (the principal without rows)
};

inline constexpr MoneyRule CompoundInterestRule { true, true, true };
inline constexpr MoneyRule AppreciationRule { true, true, false };
inline constexpr MoneyRule DepreciationRule { false, false, false };

// The rows for a principal, a rate in per cent and a number of years. A step
// that fails leaves its value, and every later value worked from it, empty;
// more years than a 16-bit count gives no rows.
MoneyPlan workMoneyPlan(const MoneyRule& rule, float principal, float ratePercent, float years);
