// Money worked year by year, without a window: the rows each rule gives.
#include "topics/percent/MoneyPlan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace TEST_FILE {

namespace {

struct PlanCase {
    const char* name;
    MoneyRule rule;
    float principal, rate, years;
    std::vector<MoneyYear> rows; // year, value at the start, the year's amount
    float lastYear;
    float endValue;
};

class MoneyPlanCases : public ::testing::TestWithParam<PlanCase> { };

TEST_P(MoneyPlanCases, RowsPerYear)
{
    const PlanCase& c = GetParam();
    const MoneyPlan plan = workMoneyPlan(c.rule, c.principal, c.rate, c.years);
    ASSERT_EQ(plan.years.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_FLOAT_EQ(plan.years[i].year, c.rows[i].year) << "row " << i;
        EXPECT_NEAR(plan.years[i].startValue.value_or(NAN), *c.rows[i].startValue, 1e-4) << "row " << i;
        EXPECT_NEAR(plan.years[i].amount.value_or(NAN), *c.rows[i].amount, 1e-4) << "row " << i;
    }
    EXPECT_FLOAT_EQ(plan.lastYear, c.lastYear);
    EXPECT_NEAR(plan.endValue.value_or(NAN), c.endValue, 1e-4);
}

// Every year's amount is rounded to four decimals before it is added.
INSTANTIATE_TEST_SUITE_P(Table, MoneyPlanCases,
    ::testing::Values(PlanCase { "CompoundDefaults", CompoundInterestRule, 1000, 5.5f, 5,
                          { { 1, 1000, 55 }, { 2, 1055, 58.025f }, { 3, 1113.025f, 61.2164f },
                              { 4, 1174.2414f, 64.5833f }, { 5, 1238.8247f, 68.1354f } },
                          5, 1306.9601f },
        PlanCase { "AppreciationDefaults", AppreciationRule, 1000, 5.5f, 5,
            { { 1, 1000, 55 }, { 2, 1055, 58.025f }, { 3, 1113.025f, 61.2164f }, { 4, 1174.2414f, 64.5833f },
                { 5, 1238.8247f, 68.1354f } },
            5, 1306.9601f },
        PlanCase { "DepreciationDefaults", DepreciationRule, 1000, 5.5f, 3,
            { { 1, 1000, 55 }, { 2, 945, 51.975f }, { 3, 893.025f, 49.1164f } }, 3, 843.9086f },
        PlanCase { "NoYears", AppreciationRule, 1234.56789f, 5.5f, 0, {}, 0, 1234.56789f },
        PlanCase { "NoRate", DepreciationRule, 1000, 0, 2, { { 1, 1000, 0 }, { 2, 1000, 0 } }, 2, 1000 },
        PlanCase { "WholeLoss", DepreciationRule, 1000, 100, 2, { { 1, 1000, 1000 }, { 2, 0, 0 } }, 2, 0 },
        PlanCase { "MoreThanALoss", DepreciationRule, 1000, 150, 1, { { 1, 1000, 1500 } }, 1, -500 },
        // The principal is rounded to four decimals at the start of the first
        // year by compound interest, not by depreciation.
        PlanCase { "PrincipalRoundedToCurrency", CompoundInterestRule, 100.12345f, 0, 1, { { 1, 100.1234f, 0 } }, 1,
            100.1234f },
        PlanCase { "PrincipalKeptByDepreciation", DepreciationRule, 100.12345f, 0, 1, { { 1, 100.12345f, 0 } }, 1,
            100.12345f },
        // Compound interest counts while the year is at most the period; the
        // others round the period first, halves to even.
        PlanCase {
            "CompoundCountsWhole", CompoundInterestRule, 100, 10, 2.5f, { { 1, 100, 10 }, { 2, 110, 11 } }, 2, 121 },
        PlanCase { "AppreciationRoundsHalfToEven", AppreciationRule, 100, 10, 2.5f, { { 1, 100, 10 }, { 2, 110, 11 } },
            2, 121 },
        PlanCase { "DepreciationRoundsUp", DepreciationRule, 100, 10, 2.6f,
            { { 1, 100, 10 }, { 2, 90, 9 }, { 3, 81, 8.1f } }, 3, 72.9f },
        PlanCase { "CompoundEightYears", CompoundInterestRule, 100, 0, 8,
            { { 1, 100, 0 }, { 2, 100, 0 }, { 3, 100, 0 }, { 4, 100, 0 }, { 5, 100, 0 }, { 6, 100, 0 }, { 7, 100, 0 },
                { 8, 100, 0 } },
            8, 100 }),
    [](const auto& info) { return std::string(info.param.name); });

// Past the currency type (about 9.22E+14) a Single is a whole number that
// rounding to currency would leave as it is: the amount is taken as the Single
// holds it, so every row and the end value are worked. Only a step past a
// Single fails: its value, and every value worked from it after, is left
// empty, never a stale value or a 0 standing for it. (A Single holds
// 999999999999999 as 999999986991104.)
TEST(MoneyPlan, AStepPastTheCurrencyTypeIsWorkedAndOnlyOnePastASingleFails)
{
    const std::optional<float> none;
    const struct {
        const char* name;
        MoneyRule rule;
        float principal, rate, years;
        std::vector<MoneyYear> rows;
        std::optional<float> endValue;
    } cases[] = {
        { "FifteenNines", CompoundInterestRule, 999999999999999.0f, 5.5f, 3,
            { { 1, 999999986991104.0f, 55000000626688.0f }, { 2, 1054999996006400.0f, 58024999780352.0f },
                { 3, 1113025004175360.0f, 61216374390784.0f } },
            1174241374371840.0f },
        { "FifteenNinesAppreciating", AppreciationRule, 999999999999999.0f, 5.5f, 1,
            { { 1, 999999986991104.0f, 55000000626688.0f } }, 1054999996006400.0f },
        { "WellPastTheCurrencyType", CompoundInterestRule, 1e30f, 5.5f, 2,
            { { 1, 1e30f, 5.4999999883137346e+28f }, { 2, 1.05500001965297e+30f, 5.802500145870267e+28f } },
            1.1130250588906046e+30f },
        // The first year is inside the currency type; the value it leaves is past it.
        { "GrowsPast", CompoundInterestRule, 9e14f, 5.5f, 2,
            { { 1, 9e14f, 4.95e13f }, { 2, 949499962851328.0f, 52222498963456.0f } }, 1001722470203392.0f },
        { "AmountPast", AppreciationRule, 1e14f, 1000, 2,
            { { 1, 1e14f, 999999986991104.0f }, { 2, 1099999978979328.0f, 1.0999999655575552e+16f } },
            1.2099999835881472e+16f },
        { "DepreciationUnrounded", DepreciationRule, 999999999999999.0f, 10, 1, { { 1, 999999999999999.0f, 1e14f } },
            9e14f },
        { "LossPast", DepreciationRule, 1e12f, 1e4f, 2, { { 1, 1e12f, 1e14f }, { 2, -9.9e13f, -9900000549011456.0f } },
            9801000479096832.0f },
        // Past a Single: the value after the first year's amount cannot be held.
        { "PastASingle", CompoundInterestRule, 3e38f, 50, 2, { { 1, 3e38f, 1.5e38f }, { 2, none, none } }, none },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MoneyPlan plan = workMoneyPlan(c.rule, c.principal, c.rate, c.years);
        ASSERT_EQ(plan.years.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(plan.years[i].year, c.rows[i].year);
            for (const auto& [got, want] : { std::pair { plan.years[i].startValue, c.rows[i].startValue },
                     std::pair { plan.years[i].amount, c.rows[i].amount } }) {
                ASSERT_EQ(got.has_value(), want.has_value());
                if (want) {
                    EXPECT_FLOAT_EQ(*got, *want);
                }
            }
        }
        ASSERT_EQ(plan.endValue.has_value(), c.endValue.has_value());
        if (c.endValue) {
            EXPECT_FLOAT_EQ(*plan.endValue, *c.endValue);
        }
    }
}

TEST(MoneyPlan, PeriodBeyondASixteenBitCountGivesNoRows)
{
    for (const MoneyRule& rule : { CompoundInterestRule, AppreciationRule, DepreciationRule }) {
        const MoneyPlan plan = workMoneyPlan(rule, 1000, 5.5f, 1e30f);
        EXPECT_TRUE(plan.years.empty());
        EXPECT_EQ(plan.lastYear, 0);
        EXPECT_EQ(plan.endValue, 1000.0f);
    }
}

} // namespace

} // namespace TEST_FILE
