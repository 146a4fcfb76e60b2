/*
 * Works the figures behind the six money calculations. Every result goes through financeFigure,
 * which works it in double, keeps it as a Single, and gives none when any figure it builds on is
 * none. Later figures take earlier ones as inputs, so one missing figure empties every figure
 * after it in the chain. Overtime hours and years pass through asPrinted before they enter a sum.
 */
#include "topics/business/PersonalFinanceArithmetic.h"

#include "common/Arithmetic.h"
#include "common/CheckedTexts.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <functional>

namespace {

// A result worked in double from figures that all exist, kept as a Single;
// none when a figure is missing or the result lies beyond the Single range.
MoneyFigure financeFigure(std::initializer_list<MoneyFigure> inputs, const std::function<double()>& work)
{
    // Any missing input makes the result none before the work runs, so the work may dereference
    // each input listed here.
    for (const MoneyFigure& input : inputs)
        if (!input)
            return std::nullopt;
    // result starts empty and is assigned only once toSingle has returned, so work that does not
    // finish leaves it none.
    MoneyFigure result;
    vb::skip([&] { result = toSingle(work()); });
    return result;
}

} // namespace

float asPrinted(float value)
{
    // Stays 0 should the text not be made or read back.
    float printed = 0;
    // This reads back checked::numberText, the same text the drawings print for these hours and
    // years, so the sum uses the number shown.
    vb::skip([&] { printed = float(vb::Val(checked::numberText(value))); });
    return printed;
}

WagesFigures wagesFigures(const WagesValues& v)
{
    WagesFigures f;
    f.grossMonthly = financeFigure({}, [&] { return double(v.salary) / 12; });
    // Works salary / 12 afresh in double rather than from the stored Single gross figure, yet
    // still gives none whenever the gross figure is none.
    f.netMonthly = financeFigure({ f.grossMonthly }, [&] { return double(v.salary) / 12 - v.deductions; });
    f.normalWeekly = financeFigure({}, [&] { return double(v.basicHours) * v.hourlyRate; });
    // Only the overtime hours are read back as printed; the basic hours enter the normal wage as
    // typed. For example, 7.333 hours at ×1.5 and 10 an hour pay 7.33 × 1.5 × 10 = 109.95, not
    // 109.995.
    const float standardHours = asPrinted(v.standardHours);
    const float higherHours = asPrinted(v.higherHours);
    f.standardOvertime = financeFigure({}, [&] { return double(standardHours) * v.standardRate * v.hourlyRate; });
    f.higherOvertime = financeFigure({}, [&] { return double(higherHours) * v.higherRate * v.hourlyRate; });
    f.totalWeekly = financeFigure({ f.normalWeekly, f.standardOvertime, f.higherOvertime },
        [&] { return double(*f.normalWeekly) + *f.standardOvertime + *f.higherOvertime; });
    return f;
}

VatFigures vatFigures(float productCost, float vatRate)
{
    VatFigures f;
    // For example, a cost of 200 at 17.5 gives 200 / 100 × 17.5 = 35 VAT and a total of 235.
    f.vat = financeFigure({}, [&] { return double(productCost) / 100 * vatRate; });
    f.total = financeFigure({ f.vat }, [&] { return double(productCost) + *f.vat; });
    return f;
}

HirePurchaseFigures hirePurchaseFigures(float cashPrice, float depositPercent, float repayment, float months)
{
    HirePurchaseFigures f;
    // For example, a cash price of 500 with a 10% deposit and 12 repayments of 45 gives a deposit
    // of 50, repayments of 540, a credit price of 590 and a saving of 90.
    f.deposit = financeFigure({}, [&] { return double(cashPrice) / 100 * depositPercent; });
    f.repayments = financeFigure({}, [&] { return double(months) * repayment; });
    f.creditPrice = financeFigure({ f.deposit, f.repayments }, [&] { return double(*f.deposit) + *f.repayments; });
    f.saving = financeFigure({ f.creditPrice }, [&] { return double(*f.creditPrice) - cashPrice; });
    return f;
}

InterestFigures simpleInterestFigures(float principal, float ratePercent, float years)
{
    InterestFigures f;
    const float printedYears = asPrinted(years);
    f.interest = financeFigure({}, [&] { return double(principal) * ratePercent * printedYears / 100; });
    f.endValue = financeFigure({ f.interest }, [&] { return double(*f.interest) + principal; });
    return f;
}

MoneyFigure dollarsFor(float sterling, float exchangeRate)
{
    return financeFigure({}, [&] { return double(sterling) * exchangeRate; });
}

IncomeTaxFigures incomeTaxFigures(const IncomeTaxValues& v)
{
    IncomeTaxFigures f;
    f.annualIncome = financeFigure({}, [&] { return double(v.monthlyIncome) * 12; });
    // For example, 2000 a month is 24000 a year, and 5000 of allowances leave 19000 taxable. A
    // band of 10000 then puts 10000 at the lower rate and 9000 above it, so rates of 20 and 40
    // give 2000 + 3600 = 5600. With 8000 taxable, the lower part is 8000 and the higher part 0.
    f.taxableIncome
        = financeFigure({ f.annualIncome }, [&] { return std::max(0.0, double(*f.annualIncome) - v.allowances); });
    f.lowerPart = financeFigure(
        { f.taxableIncome }, [&] { return std::min(double(*f.taxableIncome), std::max(0.0, double(v.lowBand))); });
    f.higherPart
        = financeFigure({ f.taxableIncome, f.lowerPart }, [&] { return double(*f.taxableIncome) - *f.lowerPart; });
    f.lowerTax = financeFigure({ f.lowerPart }, [&] { return double(*f.lowerPart) / 100 * v.lowRate; });
    f.higherTax = financeFigure({ f.higherPart }, [&] { return double(*f.higherPart) / 100 * v.highRate; });
    f.taxPayable = financeFigure({ f.lowerTax, f.higherTax }, [&] { return double(*f.lowerTax) + *f.higherTax; });
    return f;
}
