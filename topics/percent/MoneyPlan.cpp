#include "topics/percent/MoneyPlan.h"

#include "platform/vbrt.h"
#include "topics/percent/PercentNumbers.h"

using percent::currency;
using percent::single;
using vb::skip;

MoneyPlan workMoneyPlan(const MoneyRule& rule, float principal, float ratePercent, float years)
{
    MoneyPlan plan;
    float value = principal; // V
    float start = 0; // v, kept from year to year
    float amount = 0; // a
    double last = 0;
    // The loop's bound: a Single count, or the years rounded to a 16-bit Integer.
    double bound = -1;
    skip([&] { bound = rule.countsYearsAsSingle ? double(vb::CInt(vb::Int(years))) : vb::CInt(years); });
    for (float k = 1; k <= bound; k = float(double(k) + 1)) {
        if (rule.roundsStartValue)
            skip([&] { start = currency(value); });
        else
            start = value;
        skip([&] { amount = currency(single(double(ratePercent) / 100 * start)); });
        plan.years.push_back({ k, start, amount });
        skip([&] { value = single(rule.adds ? double(start) + amount : double(start) - amount); });
        last = k;
    }
    plan.lastYear = float(last);
    plan.endValue = value;
    return plan;
}
