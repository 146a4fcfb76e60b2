#pragma once
// The "Ratio Analysis" chapter: mark-up and margin, then twelve accounting
// ratios, each with its figures, the formula in words and the result, worked
// again with the numbers on the calculations panel. The 23 figures are set
// when the window is loaded and shared by every sub-topic that uses them.

#include "frame/TopicWindowOf.h"

class RatioAnalysis : public TopicWindowOf<RatioAnalysis, "RatioAnalysis", 131> {
public:
    RatioAnalysis();

    float CostPrice = 0;
    float Profit = 0;
    float GrossProfit = 0;
    float Sales = 0;
    float NetProfit = 0;
    float OperatingProfit = 0;
    float CapitalEmployed = 0;
    float CostOfGoodsSold = 0;
    float OpeningStock = 0;
    float ClosingStock = 0;
    float Debtors = 0;
    float AssetsEmployed = 0;
    float CurrentAssets = 0;
    float CurrentLiabilities = 0;
    float BankLoans = 0;
    float Debentures = 0;
    float Loans = 0;
    float ShareCapital = 0;
    float Reserves = 0;
    float NetProfitAfterTax = 0;
    float OrdinaryShares = 0;
    float MarketPrice = 0; // pence
    float ShareDividend = 0; // pence

protected:
    // The 23 defaults, at every load only (SetDefaultRatios).
    void loadStartValues() override;

private:
    std::vector<SubTopicSpec> rows();
};
