/*
 * Sets up the Financial Accounts window: its template settings, the 21 starting amounts and the
 * four sub-topic rows. Each amount prompt is bound to one member field, and each row's drawing
 * reads those same fields through the captured window, so what the student types is what the next
 * redraw shows.
 */
#include "topics/business/Accounts.h"

#include "frame/TopicRows.h"
#include "topics/business/AccountsTheory.h"
#include "topics/business/FinancialStatements.h"

Accounts::Accounts()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("FINANCIAL ACCOUNTS"),
        .scale = 1.0f,
        .clearsCalcbox = true,
        .resetsOffsetInProc1 = true,
        .promptPlaces = PromptPlaces::row(100, 1920, 1920) })
{
    // The rows capture this and references to the member amounts, which are already initialised
    // when the constructor body runs.
    setSubTopics(rows());
}

void Accounts::loadStartValues()
{
    // Runs at every load, so entries made on an earlier visit are overwritten.
    SalesTurnover = 22500;
    OpeningStock = 6400;
    Purchases = 17000;
    ClosingStock = 5600;
    GrossProfit = 23100;
    Wages = 7100;
    StorageDistribution = 1950;
    RentRates = 3750;
    Advertising = 2100;
    Depreciation = 1300;
    ProfitBeforeTax = 9100;
    Tax = 2015;
    Dividends = 4500;
    Property = 197000;
    Machinery = 125000;
    Stock = 88000;
    Debtors = 64000;
    // Stored negative so the balance sheet can simply add it: 88000 + 64000 - 43000 gives net
    // current assets of 109000.
    Liabilities = -43000;
    LoanCapital = 256000;
    ShareCapital = 55000;
    Reserves = 120000;
}

std::vector<SubTopicSpec> Accounts::rows()
{
    // Every amount is any decimal number, kept as typed (no range or sign check).
    const auto amount
        = [](const char* caption, float& field) { return prompt(caption, InputKinds::Decimal, field, std::nullopt); };
    return {
        {
            .heading = QStringLiteral("Trading Account."),
            .prompts = { amount("Sales Turnover", SalesTurnover), amount("Opening Stock", OpeningStock),
                amount("Purchases", Purchases), amount("Closing Stock", ClosingStock) },
            .draw = [this] { ShowTradingAccount(*this); },
            .theory = accountsTheory(0),
        },
        {
            .heading = QStringLiteral("Profit and Loss Account."),
            .prompts = { amount("Gross Profit", GrossProfit), amount("Wages", Wages),
                amount("Store/Dist.", StorageDistribution), amount("Rent/Rates", RentRates),
                amount("Advertising", Advertising), amount("Depreciation", Depreciation) },
            .promptPlaces = PromptPlaces::row(100, 1640, 1640),
            .draw = [this] { ShowProfitLossAccount(*this); },
            .theory = accountsTheory(1),
        },
        {
            .heading = QStringLiteral("Appropriation Account."),
            .prompts
            = { amount("Profit before Tax", ProfitBeforeTax), amount("Tax", Tax), amount("Dividends", Dividends) },
            .draw = [this] { ShowAppropriationAccount(*this); },
            .theory = accountsTheory(2),
        },
        {
            .heading = QStringLiteral("Balance Sheet."),
            .prompts = { amount("Property", Property), amount("Machinery", Machinery), amount("Stock", Stock),
                amount("Debtors", Debtors), amount("Liabilities", Liabilities), amount("Loan Cap.", LoanCapital),
                amount("Share Cap.", ShareCapital), amount("Reserves", Reserves) },
            .promptPlaces = PromptPlaces::row(100, 1290, 1290),
            .draw = [this] { ShowBalanceSheet(*this); },
            .theory = accountsTheory(3),
        },
    };
}
