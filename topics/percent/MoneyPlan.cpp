#include "topics/percent/MoneyPlan.h"

#include "platform/vbrt.h"
#include "topics/percent/PercentNumbers.h"

#include <cmath>

using percent::currency;
using percent::single;
using vb::skip;

namespace {

// A Single from 2^23 up is a whole number, which rounding to currency leaves
// as it is; past the currency type (about 9.22E+14) the rounding itself fails,
// and the amount, which a Single still holds, is taken as it is.
float roundedToCurrency(float value)
{
    constexpr float WholeFrom = 8388608.0f;
    if (std::fabs(value) >= WholeFrom)
        return single(value);
    return currency(value);
}

} // namespace

MoneyPlan workMoneyPlan(const MoneyRule& rule, float principal, float ratePercent, float years)
{
    MoneyPlan plan;
    std::optional<float> value = principal; // V
    double last = 0;
    // The loop's bound: a Single count, or the years rounded to a 16-bit Integer.
    double bound = -1;
    skip([&] { bound = rule.countsYearsAsSingle ? double(vb::CInt(vb::Int(years))) : vb::CInt(years); });
    for (float k = 1; k <= bound; k = float(double(k) + 1)) {
        MoneyYear row { k, {}, {} };
        if (value) {
            if (rule.roundsStartValue)
                skip([&] { row.startValue = roundedToCurrency(*value); });
            else
                row.startValue = value;
        }
        if (row.startValue)
            skip([&] { row.amount = roundedToCurrency(single(double(ratePercent) / 100 * *row.startValue)); });
        value.reset();
        if (row.amount) {
            const double start = *row.startValue;
            const double amount = *row.amount;
            skip([&] { value = single(rule.adds ? start + amount : start - amount); });
        }
        plan.years.push_back(row);
        last = k;
    }
    plan.lastYear = float(last);
    plan.endValue = value;
    return plan;
}
