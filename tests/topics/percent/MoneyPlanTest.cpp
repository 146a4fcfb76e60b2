// Money worked year by year, without a window: the rows each rule gives.
#include "topics/percent/MoneyPlan.h"

#include <gtest/gtest.h>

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
        EXPECT_NEAR(plan.years[i].startValue, c.rows[i].startValue, 1e-4) << "row " << i;
        EXPECT_NEAR(plan.years[i].amount, c.rows[i].amount, 1e-4) << "row " << i;
    }
    EXPECT_FLOAT_EQ(plan.lastYear, c.lastYear);
    EXPECT_NEAR(plan.endValue, c.endValue, 1e-4);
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

// An amount beyond the currency type cannot be rounded: that step fails and
// the value keeps what it had (0 before the first year), never an infinity.
TEST(MoneyPlan, PrincipalBeyondTheCurrencyTypeFailsItsRounding)
{
    const MoneyPlan plan = workMoneyPlan(CompoundInterestRule, 1e30f, 5.5f, 2);
    ASSERT_EQ(plan.years.size(), 2u);
    for (const MoneyYear& row : plan.years) {
        EXPECT_EQ(row.startValue, 0);
        EXPECT_EQ(row.amount, 0);
    }
    EXPECT_EQ(plan.endValue, 0);
}

TEST(MoneyPlan, AmountBeyondTheCurrencyTypeKeepsTheLastAmount)
{
    // 1e12 x 1e4 per cent is 1e14 a year, then 1e18: beyond the type.
    const MoneyPlan plan = workMoneyPlan(DepreciationRule, 1e12f, 1e4f, 2);
    ASSERT_EQ(plan.years.size(), 2u);
    EXPECT_FLOAT_EQ(plan.years[0].amount, 1e14f);
    EXPECT_FLOAT_EQ(plan.years[1].amount, 1e14f);
    EXPECT_TRUE(std::isfinite(plan.endValue));
}

TEST(MoneyPlan, PeriodBeyondASixteenBitCountGivesNoRows)
{
    for (const MoneyRule& rule : { CompoundInterestRule, AppreciationRule, DepreciationRule }) {
        const MoneyPlan plan = workMoneyPlan(rule, 1000, 5.5f, 1e30f);
        EXPECT_TRUE(plan.years.empty());
        EXPECT_EQ(plan.lastYear, 0);
        EXPECT_EQ(plan.endValue, 1000);
    }
}

} // namespace

} // namespace TEST_FILE
