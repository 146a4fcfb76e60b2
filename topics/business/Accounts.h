#pragma once
// The "Financial Accounts" chapter: the trading account, profit and loss
// account, appropriation account and balance sheet of 'My Business', worked
// from 21 amounts the student may change. The amounts are set when the window
// is loaded and kept across sub-topics; the trading account carries its gross
// profit, and the profit and loss account its profit before tax, into the
// amounts the next statement starts from.

#include "frame/TopicWindowOf.h"

class Accounts : public TopicWindowOf<Accounts, "Accounts", 130> {
public:
    Accounts();

    // The amounts, in pounds. Liabilities are held as a negative amount.
    float SalesTurnover = 0;
    float OpeningStock = 0;
    float Purchases = 0;
    float ClosingStock = 0;
    float GrossProfit = 0;
    float Wages = 0;
    float StorageDistribution = 0;
    float RentRates = 0;
    float Advertising = 0;
    float Depreciation = 0;
    float ProfitBeforeTax = 0;
    float Tax = 0;
    float Dividends = 0;
    float Property = 0;
    float Machinery = 0;
    float Stock = 0;
    float Debtors = 0;
    float Liabilities = 0;
    float LoanCapital = 0;
    float ShareCapital = 0;
    float Reserves = 0;

protected:
    // The 21 defaults, at every load (SetDefaultAccounts).
    void loadStartValues() override;

private:
    std::vector<SubTopicSpec> rows();
};
