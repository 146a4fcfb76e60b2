/*
 * Supplies the notes for each sub-topic of the ratio analysis chapter as a fixed array of four
 * texts, read by position. Sub-topics 0 to 12 each have a case, in this order: mark-up and margin,
 * gross profit margin, net profit margin, return on capital employed, stock turnover, debtor days,
 * asset turnover, current ratio, acid test, gearing, earnings per share, price earnings ratio and
 * dividend yield. A slot that a topic does not need holds an empty QString. Every caller therefore
 * always gets four entries and must skip the empty ones itself.
 */
#include "topics/business/RatioTheory.h"

// The array is returned by value. Each case builds it from four initialisers. A fifth would not
// compile, and fewer would leave the rest empty, exactly as the explicit QString() entries do.
std::array<QString, 4> ratioAnalysisTheory(int subTopic)
{
    switch (subTopic) {
    // Mark-up and margin. The first two notes set the bases apart: mark-up is on the cost price
    // and margin is on the selling price. The fourth note compares the two when a business is
    // sold. All four slots are filled.
    case 0:
        return {
            QStringLiteral("The selling price of a product is the cost to produce it plus an amount for profit."),
            QStringLiteral("The profit may be shown as a mark-up, based on the cost price, or as a profit margin, "
                           "based on the selling price."),
            QStringLiteral("Both can be expressed as a fraction or as a percentage; the percentage is more common."),
            QStringLiteral("Mark-ups and margins compare the value of the product to the business. When a business "
                           "is sold, the one giving the larger percentage is the one preferred."),
        };
    // Gross profit margin. It is read as the gross profit per £100 of sales. The third note warns
    // that the margin must be worked out again for new sales figures rather than scaled up. All
    // four slots are filled.
    case 1:
        return {
            QStringLiteral("The gross profit margin is the ratio between the profit before overheads and the level "
                           "of sales, normally given as a percentage."),
            QStringLiteral("The percentage is the gross profit made for every £100 of sales."),
            QStringLiteral("It tests the profitability of the sales. Higher sales need not raise the profit by the "
                           "same amount, so the margin must be worked out again rather than scaled up."),
            QStringLiteral("The higher the margin the better. It improves when the selling price rises at the same "
                           "cost of sales, or when the cost of sales falls at the same sales revenue."),
        };
    // Net profit margin, measured after overheads. The last note relates it to the gross margin of
    // case 1: a widening gap between the two points to rising expenses.
    case 2:
        return {
            QStringLiteral("Net profit is the profit before interest and tax: the gross profit less the expenses. The "
                           "net profit margin is the ratio between the profit after overheads and the level of sales, "
                           "normally given as a percentage."),
            QStringLiteral("Net profit should be as high as possible: by raising the sales revenue at the same "
                           "expenses, or by reducing the expenses at the same revenue."),
            QStringLiteral("The percentage is the net profit made for every £100 of sales turnover after all costs: "
                           "the cost of sales, administration, selling and distribution, and all others."),
            QStringLiteral("The gross and net margins can be compared: a growing difference points to rising "
                           "expenses. A ratio on its own means little; it means more against previous figures or "
                           "together with other ratios."),
        };
    // Return on capital employed. The third note takes the capital employed as total assets less
    // current liabilities. The fourth slot is empty.
    case 3:
        return {
            QStringLiteral("The return on capital employed is the most important profitability ratio. It shows how "
                           "efficiently profit is made from the capital invested. Few would invest for the long term "
                           "where the bank pays better."),
            QStringLiteral("Higher returns may come with greater risk, against the lower but guaranteed interest of a "
                           "bank."),
            QStringLiteral("The capital employed is the total assets less the current liabilities, as on the balance "
                           "sheet."),
            QString(),
        };
    // Stock turnover. The last note tells the user to enter an equal opening and closing stock to
    // input an average stock figure directly. For example, opening and closing stock of 500 each
    // leave 500 as the average.
    case 4:
        return {
            QStringLiteral("The rate of stock turnover is the number of times the stock is turned over in a year."),
            QStringLiteral("The higher the better: capital is not tied up in stock, and the profit on the stock comes "
                           "sooner, which makes the business more competitive."),
            QStringLiteral("It varies by trade: a greengrocer turns the stock over daily, a computer shop quarterly, "
                           "and a furniture shop over a longer time."),
            QStringLiteral("To input an average stock figure directly make the opening and closing stock the same."),
        };
    // Debtors. The third note gives the figure in days, low for cash retailers and higher between
    // businesses. All four slots are filled.
    case 5:
        return {
            QStringLiteral("Debtors are customers who owe the business money, including those invoiced with, say, a "
                           "30 day payment period."),
            QStringLiteral("Controlling debt matters: a debt is an asset, but it is not cash for paying the creditors, "
                           "and many businesses fail because their customers pay late."),
            QStringLiteral("The figure measures in days how long customers take on average to pay. It is low for cash "
                           "retailers and higher between businesses, because of invoicing and credit terms."),
            QStringLiteral("Credit control is part of the cash flow, and often a department of its own. Interest may "
                           "be added to overdue payments; otherwise the business itself pays the bank interest to "
                           "meet its own bills."),
        };
    // Asset turnover, read as sales per pound of assets. The third note explains readings above
    // and below one. A figure below one may come from tied-up capital rather than from a loss.
    case 6:
        return {
            QStringLiteral("The asset turnover is the sales made from each pound of assets owned. The aim is to make "
                           "as many sales as possible from the investment in assets, such as the heavy machinery of a "
                           "printing business."),
            QStringLiteral("It compares the turnover with the assets used to produce it, and it is meaningful against "
                           "previous years."),
            QStringLiteral("Above one, each pound of assets brings more than a pound of sales. Below one does not mean "
                           "that there is no profit, only that capital is tied up: property valued above a year's "
                           "sales, or a new factory not yet productive. The company accounts usually explain it."),
            QStringLiteral("It should improve year on year, but it is only a comparison figure for the company or its "
                           "sector."),
        };
    // Current ratio. It is written as a true ratio such as 5 : 1, not as a percentage, and counts
    // how many times the current liabilities could be paid.
    case 7:
        return {
            QStringLiteral("The current ratio is a proper ratio, not a percentage. It shows the ability to repay "
                           "short-term debts, which lenders need to know."),
            QStringLiteral("It tells the lender how many times the current liabilities could be paid out of the "
                           "current assets."),
            QStringLiteral("A ratio of, say, 5 : 1 means that the liabilities could be paid five times over, a "
                           "healthy position."),
            QStringLiteral("Too much working capital, a high ratio, is not the most efficient use of resources. Ratios "
                           "below one are acceptable in some businesses."),
        };
    // Acid test. The pass mark is 1, and it is stricter than case 7 because stock is left out. The
    // fourth slot is empty.
    case 8:
        return {
            QStringLiteral("Like the current ratio, the acid test tests liquidity: 1 or higher passes; below 1 the "
                           "business is technically insolvent."),
            QStringLiteral("Three to one means that the debts could be paid three times over without selling any "
                           "stock."),
            QStringLiteral("It is more stringent than the current ratio, since it uses only the current assets that "
                           "are easily turned into cash."),
            QString(),
        };
    // Gearing. The notes define long-term loans and capital employed, the two sides of the ratio.
    // All four slots are filled.
    case 9:
        return {
            QStringLiteral("Gearing indicates the well-being of a company: how far it relies on borrowed money. The "
                           "more highly geared it is, the more it must earn to pay the interest."),
            QStringLiteral("Long-term loans are bank loans, over several years with regular repayments and interest, "
                           "and debentures, usually secured against a particular asset."),
            QStringLiteral("The capital employed, at its simplest, is the money used in the business, sometimes called "
                           "the net assets."),
            QStringLiteral("Banks lend more readily to a company with a low gearing ratio."),
        };
    // Earnings per share. The second note links it to the price earnings ratio of case 11. The
    // fourth slot is empty.
    case 10:
        return {
            QStringLiteral("Investors see the earnings per share as important: it is the average profit earned for "
                           "each ordinary share, and it shows how the management used the shareholders' money."),
            QStringLiteral("The earnings per share is generally the most important single figure behind a share price, "
                           "and a major part of the price earnings ratio."),
            QStringLiteral("It lets the shareholder compare the earnings of one year with those of another."),
            QString(),
        };
    // Price earnings ratio. Only two notes are filled; the third and fourth slots are empty. This
    // is the most empty slots of any sub-topic.
    case 11:
        return {
            QStringLiteral("A high price earnings ratio gives the investor confidence: it relates the earnings to the "
                           "current market price of the share."),
            QStringLiteral("The greater the price earnings ratio, the greater the demand for the shares; a low one "
                           "means that investors show little interest."),
            QString(),
            QString(),
        };
    // Dividend yield. It is the yearly income from a share over the current share price, as a
    // percentage. For example, 5 on a share price of 100 gives 5%. The fourth slot is empty.
    case 12:
        return {
            QStringLiteral("The dividend yield is a percentage: the yearly income from a share divided by the current "
                           "share price."),
            QStringLiteral("It shows the return on the money invested."),
            QStringLiteral("It should not be viewed on its own, but measured against other indicators and against "
                           "businesses of the same sector."),
            QString(),
        };
    // Any other number, negative or above 12, gets four empty texts. An unknown sub-topic
    // therefore looks the same as one with no notes.
    default:
        return {};
    }
}
