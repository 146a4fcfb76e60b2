/*
 * Works out the statement figures as chained sums: each sum is added in double precision, then
 * narrowed once to a Single, and an empty Figure flows on into every later sum that uses it.
 */
#include "topics/business/AccountsArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

#include <initializer_list>

namespace {

// The terms added in order, then kept as a Single; none when a term is none
// or the sum lies beyond the Single range.
Figure accountsSum(std::initializer_list<Figure> terms)
{
    double sum = 0;
    for (const Figure& term : terms) {
        // An empty term empties the whole sum, so one overflow blanks every figure built on it.
        if (!term)
            return std::nullopt;
        sum += double(*term);
    }
    Figure result;
    // Should toSingle raise its error for an out-of-range sum, vb::skip discards it and result
    // stays empty.
    vb::skip([&] { result = toSingle(sum); });
    return result;
}

Figure accountsNegated(Figure value)
{
    return value ? Figure(-*value) : std::nullopt;
}

} // namespace

TradingFigures tradingFigures(float salesTurnover, float openingStock, float purchases, float closingStock)
{
    TradingFigures f;
    // With the start values, 6400 + 17000 - 5600 = 17800, and gross profit is 22500 - 17800 =
    // 4700.
    f.costOfSales = accountsSum({ openingStock, purchases, -closingStock });
    f.grossProfit = accountsSum({ salesTurnover, accountsNegated(f.costOfSales) });
    return f;
}

ProfitLossFigures profitLossFigures(
    float grossProfit, float wages, float storageDistribution, float rentRates, float advertising, float depreciation)
{
    ProfitLossFigures f;
    f.totalExpenses = accountsSum({ wages, storageDistribution, advertising, rentRates, depreciation });
    f.profitBeforeTax = accountsSum({ grossProfit, accountsNegated(f.totalExpenses) });
    return f;
}

AppropriationFigures appropriationFigures(float profitBeforeTax, float tax, float dividends)
{
    AppropriationFigures f;
    f.profitAfterTax = accountsSum({ profitBeforeTax, -tax });
    // With the start values, 9100 - 2015 = 7085 after tax, then 7085 - 4500 = 2585 retained.
    f.retainedProfit = accountsSum({ f.profitAfterTax, -dividends });
    return f;
}

BalanceSheetFigures balanceSheetFigures(float property, float machinery, float stock, float debtors, float liabilities,
    float loanCapital, float shareCapital, float reserves)
{
    BalanceSheetFigures f;
    f.fixedAssets = accountsSum({ property, machinery });
    f.netCurrentAssets = accountsSum({ stock, debtors, liabilities });
    f.assetsEmployed = accountsSum({ f.fixedAssets, f.netCurrentAssets });
    f.shareholdersFunds = accountsSum({ shareCapital, reserves });
    f.totalCapitalEmployed = accountsSum({ f.shareholdersFunds, loanCapital });
    return f;
}
