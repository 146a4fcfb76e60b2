/*
 * Gives the four note paragraphs for each sub-topic of the Financial Accounts window, in the same
 * order as the rows Accounts builds: trading, profit and loss, appropriation, then balance sheet.
 * Each case builds and returns a new array of string literals by value, so callers may keep or
 * change it freely.
 */
#include "topics/business/AccountsTheory.h"

std::array<QString, 4> accountsTheory(int subTopic)
{
    // The index must match the row's position in Accounts::rows, which passes 0 to 3 in statement
    // order.
    switch (subTopic) {
    // The cost-of-goods-sold wording matches tradingFigures: opening stock plus purchases less
    // closing stock. Entering a cost larger than the turnover, as the last paragraph suggests,
    // makes grossProfit negative, for example 5000 - 17800 = -12800.
    case 0:
        // Each paragraph is one QStringLiteral built from adjacent literals, so one paragraph
        // stays one array element.
        return {
            QStringLiteral("The trading account shows the gross profit or loss of a business: the income from its "
                           "sales less the cost of the goods it sold. It is normally the top section of the profit "
                           "and loss account; it is shown on its own here so that the accounts can be built up one "
                           "section at a time."),
            QStringLiteral("Its main use is to compare the results obtained with the results expected. Taxes such as "
                           "VAT are left out, because they have to be paid over and form no part of the profit."),
            QStringLiteral("Gross profit is the sales turnover of the period less the cost of the goods sold. The "
                           "cost of goods sold is the opening stock, plus the stock bought during the period, less "
                           "the stock still unsold at the end of the year."),
            QStringLiteral("Closing stock is valued at what it could be sold for, and it becomes the opening stock of "
                           "the next period. Other costs of buying or making the goods may be listed as well. Try "
                           "making the cost of goods sold larger than the sales turnover: the gross profit then "
                           "becomes a loss."),
        };
    // Profit before tax is described as gross profit less the period's other costs, which is what
    // profitLossFigures computes from the five expense amounts.
    case 1:
        return {
            QStringLiteral("At the end of each trading year a business prepares its final accounts, and the profit "
                           "and loss account is the one most people look at. It sums up the year's trading and shows "
                           "the net profit or loss. The trading account and the profit and loss account are often "
                           "combined, so that the gross profit and the net profit show together."),
            QStringLiteral("Making a profit is the aim of most businesses. The profit and loss account shows the "
                           "transactions of the year just ended. The gross profit comes from the trading account: "
                           "the sales turnover less the cost of those sales."),
            QStringLiteral("The profit before tax, also called the operating profit, is what is left of the gross "
                           "profit once all the other costs of the period have been paid."),
            QStringLiteral("What is done with the profit before tax (its appropriation) is usually a part of the "
                           "profit and loss account, but it is shown separately here, in the next topic."),
        };
    // Only two paragraphs here; the last two slots are default-constructed empty QStrings so the
    // array still has four entries.
    case 2:
        return {
            QStringLiteral("The appropriation account shows what was done with the money available at the end of the "
                           "tax year: how it was divided between tax, dividends paid to the shareholders and the "
                           "profit kept in the business (the reserves)."),
            QStringLiteral("It is one of the final accounts, with the trading account and the profit and loss "
                           "account. The three are often shown linked together as one continuous table, from the "
                           "income from sales down to the retained profit."),
            QString(),
            QString(),
        };
    // The rule that both sections end equal holds for the start values: fixed assets 197000 +
    // 125000 = 322000 plus net current assets 109000 gives 431000, and share capital 55000 +
    // reserves 120000 + loan capital 256000 also gives 431000.
    case 3:
        return {
            QStringLiteral("The balance sheet is one of the financial accounts that limited companies and PLCs "
                           "produce every year. It shows the assets and liabilities of the business at one point in "
                           "time, usually the end of its financial year."),
            QStringLiteral("It has two sections. The top section shows where the money is used (the assets employed, "
                           "or net assets); the bottom section shows where the money came from (the total capital "
                           "employed). The final lines of the two sections must be the same. The top section adds "
                           "up the fixed and the current assets, less the current or long-term liabilities."),
            QStringLiteral("Long-term (fixed) assets, such as machinery, equipment and computers, help to produce the "
                           "goods and are not used up. Short-term (current) assets are used from day to day: cash, "
                           "stock and the money owed by debtors."),
            QStringLiteral("The bottom section shows the sources of the money: loans, and the share capital put in by "
                           "the original shareholders. The assets then grow as profit is ploughed back into the "
                           "business. The reserves are that retained profit, shown as a source at the bottom."),
        };
    // Any other index, negatives included, yields four empty strings.
    default:
        return {};
    }
}
