#include "topics/business/BreakEvenChart.h"

#include "common/ChartSetup.h"
#include "common/FigurePieces.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/business/BreakEven.h"
#include "topics/business/BreakEvenArithmetic.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace breakEvenChart {

// One character under the other from (X, Y), 17 units apart, at size 8; Y is
// left below the last character.
void PrintVertical(int16_t& X, int16_t& Y, const QString& Text, int32_t Colour, int16_t Bold)
{
    for (const QChar c : Text) {
        int16_t bold = Bold;
        vb::skip(PrintText, X, Y, QString(c), Colour, 8, bold, TextStylePlain);
        Y = vb::toInteger(int(Y) + 17);
    }
}

std::optional<QString> money(std::optional<float> amount)
{
    if (!amount)
        return std::nullopt;
    QString out;
    FormatCurrency(*amount, out);
    return out;
}

std::optional<QString> count(std::optional<float> units, const char* after = "")
{
    if (!units)
        return std::nullopt;
    return FormatResult(*units) + QString::fromUtf8(after);
}

// The three summary rows under the chart and under the calculations, in
// three columns that long amounts move apart, this far at least; a row whose
// texts cannot stand side by side goes on over another, a row step lower.
constexpr double SummaryColumnGap = 15;
constexpr int16_t SummaryRowStep = 20;
constexpr PlacedText SummaryRows[] = {
    boldText(20, 595, "Sales Revenue = {sales}", 9, 7),
    boldText(265, 595, "Fixed Costs = {fixed}", 12, 7),
    boldText(520, 595, "Variable Costs = {variable}", 2, 7),
    boldText(20, 615, "Adjusted Sales = {adjustedSales}", 9, 7),
    boldText(265, 615, "Adjusted Fixed Costs = {adjustedFixed}", 12, 7),
    boldText(520, 615, "Adjusted Variable Costs = {adjustedVariable}", 2, 7),
    boldText(20, 635, "Original Break-Even point = {original}", 0, 7),
    boldText(265, 635, "Adjusted Break-Even point = {adjusted}", 0, 7),
    boldText(520, 635, "Margin of Safety = {margin}", 0, 7),
};

// A figure that could not be worked is left out of its row; the label stays.
ValueTexts summaryTexts(const BreakEvenValues& values, const BreakEvenFigures& f)
{
    const auto shown = [](std::optional<QString> text) { return text.value_or(QString()); };
    return {
        { "sales", shown(money(values.sales)) },
        { "fixed", shown(money(values.fixedCosts)) },
        { "variable", shown(money(values.variableCosts)) },
        { "adjustedSales", shown(money(f.adjustedSales)) },
        { "adjustedFixed", shown(money(f.adjustedFixedCosts)) },
        { "adjustedVariable", shown(money(f.adjustedVariableCosts)) },
        { "original", shown(count(f.originalPoint)) },
        { "adjusted", shown(count(f.adjustedPoint)) },
        { "margin", shown(count(f.marginOfSafety, " Units")) },
    };
}

// Prints the summary rows on the current picture; where rows gone on over
// others would pass its foot, the summary rises just so its last row's step
// ends there. Returns how far it rose (0 where it stands at its own place).
int16_t printSummary(const ValueTexts& summary)
{
    std::vector<PlacedText> rows = placeColumnsSideBySide(SummaryRows, summary, SummaryColumnGap, SummaryRowStep);
    int16_t last = 0;
    for (const PlacedText& row : rows)
        last = std::max(last, row.y);
    double foot = 0;
    vb::skip([&] {
        const vb::PictureBox& picture = figurePicture();
        foot = picture.height() / picture.pixelsPerUnitY();
    });
    const double overrun = last + SummaryRowStep - foot;
    const int16_t rise = foot > 0 && overrun > 0 ? int16_t(std::ceil(overrun)) : int16_t(0);
    for (PlacedText& row : rows)
        row.y = int16_t(row.y - rise);
    printPlacedTexts(rows, summary);
    return rise;
}

// The heading, the two worded fractions and the numeric one with its result,
// for one break-even point from `y` down, 50 units apart.
std::vector<PlacedText> calculationRows(int16_t y, int32_t colour, bool adjusted)
{
    const auto at = [&](int16_t x, int16_t step, const char* text) {
        return PlacedText {
            .x = x, .y = int16_t(y + 50 * step), .text = text, .colour = colour, .size = 9, .bold = true
        };
    };
    PlacedText heading = at(100, 0, adjusted ? "Adjusted Break-Even point" : "Original Break-Even point");
    heading.underline = true;
    PlacedText worded = at(100, 1, "Break-even");
    worded.numerator = adjusted ? "New Fixed Costs" : "Fixed Costs";
    worded.denominator = adjusted ? "New Contribution per Unit Output" : "Contribution per Unit Output";
    worded.addEquals = true;
    PlacedText perUnit = at(165, 2, "or");
    perUnit.numerator = worded.numerator;
    perUnit.denominator = adjusted ? "New Sales Price per Unit - New Variable Costs per Unit"
                                   : "Sales Price per Unit - Variable Costs per Unit";
    perUnit.addEquals = true;
    PlacedText numbers = at(187, 3, "");
    numbers.numerator = adjusted ? "{afc}" : "{fc}";
    numbers.denominator = adjusted ? "{appu} - {avpu}" : "{ppu} - {vpu}";
    numbers.addEquals = true;
    PlacedText result = at(10, 3, adjusted ? " = {abe} Units of Output" : " = {obe} Units of Output");
    result.afterPrevious = true;
    return { heading, worded, perUnit, numbers, result };
}

} // namespace breakEvenChart

void ShowBreakEvenChart(BreakEven& w)
{
    using namespace breakEvenChart;
    w.setHeading(QStringLiteral("Break-Even Chart with Change Comparison."));
    // Every text of this drawing prints at zoom step 1.
    const auto zoom = zoomStepForScope(1);

    int16_t titleX = 10;
    int16_t titleY = 75;
    PrintVertical(titleX, titleY, QStringLiteral("Costs and Sales Revenue"), 0, vb::True);

    const BreakEvenValues values { w.UnitsOfOutput, w.SalesRevenue, w.SalesRevenueChange, w.FixedCosts,
        w.FixedCostsChange, w.VariableCosts, w.VariableCostsChange };
    const BreakEvenFigures f = breakEvenFigures(values);
    const ValueTexts summary = summaryTexts(values, f);
    const int16_t summaryRise = printSummary(summary);
    vb::skip([&] { w.shortenChart(int(std::ceil(summaryRise * figurePicture().pixelsPerUnitY()))); });

    const std::vector<int16_t> colours { 0, 12, 9, 2, 12, 2, 9, 0 };
    const int16_t rows = std::max<int16_t>(0, values.units);
    vb::skip(SetupChart, breakEvenChartTable(values), colours, rows, 7, QStringLiteral("Units of Output."), QString());

    vb::PictureBox* calculations = w.Picture2();
    if (!calculations)
        return;
    Shared.CurrentPicture = calculations;
    calculations->Cls();
    ValueTexts texts;
    texts.set("fc", count(values.fixedCosts))
        .set("ppu", count(f.pricePerUnit))
        .set("vpu", count(f.variableCostPerUnit))
        .set("obe", count(f.originalPoint))
        .set("afc", count(f.adjustedFixedCosts))
        .set("appu", count(f.adjustedPricePerUnit))
        .set("avpu", count(f.adjustedVariableCostPerUnit))
        .set("abe", count(f.adjustedPoint))
        .set("margin", count(f.marginOfSafety));
    printPlacedTexts(calculationRows(50, 6, false), texts);
    printPlacedTexts(calculationRows(250, 1, true), texts);
    printPlacedTexts(
        {
            { .x = 100,
                .y = 450,
                .text = "Margin of Safety = Adjusted Break-even point - Original Break-even point",
                .colour = 3,
                .size = 9,
                .bold = true },
            { .x = 235, .y = 500, .text = " = {abe} - {obe} = {margin} Units", .colour = 3, .size = 9, .bold = true },
        },
        texts);
    printSummary(summary);
}
