/*
 * Draws the four financial statements of the accounts window. Each one works out its figures from
 * the window's amounts and lays them out as StatementRow entries. It derives the amount columns
 * from those rows, then begins the statement, prints the rows and the free texts, and ends it;
 * beginStatement and endStatement bracket all printing. The trading account and the profit and
 * loss account write their result back into the window, where the next statement reads it. A
 * working line that names a figure which could not be worked out is left out.
 */
#include "topics/business/FinancialStatements.h"

#include "common/CheckedTexts.h"
#include "common/PlacedTexts.h"
#include "topics/business/Accounts.h"
#include "topics/business/StatementFrame.h"

namespace {

// The amount texts a working line names; a figure that failed leaves its name
// unset, and the line naming it is left out.
ValueTexts statementAmountTexts(std::initializer_list<std::pair<const char*, Figure>> figures)
{
    // The names set here are the ones in braces in the working-line texts of the callers, so a
    // name changed on one side must be changed on the other.
    ValueTexts texts;
    for (const auto& [name, figure] : figures)
        texts.set(name, checked::textOf([&] { return statementAmount(figure); }));
    return texts;
}

} // namespace

void ShowTradingAccount(Accounts& window)
{
    const TradingFigures f
        = tradingFigures(window.SalesTurnover, window.OpeningStock, window.Purchases, window.ClosingStock);
    // Only a gross profit that was worked out is stored. When it fails, GrossProfit keeps its
    // earlier value, and the profit and loss account then reads that value.
    if (f.grossProfit)
        window.GrossProfit = *f.grossProfit;
    // An entry's first amount is a single item and its second a total that ends a group, so the
    // closing stock row carries both the stock and the cost of sales it completes; rows holding
    // only a height carry no text.
    const StatementRow rows[] = {
        { 80, "Sales turnover", 12, {}, window.SalesTurnover },
        { 110 },
        { 125, "Less cost of goods sold (cost of sales)", 9 },
        { 145, "Opening stock", 9, window.OpeningStock },
        { 165, "+ Purchases", 9, window.Purchases },
        { 185, "- Closing stock", 9, window.ClosingStock, f.costOfSales },
        { 215 },
        { 235, "Gross Profit", 0, {}, f.grossProfit },
    };
    // The columns are worked out from these rows, and the same columns go to beginStatement and to
    // printStatementRows.
    const StatementColumns columns = statementColumns(rows);
    beginStatement(window, "Trading account of 'My Business' for the period ending ", 2, true, columns);
    printStatementRows(rows, columns);
    printPlacedTexts(
        {
            { .x = 350, .y = 265, .text = "Gross Profit carried forward to the Profit and Loss account.", .size = 7 },
            { .x = 125,
                .y = 340,
                .text = "Cost of sales (cost of goods sold) = {open} + {bought} - {close} = {cost}",
                .colour = 9,
                .bold = true,
                .brokenStep = 15 },
            { .x = 50,
                .y = 375,
                .text = "Note: it is more usual to show the Trading Account combined with the Profit and Loss account.",
                .colour = 6 },
        },
        statementAmountTexts({ { "open", window.OpeningStock }, { "bought", window.Purchases },
            { "close", window.ClosingStock }, { "cost", f.costOfSales } }));
    endStatement(window);
}

void ShowProfitLossAccount(Accounts& window)
{
    const ProfitLossFigures f = profitLossFigures(window.GrossProfit, window.Wages, window.StorageDistribution,
        window.RentRates, window.Advertising, window.Depreciation);
    // As in the trading account, an unset profit before tax leaves the window's ProfitBeforeTax as
    // it was, and the appropriation account reads that stored value.
    if (f.profitBeforeTax)
        window.ProfitBeforeTax = *f.profitBeforeTax;
    const StatementRow rows[] = {
        { 80, "Gross Profit (from trading account)", 0, {}, window.GrossProfit },
        { 110 },
        { 125, "Less expenses", 12 },
        { 145, "Wages and salaries", 12, window.Wages },
        { 165, "Storage and Distribution", 12, window.StorageDistribution },
        { 185, "Rent and Rates", 12, window.RentRates },
        { 205, "Advertising", 12, window.Advertising },
        { 225, "Depreciation", 12, window.Depreciation, f.totalExpenses },
        { 255 },
        { 270, "Profit before tax (net profit)", 0, {}, f.profitBeforeTax },
    };
    const StatementColumns columns = statementColumns(rows);
    beginStatement(window, "Profit and Loss account of 'My Business' for the period ending ", 9, true, columns);
    printStatementRows(rows, columns);
    printPlacedTexts(
        {
            { .x = 320,
                .y = 290,
                .text = "Profit before tax is carried forward to the Appropriation Account.",
                .size = 7 },
            { .x = 125,
                .y = 340,
                .text = "Total expenses = {wages} + {storage} + {rent} + {advertising} + {depreciation} = {total}",
                .colour = 12,
                .bold = true,
                .brokenStep = 15 },
            { .x = 220,
                .y = 375,
                .text = "Note: Gross Profit comes from the previous Trading Account topic.",
                .bold = true },
        },
        statementAmountTexts({ { "wages", window.Wages }, { "storage", window.StorageDistribution },
            { "rent", window.RentRates }, { "advertising", window.Advertising },
            { "depreciation", window.Depreciation }, { "total", f.totalExpenses } }));
    endStatement(window);
}

void ShowAppropriationAccount(Accounts& window)
{
    // Nothing here is written back to the window, and no other statement in this file reads these
    // figures.
    const AppropriationFigures f = appropriationFigures(window.ProfitBeforeTax, window.Tax, window.Dividends);
    const StatementRow rows[] = {
        { 80, "Profit before Tax (from Profit and Loss account)", 0, {}, window.ProfitBeforeTax },
        { 110 },
        { 125, "Taxation", 9, {}, window.Tax },
        { 155 },
        { 170, "Profit after Tax", 1, {}, f.profitAfterTax },
        { 200 },
        { 215, "Dividends", 2, {}, window.Dividends },
        { 245 },
        { 260, "Retained Profit", 12, {}, f.retainedProfit },
    };
    const StatementColumns columns = statementColumns(rows);
    beginStatement(window, "Appropriation account of 'My Business' for the period ending ", 3, false, columns);
    printStatementRows(rows, columns);
    printPlacedTexts({ { .x = 150,
        .y = 375,
        .text = "Note: Profit before Tax comes from the previous Profit and Loss Account topic.",
        .bold = true } });
    endStatement(window);
}

void ShowBalanceSheet(Accounts& window)
{
    const BalanceSheetFigures f = balanceSheetFigures(window.Property, window.Machinery, window.Stock, window.Debtors,
        window.Liabilities, window.LoanCapital, window.ShareCapital, window.Reserves);
    // The balance sheet's figures come only from its own eight amounts, none from the other
    // statements; loan capital fills both amount slots, standing as its own total.
    const StatementRow rows[] = {
        { 70, "Property (Land and Buildings)", 12, window.Property },
        { 100, "Machinery, Vehicles and Equipment", 12, window.Machinery, f.fixedAssets },
        { 130, "Stock", 12, window.Stock },
        { 160, "Debtors and Cash", 12, window.Debtors },
        { 190, "Current Liabilities", 12, window.Liabilities },
        { 220, "Net Current Asetts   (Working Capital)", 12, {}, f.netCurrentAssets },
        { 250, "Assets Employed", 12, {}, f.assetsEmployed },
        { 280, "Loan Capital", 9, window.LoanCapital, window.LoanCapital },
        { 310, "Share Capital", 9, window.ShareCapital },
        { 340, "Reserves", 9, window.Reserves, f.shareholdersFunds },
        { 370, "Total Capital Employed", 9, {}, f.totalCapitalEmployed },
    };
    const StatementColumns columns = statementColumns(rows);
    beginStatement(window, "Balance Sheet of 'My Business' for the period ending ", 2, true, columns);
    // Ten rows holding only a height, at 90, 120 and on to 360, each 20 below an item row from 70
    // to 340; they print first, with no columns, before the headings and the amount rows.
    StatementRow rules[10];
    for (int k = 0; k < 10; ++k)
        rules[k].y = int16_t(90 + 30 * k);
    printStatementRows(rules);
    printPlacedTexts({
        { .x = 10, .y = 70, .text = "Fixed Assets", .colour = 12, .size = 7, .bold = true, .underline = true },
        // Each heading's second line a little lower than first placed, clear of the first's underline.
        { .x = 10, .y = 83, .text = "Long-term", .colour = 12, .size = 7, .bold = true, .underline = true },
        { .x = 10, .y = 130, .text = "Current Assets", .colour = 12, .size = 7, .bold = true, .underline = true },
        { .x = 10, .y = 143, .text = "Short-term", .colour = 12, .size = 7, .bold = true, .underline = true },
        { .x = 10, .y = 280, .text = "Sources of", .colour = 9, .size = 7, .bold = true, .underline = true },
        { .x = 10, .y = 295, .text = "Finance", .colour = 9, .size = 7, .bold = true, .underline = true },
    });
    printStatementRows(rows, columns);
    endStatement(window);
}
