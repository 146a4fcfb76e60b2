#pragma once
// The six worked money calculations of everyday life, widget-free. Every
// result is kept in single precision; one that cannot be worked out (a value
// beyond the Single range, or one built on such a value) is none, and the
// statement that would print it is left out.

#include <optional>

using MoneyFigure = std::optional<float>;

// The number a FormatNumber text reads back as ("7.33" for 7.333): counts of
// hours and years enter the sums as the student sees them printed.
float asPrinted(float value);

struct WagesFigures {
    MoneyFigure grossMonthly; // salary / 12
    MoneyFigure netMonthly; // salary / 12 - deductions
    MoneyFigure normalWeekly; // basic hours × hourly rate
    MoneyFigure standardOvertime; // printed std hours × std rate × hourly rate
    MoneyFigure higherOvertime; // printed high hours × high rate × hourly rate
    MoneyFigure totalWeekly; // the three weekly amounts added
};
struct WagesValues {
    float salary;
    float deductions;
    float basicHours;
    float hourlyRate;
    float standardHours;
    float standardRate;
    float higherHours;
    float higherRate;
};
WagesFigures wagesFigures(const WagesValues& v);

struct VatFigures {
    MoneyFigure vat; // cost / 100 × rate
    MoneyFigure total; // cost + VAT
};
VatFigures vatFigures(float productCost, float vatRate);

struct HirePurchaseFigures {
    MoneyFigure deposit; // cash price / 100 × deposit %
    MoneyFigure repayments; // months × repayment
    MoneyFigure creditPrice; // deposit + repayments
    MoneyFigure saving; // credit price - cash price (negative when credit is cheaper)
};
HirePurchaseFigures hirePurchaseFigures(float cashPrice, float depositPercent, float repayment, float months);

struct InterestFigures {
    MoneyFigure interest; // principal × rate × printed years / 100
    MoneyFigure endValue; // interest + principal
};
InterestFigures simpleInterestFigures(float principal, float ratePercent, float years);

// US dollars for an amount in pounds at dollars to the pound.
MoneyFigure dollarsFor(float sterling, float exchangeRate);

// The taxable income is taxed at the lower rate up to the lower tax band and
// at the higher rate above it; the allowances come off the annual income once.
struct IncomeTaxFigures {
    MoneyFigure annualIncome; // monthly income × 12
    MoneyFigure taxableIncome; // annual income - allowances, never below 0
    MoneyFigure lowerPart; // the taxable income up to the band (a band below 0 taxes none)
    MoneyFigure higherPart; // the taxable income above the band, 0 when none
    MoneyFigure lowerTax; // lower part / 100 × lower rate
    MoneyFigure higherTax; // higher part / 100 × higher rate
    MoneyFigure taxPayable; // the two taxes added
};
struct IncomeTaxValues {
    float monthlyIncome;
    float allowances;
    float lowRate;
    float lowBand;
    float highRate;
};
IncomeTaxFigures incomeTaxFigures(const IncomeTaxValues& v);
