#pragma once
// The figures the four financial statements work out from the amounts. Each
// is a sum taken in the statements' order and kept in single precision; a
// figure beyond the Single range (or one built on such a figure) is none, and
// the statement that would print it is left out.

#include <optional>

using Figure = std::optional<float>;

struct TradingFigures {
    Figure costOfSales; // opening stock + purchases - closing stock
    Figure grossProfit; // sales turnover - cost of sales
};
TradingFigures tradingFigures(float salesTurnover, float openingStock, float purchases, float closingStock);

struct ProfitLossFigures {
    Figure totalExpenses; // wages + storage + advertising + rent + depreciation
    Figure profitBeforeTax; // gross profit - total expenses
};
ProfitLossFigures profitLossFigures(
    float grossProfit, float wages, float storageDistribution, float rentRates, float advertising, float depreciation);

struct AppropriationFigures {
    Figure profitAfterTax; // profit before tax - tax
    Figure retainedProfit; // profit after tax - dividends
};
AppropriationFigures appropriationFigures(float profitBeforeTax, float tax, float dividends);

struct BalanceSheetFigures {
    Figure fixedAssets; // property + machinery
    Figure netCurrentAssets; // stock + debtors + liabilities (held negative)
    Figure assetsEmployed; // fixed assets + net current assets
    Figure shareholdersFunds; // share capital + reserves
    Figure totalCapitalEmployed; // shareholders' funds + loan capital
};
BalanceSheetFigures balanceSheetFigures(float property, float machinery, float stock, float debtors, float liabilities,
    float loanCapital, float shareCapital, float reserves);
