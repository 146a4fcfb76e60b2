// The figures of the statements as sums kept in single precision; none where
// a figure lies beyond the Single range.
#include "topics/business/AccountsArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Each case is one trading account. The cost of sales is opening + purchases − closing, and the
// gross profit is sales − cost: 6400 + 17000 − 5600 = 17800, then 22500 − 17800 = 4700. In the
// fourth case 3e38 + 3e38 passes the Single range, so the cost is unset and the gross profit with
// it. In the fifth case the cost of 3e38 stands, but −3e38 − 3e38 overflows, so only the gross
// profit is unset.
TEST(AccountsArithmeticTest, TradingFigures)
{
    const struct {
        float sales, opening, purchases, closing;
        Figure cost, gross;
    } cases[] = {
        { 22500, 6400, 17000, 5600, 17800.0f, 4700.0f },
        { 22500, 6400, 17000, 30000, -6600.0f, 29100.0f },
        { 0, 0, 0, 0, 0.0f, 0.0f },
        { 1, 3e38f, 3e38f, 0, std::nullopt, std::nullopt },
        { -3e38f, 0, 3e38f, 0, 3e38f, std::nullopt },
    };
    for (const auto& c : cases) {
        const TradingFigures f = tradingFigures(c.sales, c.opening, c.purchases, c.closing);
        EXPECT_EQ(f.costOfSales, c.cost) << c.closing;
        EXPECT_EQ(f.grossProfit, c.gross) << c.closing;
    }
}

TEST(AccountsArithmeticTest, ProfitLossAndAppropriationFigures)
{
    // The five expenses sum to 7100 + 1950 + 3750 + 2100 + 1300 = 16200, and the profit is 23100 −
    // 16200 = 6900. A gross profit of 4700 gives the loss of −11500 checked below.
    const ProfitLossFigures pl = profitLossFigures(23100, 7100, 1950, 3750, 2100, 1300);
    EXPECT_EQ(pl.totalExpenses, 16200.0f);
    EXPECT_EQ(pl.profitBeforeTax, 6900.0f);
    EXPECT_EQ(profitLossFigures(4700, 7100, 1950, 3750, 2100, 1300).profitBeforeTax, -11500.0f);

    // The profit after tax is before − tax, and the retained profit is after − dividends: 9100 −
    // 2015 = 7085, then 7085 − 4500 = 2585. In the last case −3e38 − 3e38 overflows, so the
    // after-tax figure is unset and the retained figure follows it.
    const struct {
        float before, tax, dividends;
        Figure after, retained;
    } cases[] = {
        { 9100, 2015, 4500, 7085.0f, 2585.0f },
        { 6900, 2015, 4500, 4885.0f, 385.0f },
        { -3e38f, 3e38f, 0, std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        const AppropriationFigures f = appropriationFigures(c.before, c.tax, c.dividends);
        EXPECT_EQ(f.profitAfterTax, c.after) << c.before;
        EXPECT_EQ(f.retainedProfit, c.retained) << c.before;
    }
}

TEST(AccountsArithmeticTest, BalanceSheetFigures)
{
    const struct {
        float liabilities, reserves;
        Figure netCurrent, employed, funds, total;
    } cases[] = {
        { -43000, 120000, 109000.0f, 431000.0f, 175000.0f, 431000.0f },
        { -43000, 100000, 109000.0f, 431000.0f, 155000.0f, 411000.0f },
        { 43000, 120000, 195000.0f, 517000.0f, 175000.0f, 431000.0f },
    };
    for (const auto& c : cases) {
        // Fixed assets are 197000 + 125000 = 322000. Net current assets add the signed liabilities
        // to 88000 + 64000, giving 109000 for −43000 and 195000 for +43000. Funds are 55000 +
        // reserves, and the total is 256000 + funds.
        const BalanceSheetFigures f
            = balanceSheetFigures(197000, 125000, 88000, 64000, c.liabilities, 256000, 55000, c.reserves);
        EXPECT_EQ(f.fixedAssets, 322000.0f);
        EXPECT_EQ(f.netCurrentAssets, c.netCurrent) << c.liabilities;
        EXPECT_EQ(f.assetsEmployed, c.employed) << c.liabilities;
        EXPECT_EQ(f.shareholdersFunds, c.funds) << c.reserves;
        EXPECT_EQ(f.totalCapitalEmployed, c.total) << c.reserves;
    }
    // The two 3e38 amounts overflow when summed, so the assets employed are unset.
    EXPECT_EQ(balanceSheetFigures(3e38f, 3e38f, 0, 0, 0, 0, 0, 0).assetsEmployed, std::nullopt);
}

} // namespace

} // namespace TEST_FILE
