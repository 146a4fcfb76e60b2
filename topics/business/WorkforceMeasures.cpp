/*
 * Draws one of five workforce ratios, each a single fraction built from two of the window's fields
 * and, for most, scaled to a percentage. A positional table picks, for each sub-topic, which
 * fields feed the fraction and where and in what colours its rules, input lines and two formula
 * lines are printed. DrawWorkforceMeasure prints the inputs, computes the result once into shared
 * placeholder texts, and then prints the formula twice. The first print uses the quantity names,
 * and after useValueVersion the second uses the numbers.
 */
#include "topics/business/WorkforceMeasures.h"

#include "common/Arithmetic.h"
#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "frame/CalculationLine.h"
#include "frame/FormulaLine.h"
#include "topics/business/WorkforcePerformance.h"

#include <array>

namespace {

using WorkforceWindow = WorkforcePerformance;

// The entries are positional, so every field must follow WorkforceMeasure's member order, and the
// index is the sub-topic number. Only Labour Productivity has percentage unset, so it shows "
// (units) per employee" instead of a percent sign.
const std::array<WorkforceMeasure, 5> workforceMeasures = { {
    { "Labour Productivity", "Labour Productivity", "Production Output(units)", &WorkforceWindow::ProductionOutput,
        "Number Employees", &WorkforceWindow::NumberEmployees, 100, 150, 2, { 95, 265 }, "Production Output(units) = ",
        280, 4, "Number Employees = ", 310, 6, 10, " (units) per employee", false, 10, 15, false },
    { "Absenteeism", "Absenteeism", "Working Days Lost", &WorkforceWindow::WorkingDaysLost, "Maximum Working Days",
        &WorkforceWindow::MaxWorkingDays, 150, 145, 9, { 75, 275 }, "Working Days Lost = ", 300, 3,
        "Maximum Working Days = ", 340, 5, 10, "%", true, 10, 20, false },
    { "Labour Turnover", "Labour Turnover", "Number Staff Leaving", &WorkforceWindow::StaffLeaving,
        "Number Staff Employed (average)", &WorkforceWindow::StaffEmployed, 100, 145, 1, { 75, 275 },
        "Number Staff Leaving = ", 300, 6, "Number Staff Employed (average over period) = ", 340, 5, 5, "%", true, 10,
        20, false },
    { "Wastage of Materials", "Wastage of Materials ", "Amount of Wasted Product", &WorkforceWindow::WasteMaterials,
        "Total Produced", &WorkforceWindow::TotalProduction, 100, 145, 4, { 75, 275 },
        "Amount of Wasted Product = ", 300, 12, "Total Produced = ", 340, 1, 10, "%", true, 10, 20, false },
    { "Capacity Utilisation", "Capacity Utilisation", "Actual Output", &WorkforceWindow::ActualOutput,
        "Maximum Capacity", &WorkforceWindow::MaximumCapacity, 150, 145, 12, { 75, 275 }, "Actual Output = ", 300, 2,
        "Maximum Capacity = ", 340, 4, 10, " % ", true, 10, 20, true },
} };

// Integer division gives 66, not 66.67.
constexpr int WorkforceCalcboxHeight = 1000 / 15;

// The texts after a fraction: "× 100" for a percentage, then the result.
std::vector<FormulaLine::Chained> workforceChain(const WorkforceMeasure& measure)
{
    // For a percentage the chain is "× 100" at gap 10, then " = {result}{unit}" at the measure's
    // own gap. With 5 days lost of 40, this gives "× 100 = 12.5%" before number formatting.
    std::vector<FormulaLine::Chained> after;
    if (measure.percentage)
        after.push_back({ 10, "× 100" });
    after.push_back({ measure.gap, " = {result}{unit}" });
    return after;
}

} // namespace

const WorkforceMeasure& workforceMeasure(int subTopic)
{
    // at() throws for a sub-topic outside 0 to 4. A negative value becomes a huge size_t, so it
    // throws as well.
    return workforceMeasures.at(size_t(subTopic));
}

void DrawWorkforceMeasure(WorkforcePerformance& window, const WorkforceMeasure& measure)
{
    // The member pointers read whichever window fields the entry names, so the same code serves
    // every measure.
    const float numerator = window.*measure.numerator;
    const float denominator = window.*measure.denominator;
    vb::skip([&] { window.setCalcboxHeight(WorkforceCalcboxHeight); });
    vb::skip(DrawRule, measure.ruleRows[0], 7);
    vb::skip(DrawRule, measure.ruleRows[1], 7);
    vb::skip([&] {
        printInputLine(measure.firstLineY, QString::fromUtf8(measure.firstLine) + checked::numberText(numerator),
            measure.firstLineColour);
    });
    vb::skip([&] {
        printInputLine(measure.secondLineY, QString::fromUtf8(measure.secondLine) + checked::numberText(denominator),
            measure.secondLineColour);
    });

    // A zero denominator, or a result beyond the Single range, leaves the
    // result unset: the texts naming it are left out.
    ValueTexts values;
    values.set("unit", QString::fromUtf8(measure.unit));
    values.set("result", checked::textOf([&] {
        // The percentage scaling happens in double before toSingle. The Single range check
        // therefore applies to the scaled value, and 1500 over 10 gives 150 units while 3 over 12
        // gives 25.
        const double quotient = divide(numerator, denominator);
        return checked::resultText(toSingle(measure.percentage ? quotient * 100 : quotient));
    }));
    values.set("numerator", checked::textOf([&] { return checked::resultText(numerator); }));
    values.set("denominator", checked::textOf([&] { return checked::resultText(denominator); }));

    // This line shows the named fraction. It shares the same values as the numeric line below.
    printFormulaLine({ .x = measure.formulaX,
                         .y = measure.formulaY,
                         .colour = measure.formulaColour,
                         .bold = true,
                         .label = measure.formulaName,
                         .numerator = measure.numeratorName,
                         .denominator = measure.denominatorName,
                         .after = workforceChain(measure),
                         .brokenStep = 35 },
        values);

    useValueVersion(window);
    // When panelResultInOneText is set, the value line always appends "× 100 = {result}%" at gap
    // 10. It ignores the measure's unit and gap, which only the Capacity Utilisation entry, the
    // one whose final flag is true, relies on.
    printFormulaLine(
        { .x = measure.panelX,
            .y = measure.panelY,
            .colour = 9,
            .bold = false,
            .label = measure.panelName,
            .numerator = "{numerator}",
            .denominator = "{denominator}",
            .after = measure.panelResultInOneText ? std::vector<FormulaLine::Chained> { { 10, "× 100 = {result}%" } }
                                                  : workforceChain(measure),
            .brokenStep = 28 },
        values);
}
