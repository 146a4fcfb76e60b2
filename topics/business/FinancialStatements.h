#pragma once
// The four statements of the financial accounts window, each drawn on the
// window's picture from its amounts (DrawOffsetX 0, DrawScale 1.0). The
// trading account stores its gross profit into GrossProfit, and the profit
// and loss account its profit before tax into ProfitBeforeTax, before
// printing them.

class Accounts;

void ShowTradingAccount(Accounts& window);
void ShowProfitLossAccount(Accounts& window);
void ShowAppropriationAccount(Accounts& window);
void ShowBalanceSheet(Accounts& window);
