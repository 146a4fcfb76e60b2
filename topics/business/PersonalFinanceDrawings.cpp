/*
 * Draws each personal finance sub-topic twice: once as worded working on the picture and once as
 * working with the numbers on the calculations panel. DrawPersonalFinance picks the sub-topic's
 * drawing. Each drawing works its figures through the arithmetic functions and fills one
 * ValueTexts with named texts, the names ending in R holding checked::resultText texts that the
 * panel's sums quote. It then sets the panel height and rules with beginFinanceDrawing and prints
 * the picture's lines. After useValueVersion it prints the panel's lines from the same texts. The
 * VAT and income tax drawings also store some figures back on the window.
 */
#include "topics/business/PersonalFinanceDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/FormulaLine.h"
#include "frame/TopicFrame.h"
#include "topics/business/PersonalFinance.h"
#include "topics/business/PersonalFinanceArithmetic.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// Where long amounts would carry a line of working past the picture or the
// calculations panel, it goes on this much lower.
constexpr int16_t PictureLineStep = 18;
// Lines printed as a fraction go on further than plain lines, on the picture and on the panel
// alike.
constexpr int16_t PictureFractionStep = 24;
constexpr int16_t PanelLineStep = 12;
constexpr int16_t PanelFractionStep = 22;

// Set-up for one drawing: the panel height passed to setCalcboxHeight, and the colour and rows of
// the rules drawn before any text.
struct FinanceFrame {
    int calcboxHeight;
    int32_t ruleColour;
    // The braces of each call build this list inside the call's own argument, so it lives for as
    // long as beginFinanceDrawing uses it.
    std::initializer_list<int16_t> ruleRows;
};

// M(v): pounds with two decimals, empty for 0.
QString financeMoney(float value)
{
    QString out;
    FormatCurrency(checked::finite(value), out);
    return out;
}

// An overtime pay: pounds, but "0.00" without the pound sign when exactly 0.
QString overtimeMoney(float value)
{
    // Keeps a zero overtime pay visible as a number where financeMoney would give an empty text;
    // any other value keeps the pound sign.
    return value == 0 ? QStringLiteral("0.00") : financeMoney(value);
}

// Steps 3 and 4 of the frame before the picture's texts: the panel's height and the rules.
void beginFinanceDrawing(PersonalFinance& window, const FinanceFrame& frame)
{
    // Both steps run before any text, so the panel size and the rules are in place when the lines
    // are printed over them.
    vb::skip([&] { window.setCalcboxHeight(frame.calcboxHeight); });
    for (const int16_t row : frame.ruleRows)
        vb::skip(DrawRule, row, frame.ruleColour);
}

void setFinanceMoney(ValueTexts& values, const char* name, const MoneyFigure& figure)
{
    // A figure that is none gives no text here, so a line naming it goes unprinted.
    values.set(name, checked::textOf(figure, financeMoney));
}

void setFinanceResult(ValueTexts& values, const char* name, const MoneyFigure& figure)
{
    // The same figure as a result text, for the panel's sums that quote it in later lines.
    values.set(name, checked::textOf(figure, checked::resultText));
}

// The total wage right-aligned at x 580; its label ends 5 short of the
// total's printed width, and a line of pen width 2 runs over that width just
// above it.
void printWeeklyTotal(const std::optional<QString>& total)
{
    // Width stays 0 when there is no total, so the label then ends at x 575 and the rule above it
    // has no length.
    int16_t width = 0;
    if (total)
        vb::skip([&] {
            // measured goes in as the bold flag and comes back holding the printed width of the
            // total.
            int16_t measured = vb::True;
            PrintTextRight(580, 335, *total, 1, 7, measured);
            width = measured;
        });
    vb::skip([&] {
        int16_t bold = vb::True;
        // Ending 5 short of the total's left edge leaves a gap before the amount; for a total 60
        // wide the label ends at x 515.
        PrintTextRight(vb::toInteger(575 - int(width)), 335, QStringLiteral("Total wage for week = "), 1, 7, bold);
    });
    // Runs leftward from x 580 by the total's width at y 330, five above the text row at 335, so
    // it spans just the amount.
    vb::skip(DrawBox, 12, 580, 330, BoxRelative, -float(width), 0, 1, QString());
}

// A weekly line right-aligned at x 580, size 7, bold; where a long amount
// would carry it past the picture's left edge, it starts at that edge instead
// (the picture runs on past x 580), and goes on below, broken before a " = ",
// only where it is wider than the picture.
void printWeeklyLine(int16_t y, const QString& text, int32_t colour)
{
    constexpr int16_t Right = 580;
    constexpr int16_t BrokenStep = 10;
    if (PrintedLineWidth(text, 7, true) <= Right) {
        int16_t bold = vb::True;
        PrintTextRight(Right, y, text, colour, 7, bold);
        return;
    }
    PrintResultLine(0, y, text, colour, 7, BrokenStep, 20, true);
}

// Lines one under the other: where a long amount breaks one, the lines
// under it move down as far. Returns the y of the last row printed.
int16_t printFormulaLinesDown(std::initializer_list<FormulaLine> lines, const ValueTexts& values)
{
    // drop is how far every later line must move. A line shifted to 250 whose last row comes back
    // as 274 adds 24, so the next line, set at 290, prints at 314.
    int16_t drop = 0;
    int16_t last = 0;
    for (FormulaLine line : lines) {
        line.y = int16_t(line.y + drop);
        last = printFormulaLine(line, values);
        drop = int16_t(drop + last - line.y);
    }
    // An empty list returns 0.
    return last;
}

// The calculations panel's lines (Print, returning the y of its last row),
// on a panel Height high; where long amounts carry them lower, the panel
// grows to hold them and they are printed again on it.
void printPanelLines(PersonalFinance& w, int height, const std::function<int16_t()>& print)
{
    constexpr int RowHeight = 14;
    // The panel must reach one row height below the last row: a last row at 190 needs 204, which
    // is more than a panel 200 high.
    const int lowest = print() + RowHeight;
    if (lowest <= height)
        return;
    // Grows and resizes the panel, then clears what the first pass drew so that the lines are not
    // printed twice over one another.
    vb::skip([&] { w.setCalcboxHeight(lowest); });
    vb::skip(SizeCalcbox);
    vb::skip([&] { w.Calcbox()->Cls(); });
    print();
}

void drawWagesSalaries(PersonalFinance& w)
{
    // Figures are worked first so that their texts, or the lack of them, are known before anything
    // is printed.
    const WagesFigures f = wagesFigures({ w.Salary, w.Deductions, w.BasicHours, w.HourlyRate, w.StdOvertimeHours,
        w.StdOvertimeRate, w.HighOvertimeHours, w.HighOvertimeRate });
    ValueTexts v;
    // Money names show pound texts on the picture; the same value under a name ending in R goes
    // into the panel's sums.
    v.set("salary", financeMoney(w.Salary));
    v.set("salaryR", checked::resultText(w.Salary));
    v.set("deductionsR", checked::resultText(w.Deductions));
    v.set("basicHours", checked::numberText(w.BasicHours));
    v.set("hourlyRate", financeMoney(w.HourlyRate));
    // The hours are shown as checked::numberText, the text asPrinted reads back, so the overtime
    // pay matches the hours on screen.
    v.set("stdHours", checked::numberText(w.StdOvertimeHours));
    v.set("stdRate", checked::numberText(w.StdOvertimeRate));
    v.set("highHours", checked::numberText(w.HighOvertimeHours));
    v.set("highRate", checked::numberText(w.HighOvertimeRate));
    setFinanceMoney(v, "gross", f.grossMonthly);
    setFinanceResult(v, "grossR", f.grossMonthly);
    setFinanceMoney(v, "net", f.netMonthly);
    setFinanceMoney(v, "normal", f.normalWeekly);
    setFinanceResult(v, "normalR", f.normalWeekly);
    // Overtime pays use overtimeMoney, so a week without overtime shows 0.00 rather than an empty
    // amount.
    v.set("os", checked::textOf(f.standardOvertime, overtimeMoney));
    setFinanceResult(v, "osR", f.standardOvertime);
    v.set("oh", checked::textOf(f.higherOvertime, overtimeMoney));
    setFinanceResult(v, "ohR", f.higherOvertime);
    // Kept apart so that printWeeklyTotal can measure the total's own text.
    const std::optional<QString> total = checked::textOf(f.totalWeekly, financeMoney);
    v.set("total", total);

    // A panel 234 high and one rule at row 110 in colour 6, between the monthly lines ending at 80
    // and the weekly lines starting at 130.
    beginFinanceDrawing(w, { 234, 6, { 110 } });
    printFormulaLines(
        { { 50, 20, 9, true, 8, "Annual Salary = {salary}" },
            { 50, 50, 9, true, 8, "Gross monthy income", "Annual Salary", "12", { { 10, " = {gross}" } } },
            { 50, 80, 9, true, 8, "Net monthly income = Gross monthly Income - deductions = {net}" },
            { 50, 130, 12, true, 8, "No. hours in a basic working week = {basicHours}" },
            { 50, 150, 12, true, 8, "Normal hourly rate = {hourlyRate}" },
            { 50, 170, 2, true, 8, "No. hours overtime @ standard overtime rate = {stdHours}" },
            { 50, 190, 2, true, 8, "Standard overtime rate = ×{stdRate}" },
            { 50, 210, 5, true, 8, "No. hours overtime @ higher overtime rate = {highHours}" },
            { 50, 230, 5, true, 8, "Higher overtime rate = ×{highRate}" },
            { 50, 380, 0, false, 7,
                "Excluding deductions made for National Insurance, Income Tax etc, by the employer." } },
        v);
    // The weekly lines are right-aligned at x 580 through printWeeklyLine rather than printed from
    // x 50 like the lines above.
    const struct {
        int16_t y;
        int32_t colour;
        const char* text;
    } weekly[] = {
        { 270, 12, "Normal weekly wage = basic Hours × normal hourly rate = {normal}" },
        { 290, 2, "Overtime at std. rate = standard overtime rate × hours × normal hourly rate = {os}" },
        { 310, 5, "Overtime at higher rate = higher overtime rate × hours × normal hourly rate = {oh}" },
    };
    for (const auto& line : weekly)
        vb::skip([&] { printWeeklyLine(line.y, v.fill(line.text), line.colour); });
    printWeeklyTotal(total);

    useValueVersion(w);
    printFormulaLines({ { 10, 25, 9, false, 8, "Gross monthy income", "{salaryR}", "12", { { 10, " = {gross}" } } },
                          { 10, 50, 9, false, 8, "Nett monthly income = {grossR} - {deductionsR} = {net}", {}, {}, {},
                              PanelLineStep } },
        v);
    // A line across the panel at y 80 divides the monthly working from the weekly working below
    // it.
    vb::skip(DrawBox, 0, 10, 80, BoxRelative, 400, 0, 9, QString());
    printFormulaLines(
        { { 10, 100, 9, false, 8, "Normal weekly wage = {basicHours} × {hourlyRate} = {normal}", {}, {}, {},
              PanelLineStep },
            { 10, 125, 9, false, 8, "Overtime pay at standard rate = {stdRate} × {stdHours} × {hourlyRate} = {os}", {},
                {}, {}, PanelLineStep },
            { 10, 150, 9, false, 8, "Overtime pay at higher rate = {highRate} × {highHours} × {hourlyRate} = {oh}", {},
                {}, {}, PanelLineStep },
            { 10, 175, 9, false, 8, "Total wage for week = {normalR} + {osR} + {ohR} = {total}", {}, {}, {},
                PanelLineStep } },
        v);
}

void drawVat(PersonalFinance& w)
{
    const VatFigures f = vatFigures(w.ProductCost, w.VatRate);
    // VatAmount and TotalCost change only when their figure exists; a missing figure leaves the
    // value from an earlier drawing.
    if (f.vat)
        w.VatAmount = *f.vat;
    if (f.total)
        w.TotalCost = *f.total;
    ValueTexts v;
    v.set("cost", financeMoney(w.ProductCost));
    v.set("costR", checked::resultText(w.ProductCost));
    v.set("rate", checked::numberText(w.VatRate));
    v.set("rateR", checked::resultText(w.VatRate));
    setFinanceMoney(v, "vat", f.vat);
    setFinanceResult(v, "vatR", f.vat);
    setFinanceMoney(v, "total", f.total);

    // Rules in colour 11 at rows 25, 115 and 330: above the given values, between them and the
    // working, and below the total.
    beginFinanceDrawing(w, { 100, 11, { 25, 115, 330 } });
    printFormulaLines({ { 50, 50, 1, true, 8, "Cost of product or service = {cost}" },
                          { 50, 75, 12, true, 8, "VAT is charged at {rate}%" },
                          { 50, 180, 9, true, 8, "Amount of VAT to be added", "Cost of product or service", "100",
                              { { 10, "× VAT rate" } } },
                          { 212, 220, 9, true, 8, "VAT = {vat}" },
                          { 50, 260, 2, true, 8, "Total cost = Cost of product or service + VAT = {total}" } },
        v);

    useValueVersion(w);
    // The panel's VAT line is a fraction of the cost result over 100, followed by the rate and the
    // VAT.
    printFormulaLines(
        { { 10, 25, 9, false, 8, "Amount of VAT to be added", "{costR}", "100", { { 10, "× {rateR} = {vat}" } },
              PanelFractionStep },
            { 10, 60, 9, false, 8, "Total cost = {costR} + {vatR} = {total}", {}, {}, {}, PanelLineStep } },
        v);
}

void drawHirePurchase(PersonalFinance& w)
{
    // Each given value goes in twice, as the picture's money or number text and as the R result
    // text the panel's sums quote.
    const HirePurchaseFigures f = hirePurchaseFigures(w.CashPrice, w.DepositPercent, w.Repayment, w.Months);
    ValueTexts v;
    v.set("cash", financeMoney(w.CashPrice));
    v.set("cashR", checked::resultText(w.CashPrice));
    v.set("percent", checked::numberText(w.DepositPercent));
    v.set("percentR", checked::resultText(w.DepositPercent));
    v.set("repayment", financeMoney(w.Repayment));
    v.set("repaymentR", checked::resultText(w.Repayment));
    v.set("months", checked::numberText(w.Months));
    v.set("monthsR", checked::resultText(w.Months));
    setFinanceMoney(v, "deposit", f.deposit);
    setFinanceResult(v, "depositR", f.deposit);
    setFinanceMoney(v, "repayments", f.repayments);
    setFinanceResult(v, "repaymentsR", f.repayments);
    setFinanceMoney(v, "credit", f.creditPrice);
    setFinanceResult(v, "creditR", f.creditPrice);
    setFinanceMoney(v, "saving", f.saving);

    // A panel 167 high and rules in colour 14 at rows 25, 160 and 360, around the four given
    // values and the working below them.
    beginFinanceDrawing(w, { 167, 14, { 25, 160, 360 } });
    printFormulaLines({ { 50, 50, 4, true, 8, "Cash Price of product = {cash}" },
                          { 50, 75, 5, true, 8, "Percentage Deposit = {percent}%" },
                          { 50, 100, 6, true, 8, "Monthly Repayment = {repayment}" },
                          { 50, 125, 3, true, 8, "No. of Monthly Repayments = {months}" },
                          { 50, 200, 9, true, 10, "Deposit", "cash price of product", "100",
                              { { 10, "× percentage deposit = {deposit}" } }, PictureFractionStep },
                          { 50, 240, 2, true, 10, "Total of repayments = No. months × repayment = {repayments}", {}, {},
                              {}, PictureLineStep },
                          { 50, 280, 12, true, 10, "Credit price = deposit + total of repayments = {credit}", {}, {},
                              {}, PictureLineStep },
                          { 50, 320, 1, true, 10, "Saving for cash payment = credit price - cash price = {saving}", {},
                              {}, {}, PictureLineStep } },
        v);

    useValueVersion(w);
    printFormulaLines(
        { { 10, 25, 9, false, 8, "Deposit", "{cashR}", "100", { { 10, "× {percentR} = {deposit}" } },
              PanelFractionStep },
            { 10, 50, 9, false, 8, "Total of repayments = {monthsR} × {repaymentR} = {repayments}", {}, {}, {},
                PanelLineStep },
            { 10, 75, 9, false, 8, "Credit price = {depositR} + {repaymentsR} = {credit}", {}, {}, {}, PanelLineStep },
            { 10, 100, 9, false, 8, "Saving for cash payment = {creditR} - {cashR} = {saving}", {}, {}, {},
                PanelLineStep } },
        v);
}

void drawSimpleInterest(PersonalFinance& w)
{
    // The interest figure uses the years as asPrinted reads them; the picture's years text is the
    // checked::numberText that asPrinted reads back.
    const InterestFigures f = simpleInterestFigures(w.Principal, w.InterestRate, w.Years);
    ValueTexts v;
    v.set("principal", financeMoney(w.Principal));
    v.set("principalR", checked::resultText(w.Principal));
    v.set("rate", checked::numberText(w.InterestRate));
    v.set("rateR", checked::resultText(w.InterestRate));
    v.set("years", checked::numberText(w.Years));
    v.set("yearsR", checked::resultText(w.Years));
    setFinanceMoney(v, "interest", f.interest);
    setFinanceResult(v, "interestR", f.interest);
    setFinanceMoney(v, "end", f.endValue);

    beginFinanceDrawing(w, { 100, 13, { 25, 125, 295 } });
    printFormulaLines({ { 50, 50, 1, true, 8, "Amount Invested (Principal) = {principal}" },
                          { 50, 75, 2, true, 8, "Interest per annum (Rate) = {rate}%" },
                          { 50, 100, 3, true, 8, "Period of Investment (Years) = {years}" },
                          { 100, 180, 12, true, 10, "Simple Interest", "Principal × Rate × Years", "100",
                              { { 10, " = {interest}" } }, PictureFractionStep },
                          { 100, 240, 5, true, 10, "End of year {years}. = principal + simple interest = {end}", {}, {},
                              {}, PictureLineStep } },
        v);

    useValueVersion(w);
    // The end-of-year line names the year with the picture's years text but sums with the R texts.
    printFormulaLines({ { 10, 25, 9, false, 8, "Simple Interest", "{principalR} × {rateR} × {yearsR}", "100",
                            { { 10, " = {interest}" } }, PanelFractionStep },
                          { 10, 60, 9, false, 8, "End of year {years}. = {principalR} + {interestR} = {end}", {}, {},
                              {}, PanelLineStep } },
        v);
}

// The dollar amounts keep their "$" before the number texts: the currency
// formatter writes pounds.
void drawCurrencyConversion(PersonalFinance& w)
{
    // Missing when the product lies beyond the Single range, which leaves out both the dollar line
    // and the check line.
    const MoneyFigure dollars = dollarsFor(w.Sterling, w.ExchangeRate);
    ValueTexts v;
    v.set("sterling", financeMoney(w.Sterling));
    v.set("sterlingR", checked::resultText(w.Sterling));
    v.set("rate", checked::numberText(w.ExchangeRate));
    v.set("rateR", checked::resultText(w.ExchangeRate));
    v.set("dollars", checked::textOf(dollars, checked::numberText));
    setFinanceResult(v, "dollarsR", dollars);

    beginFinanceDrawing(w, { 100, 10, { 25, 115, 250 } });
    printFormulaLines({ { 50, 50, 3, true, 8, "Currency in Sterling = {sterling}" },
                          { 50, 75, 9, true, 8, "US dollar exchange rate {rate}" },
                          { 100, 150, 4, true, 10, "US Dollars = Sterling × exchange rate = ${dollars}" },
                          { 50, 300, 0, false, 8, "Check from US dollars back to sterling", "${dollarsR}", "{rateR}",
                              { { 10, " = {sterling}" } } } },
        v);

    useValueVersion(w);
    printFormulaLines(
        { { 10, 25, 9, false, 8, "US Dollars = {sterlingR} × {rateR} = ${dollars}", {}, {}, {}, PanelLineStep } }, v);
}

// The taxable income is taxed at the lower rate up to the band and at the
// higher rate above it; the picture's lower-rate fraction says so.
void drawIncomeTax(PersonalFinance& w)
{
    const IncomeTaxFigures f
        = incomeTaxFigures({ w.MonthlyIncome, w.Allowances, w.LowTaxRate, w.LowTaxBand, w.HighTaxRate });
    // AnnualIncome changes only when the figure exists, as with the VAT amounts.
    if (f.annualIncome)
        w.AnnualIncome = *f.annualIncome;
    ValueTexts v;
    v.set("monthly", financeMoney(w.MonthlyIncome));
    v.set("monthlyR", checked::resultText(w.MonthlyIncome));
    v.set("allowances", financeMoney(w.Allowances));
    v.set("allowancesR", checked::resultText(w.Allowances));
    v.set("lowRate", checked::numberText(w.LowTaxRate));
    v.set("lowRateR", checked::resultText(w.LowTaxRate));
    v.set("band", financeMoney(w.LowTaxBand));
    v.set("highRate", checked::numberText(w.HighTaxRate));
    v.set("highRateR", checked::resultText(w.HighTaxRate));
    setFinanceMoney(v, "annual", f.annualIncome);
    setFinanceResult(v, "annualR", f.annualIncome);
    setFinanceMoney(v, "taxable", f.taxableIncome);
    setFinanceResult(v, "lowerPartR", f.lowerPart);
    // The part above the band as the taxable income less the part below it;
    // "0" when nothing lies above the band.
    v.set("higherPart", checked::textOf([&]() -> QString {
        // Any missing figure throws inside this builder instead of giving a text.
        if (!f.higherPart || !f.taxableIncome || !f.lowerPart)
            throw vb::VbError(vb::InvalidCall);
        // A higher part of 0 or less, as when 8000 taxable sits under a band of 10000, shows 0.
        // Otherwise the numerator quotes the subtraction, for example 19000 - 10000.
        if (*f.higherPart <= 0)
            return QStringLiteral("0");
        return checked::resultText(*f.taxableIncome) + QStringLiteral(" - ") + checked::resultText(*f.lowerPart);
    }));
    setFinanceMoney(v, "lowerTax", f.lowerTax);
    setFinanceResult(v, "lowerTaxR", f.lowerTax);
    setFinanceMoney(v, "higherTax", f.higherTax);
    setFinanceResult(v, "higherTaxR", f.higherTax);
    setFinanceMoney(v, "payable", f.taxPayable);

    // A panel 200 high; printPanelLines below checks the panel's lines against the same height.
    beginFinanceDrawing(w, { 200, 7, { 10, 165, 360 } });
    printFormulaLines(
        { { 50, 20, 4, true, 8, "Monthly Income = {monthly}" },
            { 50, 50, 3, true, 8, "Personal Tax Allowance = {allowances}" },
            { 50, 80, 9, true, 8, "Lower Tax Rate = {lowRate}%" }, { 50, 110, 9, true, 8, "Lower Tax Band = {band}" },
            { 50, 140, 6, true, 8, "Higher Tax Rate = {highRate}%" },
            { 70, 190, 5, true, 8, "Annual income = monthly income × 12 = {annual}" },
            { 70, 220, 1, true, 8, "Taxable income = annual income - personal allowance = {taxable}" } },
        v);
    // The three tax lines go through printFormulaLinesDown, so a broken fraction pushes the lines
    // beneath it down; the seven lines above keep their rows.
    printFormulaLinesDown(
        { { 70, 250, 12, true, 8, "Tax @ {lowRate}%", "taxable income up to lower tax band", "100",
              { { 10, "× lower tax rate = {lowerTax}" } }, PictureFractionStep },
            { 70, 290, 2, true, 8, "Tax @ {highRate}%", "taxable income - lower tax band", "100",
                { { 10, "× Higher tax rate = {higherTax}" } }, PictureFractionStep },
            { 70, 320, 0, true, 8, "Tax payable per annum = tax @ {lowRate}% + tax @ {highRate}% = {payable}" } },
        v);

    useValueVersion(w);
    // The annual income line is printed inside the lambda so that a second pass redraws it after
    // the clear. Only the last row of the lines below it counts toward the panel height.
    printPanelLines(w, 200, [&] {
        printFormulaLine({ 10, 25, 9, false, 8, "Annual income = {monthlyR} × 12 = {annual}" }, v);
        return printFormulaLinesDown(
            { { 10, 50, 9, false, 8, "Taxable income = {annualR} -  {allowancesR} = {taxable}", {}, {}, {},
                  PanelLineStep },
                { 10, 85, 9, false, 8, "Tax @ {lowRate}%", "{lowerPartR}", "100",
                    { { 10, "× {lowRateR} = {lowerTax}" } }, PanelFractionStep },
                { 10, 120, 9, false, 8, "Tax @ {highRate}%", "{higherPart}", "100",
                    { { 10, "× {highRateR} = {higherTax}" } }, PanelFractionStep },
                { 10, 150, 9, false, 8, "Tax payable per annum = {lowerTaxR} + {higherTaxR} = {payable}", {}, {}, {},
                    PanelLineStep } },
            v);
    });
}

} // namespace

void DrawPersonalFinance(PersonalFinance& window, int subTopic)
{
    // Sub-topics 0 to 5 each have a drawing; any other number draws nothing.
    switch (subTopic) {
    case 0:
        drawWagesSalaries(window);
        return;
    case 1:
        drawVat(window);
        return;
    case 2:
        drawHirePurchase(window);
        return;
    case 3:
        drawSimpleInterest(window);
        return;
    case 4:
        drawCurrencyConversion(window);
        return;
    case 5:
        drawIncomeTax(window);
        return;
    default:
        return;
    }
}
