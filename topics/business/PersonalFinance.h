#pragma once
// The "Personal Finance" chapter: wages and salaries, VAT, hire purchase,
// simple interest, currency conversion and income tax, each a worked money
// calculation on the picture and, with the numbers, on the calculations
// panel. Every set-up gives the values of the sub-topic it sets up their
// defaults again; a typed value lasts until then.

#include "frame/TopicWindowOf.h"

class PersonalFinance : public TopicWindowOf<PersonalFinance, "PersonalFinance", 116> {
public:
    PersonalFinance();

    // Wages and salaries.
    float Salary = 0; // per year
    float Deductions = 0; // per month
    float BasicHours = 0;
    float HourlyRate = 0;
    float StdOvertimeHours = 0;
    float StdOvertimeRate = 0; // a multiple of the hourly rate
    float HighOvertimeHours = 0;
    float HighOvertimeRate = 0;
    // VAT.
    float ProductCost = 0;
    float VatRate = 0;
    // Hire purchase.
    float CashPrice = 0;
    float DepositPercent = 0;
    float Repayment = 0;
    float Months = 0;
    // Simple interest.
    float Principal = 0;
    float InterestRate = 0;
    float Years = 0;
    // Currency conversion.
    float Sterling = 0;
    float ExchangeRate = 0; // US dollars to the pound
    // Income tax.
    float MonthlyIncome = 0;
    float Allowances = 0; // per year
    float LowTaxRate = 0;
    float LowTaxBand = 0; // per year
    float HighTaxRate = 0;

    // Written by the drawings; nothing else reads them.
    float VatAmount = 0;
    float TotalCost = 0;
    float AnnualIncome = 0;

protected:
    // The value entry writes a money value of 0 as an empty text (the currency
    // text of 0); the label then shows the value held, "£0.00".
    bool takeInput(int index) override;

private:
    std::vector<SubTopicSpec> rows();
};
