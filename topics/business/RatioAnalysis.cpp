/*
 * Builds the Ratio Analysis window from three parts: its template settings, the defaults put into
 * its 23 float fields at load, and a list of thirteen sub-topic rows. Each row binds its prompts
 * to the window's own fields, so a typed value goes into the same field that DrawRatio later
 * reads. Each row also carries a draw callback and the notes for its index. The index given to
 * each row must agree with DrawRatio's switch and its table of single ratios, because that number
 * alone decides which drawing appears.
 */
#include "topics/business/RatioAnalysis.h"

#include "frame/TopicRows.h"
#include "topics/business/RatioDrawings.h"
#include "topics/business/RatioTheory.h"

RatioAnalysis::RatioAnalysis()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("RATIO ANALYSIS"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = true,
        .resetsOffsetInProc1 = true,
        .promptPlaces = PromptPlaces::row(120, 2040, 2050) })
{
    // The rows are built once, during construction; their draw callbacks capture this, which ties
    // them to this window object.
    setSubTopics(rows());
}

// With these defaults every sub-topic opens on worked figures. For example, the gross profit
// margin is 5725 / 23250 × 100 ≈ 24.62%, the current ratio is 30000 / 10000 = 3, and the acid test
// is (30000 − 9500) / 10000 = 2.05.
void RatioAnalysis::loadStartValues()
{
    // Cost 47.5 plus profit 10 gives a selling price of 57.5, a mark-up of 10 / 47.5 × 100 ≈
    // 21.05% and a margin of 10 / 57.5 × 100 ≈ 17.39%.
    CostPrice = 47.5f;
    Profit = 10;
    GrossProfit = 5725;
    Sales = 23250;
    NetProfit = 8750;
    OperatingProfit = 4250;
    CapitalEmployed = 16000;
    CostOfGoodsSold = 25000;
    OpeningStock = 5000;
    ClosingStock = 9500;
    Debtors = 4485;
    AssetsEmployed = 147600;
    CurrentAssets = 30000;
    CurrentLiabilities = 10000;
    BankLoans = 5265;
    Debentures = 1500;
    Loans = 1000;
    ShareCapital = 2500;
    Reserves = 3250;
    NetProfitAfterTax = 2250;
    // 2250 after tax spread over 250 shares is 2250 × 100 / 250 = 900 pence a share, so a market
    // price of 480 pence gives a PE of 480 / 900 ≈ 0.53.
    OrdinaryShares = 250;
    MarketPrice = 480;
    ShareDividend = 50;
}

std::vector<SubTopicSpec> RatioAnalysis::rows()
{
    // Any number is taken as typed: no range or sign check. Figures shared by
    // several ratios keep what the student typed under any of them.
    const auto figure = [](const char* caption, float& field, const char* kind = InputKinds::Decimal) {
        // The kind argument defaults to a plain decimal entry; only the shareholder rows pass a
        // positive kind.
        return prompt(caption, kind, field, std::nullopt);
    };
    // The ratios draw at scale 1.0; the window leaves 1.28 after them.
    const auto ratioRow = [this](int subTopic, const char* heading, std::vector<PromptSpec> prompts) {
        // The same subTopic number selects both the drawing and the notes, so the two cannot drift
        // apart within one row.
        return SubTopicSpec { .heading = QString::fromUtf8(heading),
            .prompts = std::move(prompts),
            .scale = 1.0f,
            .draw = [this, subTopic] { DrawRatio(*this, subTopic); },
            .theory = ratioAnalysisTheory(subTopic) };
    };
    // Vector order is sub-topic order. Several rows prompt for the same field: Sales appears under
    // sub-topics 1, 2, 5 and 6, CurrentAssets under 7 and 8, and ClosingStock under 4 and 8.
    // MarketPrice is entered as a positive decimal under 11 but as a plain decimal under 12.
    return {
        ratioRow(0, "Mark-up and Margin.", { figure("Cost Price", CostPrice), figure("Profit", Profit) }),
        ratioRow(1, "Profitability Ratio - Gross Profit Margin",
            { figure("Gross Profit", GrossProfit), figure("Sales", Sales) }),
        ratioRow(2, "Profitability Ratio - Net Profit Margin",
            { figure("Net Profit", NetProfit), figure("Sales Turnover", Sales) }),
        ratioRow(3, "Profitability Ratio - ROCE Return on Capital Employed",
            { figure("Operating. Profit", OperatingProfit), figure("Capital Employed", CapitalEmployed) }),
        ratioRow(4, "Activity Ratio - Rate of Stock Turnover",
            { figure("Cost of Goods Sold", CostOfGoodsSold), figure("Opening Stock", OpeningStock),
                figure("Closing Stock", ClosingStock) }),
        ratioRow(5, "Activity Ratio - Debtors Collection Period (turnover)",
            { figure("Debtors", Debtors), figure("Sales Turnover", Sales) }),
        ratioRow(6, "Activity Ratio - Asset Turnover",
            { figure("Sales Turnover", Sales), figure("Assets Employed", AssetsEmployed) }),
        ratioRow(7, "Liquidity Ratio - Current Ratio",
            { figure("Current Assets", CurrentAssets), figure("Current Liabilities", CurrentLiabilities) }),
        ratioRow(8, "Liquidity Ratio - The Acid Test",
            { figure("Current Assets", CurrentAssets), figure("Closing Stock", ClosingStock),
                figure("Current Liabilities", CurrentLiabilities) }),
        ratioRow(9, "Gearing",
            { figure("Bank Loans", BankLoans), figure("Debentures", Debentures), figure("Loans", Loans),
                figure("Share Capital", ShareCapital), figure("Reserves", Reserves) }),
        ratioRow(10, "Shareholder Ratio - Earnings per Share EPS",
            { figure("Net Profit After Tax", NetProfitAfterTax, InputKinds::PositiveDecimal),
                figure("No. Ordinary Shares", OrdinaryShares, InputKinds::PositiveInteger) }),
        ratioRow(11, "Shareholder Ratio - Price Earnings Ratio PE",
            { figure("Net Profit After Tax", NetProfitAfterTax, InputKinds::PositiveDecimal),
                figure("No. Ordinary Shares", OrdinaryShares, InputKinds::PositiveInteger),
                figure("Market Price (pence)", MarketPrice, InputKinds::PositiveDecimal) }),
        ratioRow(12, "Shareholder Ratio - Dividend Yield",
            { figure("Share Dividend(pence)", ShareDividend), figure("Market Price(pence)", MarketPrice) }),
    };
}
