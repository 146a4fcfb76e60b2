// The worked money calculations, away from any window: the defaults of each
// sub-topic, the edge values the notes mention, and the income tax that taxes
// the taxable income once, a band at the lower rate and the rest above it.
#include "topics/business/PersonalFinanceArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Figures within 4 ulp; none must stay none.
void expectFigure(const MoneyFigure& actual, const MoneyFigure& wanted, const char* what)
{
    // ASSERT stops the case when one side has a figure and the other none, so the comparison below
    // is reached only when both have one.
    ASSERT_EQ(actual.has_value(), wanted.has_value()) << what;
    if (wanted) {
        EXPECT_FLOAT_EQ(*actual, *wanted) << what;
    }
}

// None marks a figure that must come out empty because its arithmetic went beyond the float range.
const MoneyFigure None = std::nullopt;

TEST(PersonalFinanceArithmeticTest, HoursAndYearsEnterAsPrinted)
{
    const struct {
        float value;
        float printed;
    } cases[] = { { 7, 7 }, { 7.333f, 7.33f }, { 2.499f, 2.5f }, { 37.5f, 37.5f } };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(asPrinted(c.value), c.printed) << c.value;
}

TEST(PersonalFinanceArithmeticTest, Wages)
{
    // At the defaults, gross monthly pay is 17500 / 12 = 1458.3334 and net is that less 230.67;
    // weekly pay is 37.5 × 5.9 = 221.25, 7 × 5.9 × 1.5 = 61.95 and 5 × 5.9 × 2 = 59, for 342.2 in
    // all.
    const WagesValues defaults { 17500, 230.67f, 37.5f, 5.9f, 7, 1.5f, 5, 2 };
    const struct {
        const char* what;
        WagesValues values;
        MoneyFigure gross, net, normal, standard, higher, total;
    } cases[] = {
        { "defaults", defaults, 1458.3334f, 1227.6633f, 221.25f, 61.95f, 59.0f, 342.2f },
        { "no standard overtime", { 17500, 230.67f, 37.5f, 5.9f, 0, 1.5f, 5, 2 }, 1458.3334f, 1227.6633f, 221.25f, 0.0f,
            59.0f, 280.25f },
        { "hours as printed", { 17500, 0, 37.5f, 5.9f, 7.333f, 1.5f, 5, 2 }, 1458.3334f, 1458.3334f, 221.25f, 64.8705f,
            59.0f, 345.1205f },
        { "hourly rate 0", { 17500, 230.67f, 37.5f, 0, 7, 1.5f, 5, 2 }, 1458.3334f, 1227.6633f, 0.0f, 0.0f, 0.0f,
            0.0f },
        { "rate beyond a Single", { 17500, 230.67f, 10, 3e38f, 7, 1.5f, 0, 2 }, 1458.3334f, 1227.6633f, None, None,
            0.0f, None },
    };
    for (const auto& c : cases) {
        const WagesFigures f = wagesFigures(c.values);
        expectFigure(f.grossMonthly, c.gross, c.what);
        expectFigure(f.netMonthly, c.net, c.what);
        expectFigure(f.normalWeekly, c.normal, c.what);
        expectFigure(f.standardOvertime, c.standard, c.what);
        expectFigure(f.higherOvertime, c.higher, c.what);
        expectFigure(f.totalWeekly, c.total, c.what);
    }
}

TEST(PersonalFinanceArithmeticTest, VatHirePurchaseInterestAndCurrency)
{
    const struct {
        float cost, rate;
        MoneyFigure vat, total;
    } vat[] = { { 125.3f, 17.5f, 21.9275f, 147.2275f }, { 125.3f, 100, 125.3f, 250.6f }, { 0, 17.5f, 0.0f, 0.0f } };
    for (const auto& c : vat) {
        const VatFigures f = vatFigures(c.cost, c.rate);
        expectFigure(f.vat, c.vat, "vat");
        expectFigure(f.total, c.total, "vat total");
    }

    const struct {
        float cash, percent, repayment, months;
        MoneyFigure deposit, repayments, credit, saving;
    } hire[] = {
        { 1475, 12.5f, 86.33f, 24, 184.375f, 2071.92f, 2256.295f, 781.295f },
        // Credit cheaper than cash: the saving is negative.
        { 1475, 0, 10, 24, 0.0f, 240.0f, 240.0f, -1235.0f },
        { 1475, 12.5f, 3e38f, 24, 184.375f, None, None, None },
    };
    for (const auto& c : hire) {
        const HirePurchaseFigures f = hirePurchaseFigures(c.cash, c.percent, c.repayment, c.months);
        expectFigure(f.deposit, c.deposit, "deposit");
        expectFigure(f.repayments, c.repayments, "repayments");
        expectFigure(f.creditPrice, c.credit, "credit price");
        expectFigure(f.saving, c.saving, "saving");
    }

    const struct {
        float principal, rate, years;
        MoneyFigure interest, end;
    } interest[] = {
        { 15000, 4.5f, 8, 5400.0f, 20400.0f },
        { 15000, 4.5f, 2.499f, 1687.5f, 16687.5f }, // the years as printed: 2.50
        { 15000, 0, 8, 0.0f, 15000.0f },
    };
    for (const auto& c : interest) {
        const InterestFigures f = simpleInterestFigures(c.principal, c.rate, c.years);
        expectFigure(f.interest, c.interest, "interest");
        expectFigure(f.endValue, c.end, "end value");
    }

    expectFigure(dollarsFor(250, 1.6f), 400.0f, "dollars");
    expectFigure(dollarsFor(250, 150), 37500.0f, "dollars at 150");
    expectFigure(dollarsFor(3e38f, 2), None, "dollars beyond a Single");
}

TEST(PersonalFinanceArithmeticTest, IncomeTaxTaxesTheTaxableIncomeOnce)
{
    const struct {
        const char* what;
        IncomeTaxValues values;
        MoneyFigure annual, taxable, lowerPart, higherPart, lowerTax, higherTax, payable;
    } cases[] = {
        { "defaults", { 1200, 4768, 23, 9200, 40 }, 14400.0f, 9632.0f, 9200.0f, 432.0f, 2116.0f, 172.8f, 2288.8f },
        { "below the band", { 1000, 4768, 23, 9200, 40 }, 12000.0f, 7232.0f, 7232.0f, 0.0f, 1663.36f, 0.0f, 1663.36f },
        { "just above the allowance", { 800, 4768, 23, 9200, 40 }, 9600.0f, 4832.0f, 4832.0f, 0.0f, 1111.36f, 0.0f,
            1111.36f },
        { "below the allowance", { 300, 4768, 23, 9200, 40 }, 3600.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f },
        { "no band", { 1200, 4768, 23, 0, 40 }, 14400.0f, 9632.0f, 0.0f, 9632.0f, 0.0f, 3852.8f, 3852.8f },
        { "band below 0", { 1200, 4768, 23, -100, 40 }, 14400.0f, 9632.0f, 0.0f, 9632.0f, 0.0f, 3852.8f, 3852.8f },
        { "income beyond a Single", { 3e38f, 4768, 23, 9200, 40 }, None, None, None, None, None, None, None },
    };
    for (const auto& c : cases) {
        const IncomeTaxFigures f = incomeTaxFigures(c.values);
        expectFigure(f.annualIncome, c.annual, c.what);
        expectFigure(f.taxableIncome, c.taxable, c.what);
        expectFigure(f.lowerPart, c.lowerPart, c.what);
        expectFigure(f.higherPart, c.higherPart, c.what);
        expectFigure(f.lowerTax, c.lowerTax, c.what);
        expectFigure(f.higherTax, c.higherTax, c.what);
        expectFigure(f.taxPayable, c.payable, c.what);
    }
}

} // namespace

} // namespace TEST_FILE
