/*
 * Draws the thirteen ratio-analysis sub-topics of the RatioAnalysis window. DrawRatio sends six
 * sub-topics that have their own layouts to dedicated functions, and finds the other seven in a
 * static table of SingleRatio rows, which drawSingleRatio lays out alike. Each drawing reads the
 * window's float fields, works its results in single precision, and stores each result text under
 * a name in a ValueTexts map; the {name} placeholders in the printed texts are filled from it. The
 * picture is printed first, then useValueVersion is called and the same working is printed on the
 * calculations panel, so the two halves must stay in that order. Calculations run inside vb::skip
 * or checked::textOf, so one that fails, such as a division by zero, leaves its value empty
 * instead of ending the drawing.
 */
#include "topics/business/RatioDrawings.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "frame/FormulaLine.h"
#include "topics/business/RatioAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <vector>

namespace {

using RatioWindow = RatioAnalysis;

// Chain texts shown after a fraction; each must match the resultFactor actually applied to that
// ratio, 100 or 365.
constexpr const char* RatioTimes100 = "× 100";
constexpr const char* RatioTimes365 = "× 365";
// Every footer is printed at this one y; only the note line's position varies between drawings.
constexpr int16_t RatioFooterY = 380;

// Chosen per input line, not per field: the current ratio prints CurrentAssets as a Number, while
// the acid test prints the same field as Money.
enum class RatioFigure {
    Money, // FormatCurrency: "£23250.00", empty for 0
    Number, // FormatNumber rounded: counts, pence, and the current ratio's figures
};

// One line of the given values under the picture: its label, which window field it reads, how the
// figure is formatted, its y and its colour.
struct RatioInputLine {
    const char* label; // ends in " = "
    // A pointer to member, read as window.*field, so one static table works for whichever window
    // object is passed in.
    float RatioWindow::*field;
    RatioFigure figure;
    int16_t y;
    int32_t colour;
};

struct RatioNote {
    int16_t x = 10;
    int16_t y = 0;
    const char* text = nullptr; // none: no note line
};

QString ratioMoneyText(float value)
{
    // FormatCurrency writes into an out parameter, hence the local string that is returned by
    // value.
    QString out;
    FormatCurrency(checked::finite(value), out);
    return out;
}

QString ratioFigureText(float value, RatioFigure figure)
{
    return figure == RatioFigure::Money ? ratioMoneyText(value) : checked::numberText(value);
}

// A worked value that may have failed: a missing one fails the statement
// using it, as the old runtime's error did.
float ratioWorked(const std::optional<float>& value)
{
    // The throw is caught by the enclosing textOf or skip. As a result, every text built on a
    // failed value is left out; for example, the margin is dropped when the selling price failed.
    if (!value)
        throw vb::VbError(vb::InvalidCall);
    return *value;
}

// A quotient in single precision, then its factor; the division-by-zero
// error for a zero divisor.
float ratioOf(float numerator, float denominator, float factor = 1)
{
    // Rounds twice, first the quotient and then its product with factor. For example, debtors 4485
    // / 23250 rounds to about 0.192903, and × 365 gives about 70.41 days.
    return toSingle(double(toSingle(divide(numerator, denominator))) * factor);
}

// Steps 3 and 4 of the frame: the panel's height and the two rules.
void beginRatioDrawing(RatioWindow& window, int calcboxHeight, int16_t ruleTop, int16_t ruleBottom)
{
    // Integer division truncates: 1000 gives 66, 2000 gives 133 and 2500 gives 166. Each of the
    // three steps is wrapped on its own, so if setting the height fails the rules are still drawn.
    vb::skip([&] { window.setCalcboxHeight(calcboxHeight / 15); });
    vb::skip(DrawRule, ruleTop, 7);
    vb::skip(DrawRule, ruleBottom, 7);
}

void printRatioInputs(const RatioWindow& window, std::initializer_list<RatioInputLine> lines)
{
    // Each line is wrapped separately, so if one line fails to print the lines after it still
    // appear.
    for (const RatioInputLine& line : lines)
        vb::skip([&] {
            printInputLine(
                line.y, QString::fromUtf8(line.label) + ratioFigureText(window.*line.field, line.figure), line.colour);
        });
}

// The note line (plain) and the footer (bold), both in colour 0.
void printRatioFooter(const char* footer, RatioNote note = {})
{
    // The note, when there is one, is added first; the footer is always added, at x 20.
    std::vector<PlacedText> rows;
    if (note.text)
        rows.push_back({ .x = note.x, .y = note.y, .text = note.text, .colour = 0, .bold = false });
    rows.push_back({ .x = 20, .y = RatioFooterY, .text = footer, .colour = 0, .bold = true });
    printPlacedTexts(rows);
}

// The panel prints every formula line at x 10 in colour 9, not bold; a result
// too long for the line starts the line below.
FormulaLine onRatioPanel(int16_t y, const char* label, const char* numerator, const char* denominator,
    std::vector<FormulaLine::Chained> after)
{
    // Labels and placeholders are passed as they are; the ValueTexts given to printFormulaLine
    // fills the {name} parts when the line is printed.
    return { .x = 10,
        .y = y,
        .colour = 9,
        .bold = false,
        .label = label,
        .numerator = numerator,
        .denominator = denominator,
        .after = std::move(after),
        .brokenStep = 28 };
}

// The seven ratios of one formula, one row each.
struct SingleRatio {
    // Must be one of the sub-topics that DrawRatio's switch leaves to the table: 1, 2, 3, 5, 6, 10
    // or 12.
    int subTopic;
    RatioInputLine first; // the formula's numerator
    RatioInputLine second; // its denominator
    // x of the picture's fraction: 200 for the shorter labels, 150 for the longer ones.
    int16_t fractionX;
    const char* label;
    const char* numeratorName;
    const char* denominatorName;
    int32_t colour;
    // These gaps apply to the picture only; the panel copy sets every gap to 10.
    std::vector<FormulaLine::Chained> chain; // "{result}" names the result
    // 100 only for EPS, which turns pounds into pence before dividing: 2250 × 100 = 225000, then /
    // 250 shares = 900 pence.
    float numeratorFactor; // applied before the division (profit in pence)
    // 100 for percentages, 365 for days, and 1 where the quotient itself is the answer (asset
    // turnover, EPS).
    float resultFactor; // applied to the quotient
    const char* footer;
    RatioNote note;
};

const std::vector<SingleRatio>& singleRatios()
{
    // A function-local static, built on the first call and only read after that.
    static const std::vector<SingleRatio> ratios = {
        { 1, { "Gross Profit = ", &RatioWindow::GrossProfit, RatioFigure::Money, 300, 3 },
            { "Sales (turnover) = ", &RatioWindow::Sales, RatioFigure::Money, 340, 5 }, 200, "Gross Profit Margin",
            "Gross Profit", "Sales (turnover)", 9, { { 10, RatioTimes100 }, { 10, " = {result}%" } }, 1, 100,
            "A Trading Account Analysis.", {} },
        { 2, { "Net Profit = ", &RatioWindow::NetProfit, RatioFigure::Money, 300, 6 },
            { "Sales (turnover) = ", &RatioWindow::Sales, RatioFigure::Money, 340, 5 }, 200, "Net Profit Margin",
            "Net Profit", "Sales (turnover)", 1, { { 10, RatioTimes100 }, { 10, " = {result}%" } }, 1, 100,
            "A Profit and Loss Account Analysis.", {} },
        { 3, { "Operating Profit = ", &RatioWindow::OperatingProfit, RatioFigure::Money, 300, 12 },
            { "Capital Employed = ", &RatioWindow::CapitalEmployed, RatioFigure::Money, 340, 1 }, 200, "ROCE ",
            "Operating Profit", "Capital Employed", 4, { { 10, RatioTimes100 }, { 5, " = {result}%" } }, 1, 100,
            "A Balance Sheet Analysis.", { 10, 240, "ROCE = Return on Capital Employed." } },
        { 5, { "Debtors = ", &RatioWindow::Debtors, RatioFigure::Money, 300, 12 },
            { "Net Sales (turnover) = ", &RatioWindow::Sales, RatioFigure::Money, 340, 1 }, 150,
            "Debtors Collection Period", "Debtors", "Net Sales (turnover)", 4,
            { { 10, RatioTimes365 }, { 5, " = {result} days" } }, 1, 365, "A Balance Sheet Analysis.", {} },
        { 6, { "Sales Turnover = ", &RatioWindow::Sales, RatioFigure::Money, 300, 2 },
            { "Assets Employed = ", &RatioWindow::AssetsEmployed, RatioFigure::Money, 340, 6 }, 200, "Asset Turnover",
            "Sales Turnover", "Assets Employed", 9, { { 10, " = {result} per year" } }, 1, 1,
            "A Balance Sheet Analysis.", {} },
        { 10, { "Net Profit After Tax = ", &RatioWindow::NetProfitAfterTax, RatioFigure::Money, 300, 9 },
            { "No Ordinary Shares = ", &RatioWindow::OrdinaryShares, RatioFigure::Number, 340, 1 }, 150,
            "Earnings per Share EPS", "Net profit after tax", "Number of Ordinary Shares", 4,
            { { 10, " = {result} pence" } }, 100, 1, "A Shareholder Investment Analysis.", {} },
        { 12, { "Ordinary Share Dividend (pence) = ", &RatioWindow::ShareDividend, RatioFigure::Number, 300, 2 },
            { "Market price (pence) = ", &RatioWindow::MarketPrice, RatioFigure::Number, 340, 4 }, 150,
            "Dividend Yield", "Ordinary Share Dividend (pence)", "Market Price (pence)", 12,
            { { 10, " × 100 = {result}%" } }, 1, 100, "A Shareholder Investment Analysis.", {} },
    };
    return ratios;
}

void drawSingleRatio(RatioWindow& window, const SingleRatio& ratio)
{
    // All seven table ratios share the panel height of 1000 and rules at y 75 and 275.
    beginRatioDrawing(window, 1000, 75, 275);
    printRatioInputs(window, { ratio.first, ratio.second });

    // The fields are read once here. The lambdas below capture these locals by reference and run
    // inside textOf, before this function returns.
    const float numerator = window.*ratio.first.field;
    const float denominator = window.*ratio.second.field;
    ValueTexts values;
    values.set("numerator",
        checked::textOf([&] { return checked::resultText(toSingle(double(numerator) * ratio.numeratorFactor)); }));
    values.set("denominator", checked::textOf([&] { return checked::resultText(denominator); }));
    values.set("result", checked::textOf([&] {
        // The scaled numerator is worked out again here rather than reused, so a failure there
        // also leaves out the result.
        const float scaled = toSingle(double(numerator) * ratio.numeratorFactor);
        return checked::resultText(ratioOf(scaled, denominator, ratio.resultFactor));
    }));

    printFormulaLine({ .x = ratio.fractionX,
                         .y = 145,
                         .colour = ratio.colour,
                         .label = ratio.label,
                         .numerator = ratio.numeratorName,
                         .denominator = ratio.denominatorName,
                         .after = ratio.chain,
                         .brokenStep = 35 },
        values);
    // The footer and any note are printed after the formula, still as part of the picture.
    printRatioFooter(ratio.footer, ratio.note);

    // The prints after this call make up the panel's working, built with onRatioPanel so they use
    // placeholders that hold numbers instead of names.
    useValueVersion(window);
    // A copy, so the static table keeps its picture gaps; ROCE's gap of 5 becomes 10 on the panel.
    std::vector<FormulaLine::Chained> panelChain = ratio.chain;
    for (FormulaLine::Chained& chained : panelChain)
        chained.gap = 10;
    // For example, the gross profit margin panel works 5725 over 23250, × 100, giving about
    // 24.62%.
    printFormulaLine(onRatioPanel(20, ratio.label, "{numerator}", "{denominator}", panelChain), values);
}

void drawMarkupMargin(RatioWindow& window)
{
    // Mark-up and margin use a taller panel (2000 / 15 = 133) and rules at y 95 and 265.
    beginRatioDrawing(window, 2000, 95, 265);
    printRatioInputs(window,
        { { "Cost Price = ", &RatioWindow::CostPrice, RatioFigure::Money, 280, 6 },
            { "Profit = ", &RatioWindow::Profit, RatioFigure::Money, 310, 4 } });

    const float cost = window.CostPrice;
    const float profit = window.Profit;
    std::optional<float> selling;
    // The selling price is worked once and shared. If the sum fails, selling stays empty and every
    // text built from it, including the margin, is left out, while the mark-up still prints.
    vb::skip([&] { selling = toSingle(double(cost) + profit); });
    ValueTexts values;
    // One value, three texts: currency for the picture's first line, a result text for the margin
    // fraction, and plain CStr for the panel's first line.
    values.set("sellingMoney", checked::textOf([&] { return ratioMoneyText(ratioWorked(selling)); }));
    values.set("sellingResult", checked::textOf([&] { return checked::resultText(ratioWorked(selling)); }));
    values.set("sellingPlain", checked::textOf([&] { return vb::CStr(ratioWorked(selling)); }));
    // Cost and profit are plain field reads, so they are set directly without textOf.
    values.set("cost", checked::resultText(cost));
    values.set("costPlain", vb::CStr(cost));
    values.set("profit", checked::resultText(profit));
    values.set("profitPlain", vb::CStr(profit));
    values.set("markup", checked::textOf([&] { return checked::resultText(ratioOf(profit, cost, 100)); }));
    // The margin divides by the selling price rather than the cost: 10 / 57.5 × 100 ≈ 17.39%.
    values.set(
        "margin", checked::textOf([&] { return checked::resultText(ratioOf(profit, ratioWorked(selling), 100)); }));

    printPlacedTexts({ { .x = 200,
                         .y = 50,
                         .text = "Cost Price + Profit = Selling Price = {sellingMoney}",
                         .colour = 9,
                         .bold = true } },
        values);
    const std::vector<FormulaLine::Chained> markupChain = { { 10, RatioTimes100 }, { 10, " = {markup}%" } };
    const std::vector<FormulaLine::Chained> marginChain = { { 10, RatioTimes100 }, { 10, " = {margin}%" } };
    printFormulaLine({ .x = 200,
                         .y = 125,
                         .colour = 2,
                         .label = "Mark-up",
                         .numerator = "Profit",
                         .denominator = "Cost Price",
                         .after = markupChain },
        values);
    printFormulaLine({ .x = 200,
                         .y = 195,
                         .colour = 12,
                         .label = "Margin",
                         .numerator = "Profit",
                         .denominator = "Selling Price",
                         .after = marginChain },
        values);

    useValueVersion(window);
    // The first line shows the plain number texts, with no blank after "+".
    printPlacedTexts(
        { { .x = 10, .y = 15, .text = "Selling Price = {costPlain} +{profitPlain} = {sellingPlain}", .colour = 9 } },
        values);
    // The panel uses a gap of 5 before "× 100", while the picture above uses 10.
    printFormulaLine(
        onRatioPanel(50, "Mark-up", "{profit}", "{cost}", { { 5, RatioTimes100 }, { 10, " = {markup}%" } }), values);
    printFormulaLine(
        onRatioPanel(95, "Margin", "{profit}", "{sellingResult}", { { 5, RatioTimes100 }, { 10, " = {margin}%" } }),
        values);
}

void drawStockTurnover(RatioWindow& window)
{
    // Three results and three inputs need the tallest panel (2500 / 15 = 166), with rules at y 25
    // and 320.
    beginRatioDrawing(window, 2500, 25, 320);
    printRatioInputs(window,
        { { "Cost of Goods Sold = ", &RatioWindow::CostOfGoodsSold, RatioFigure::Money, 330, 1 },
            { "Opening Stock Level = ", &RatioWindow::OpeningStock, RatioFigure::Money, 355, 6 },
            { "Closing Stock Level = ", &RatioWindow::ClosingStock, RatioFigure::Money, 380, 9 } });

    std::optional<float> average;
    // Added and halved in double, then rounded once: (5000 + 9500) / 2 = 7250.
    vb::skip([&] { average = toSingle((double(window.OpeningStock) + window.ClosingStock) / 2); });
    std::optional<float> times;
    // 25000 / 7250 ≈ 3.448 times. If the average failed, times stays empty as well.
    vb::skip([&] { times = ratioOf(window.CostOfGoodsSold, ratioWorked(average)); });
    ValueTexts values;
    values.set("averageMoney", checked::textOf([&] { return ratioMoneyText(ratioWorked(average)); }));
    values.set("average", checked::textOf([&] { return checked::resultText(ratioWorked(average)); }));
    values.set("times", checked::textOf([&] { return checked::resultText(ratioWorked(times)); }));
    // Days come from the rounded times: 365 / 3.448 ≈ 105.85. A zero times raises the division
    // error, which drops only this text.
    values.set("days", checked::textOf([&] { return checked::resultText(ratioOf(365, ratioWorked(times))); }));
    values.set("opening", checked::resultText(window.OpeningStock));
    values.set("closing", checked::resultText(window.ClosingStock));
    values.set("cost", checked::resultText(window.CostOfGoodsSold));

    printFormulaLine({ .x = 150,
                         .y = 70,
                         .colour = 12,
                         .label = "Average Stock level",
                         .numerator = "Opening Stock + Closing Stock",
                         .denominator = "2",
                         .after = { { 10, " = {averageMoney}" } },
                         .brokenStep = 35 },
        values);
    printFormulaLine({ .x = 150,
                         .y = 160,
                         .colour = 2,
                         .label = "Rate of Stock Turnover (No of Times)",
                         .numerator = "Cost of Goods Sold",
                         .denominator = "Average Stock Level",
                         .after = { { 10, " = {times}" } },
                         .brokenStep = 35 },
        values);
    printFormulaLine({ .x = 150,
                         .y = 250,
                         .colour = 3,
                         .label = "Stock Turnover",
                         .numerator = "365",
                         .denominator = "No of Times",
                         .after = { { 10, " = {days} days" } },
                         .brokenStep = 35 },
        values);
    printRatioFooter("A Trading Account Analysis.", { 10, 340, "Cost of goods sold = cost of sales." });

    useValueVersion(window);
    // The numerator shows the two stock figures as result texts, while the result is shown as
    // currency.
    printFormulaLine(
        onRatioPanel(20, "Average stock level", "{opening} + {closing}", "2", { { 10, " = {averageMoney}" } }), values);
    printFormulaLine(
        onRatioPanel(70, "Rate of Stock Turnover (No of Times) ", "{cost}", "{average}", { { 10, " = {times}" } }),
        values);
    printFormulaLine(onRatioPanel(120, "Stock Turnover", "365", "{times}", { { 10, " = {days} days" } }), values);
}

// A row of "a : b": the figures centred on x 310 and 430, the colon at 370.
struct RatioRow {
    // y of the row; a missing left leaves that column unprinted, but the colon and right are still
    // printed.
    int16_t y;
    std::optional<QString> left;
    QString right;
};

// The rows of "a : b", bold, size 8. Where a long figure would run into the
// text before it on its row (the label ending at LabelEnd on the first row, the
// figure, the colon), that column moves right just so it stands clear; the
// rows keep their columns one under the other.
void printRatioRows(std::span<const RatioRow> rows, const char* colon, int32_t colour, double labelEnd = 0)
{
    // The smallest gap kept between neighbours on a row.
    constexpr double Clear = 8;
    const auto width = [](const QString& text) { return PrintedLineWidth(text, 8, true); };
    const double colonWidth = width(QString::fromUtf8(colon));
    double leftShift = 0;
    double colonShift = 0;
    double rightShift = 0;
    // Only the first row shares its line with the label, so only its left figure sets leftShift.
    // For example, with labelEnd 250, a figure 120 wide would start at 310 − 60 = 250, which is
    // short of 258, so it moves 8 to the right.
    if (!rows.empty() && rows.front().left)
        leftShift = std::max(0.0, labelEnd + Clear - (310 - width(*rows.front().left) / 2));
    // The colon column moves just past the furthest-reaching left figure across all rows.
    for (const RatioRow& row : rows) {
        const double leftEnd = row.left ? 310 + leftShift + width(*row.left) / 2 : 0;
        colonShift = std::max(colonShift, leftEnd + Clear - 370);
    }
    // The right column moves so that its widest figure starts Clear past the shifted colon.
    for (const RatioRow& row : rows)
        rightShift = std::max(rightShift, 370 + colonShift + colonWidth + Clear - (430 - width(row.right) / 2));
    for (const RatioRow& row : rows) {
        // Shifts are rounded up, so the whole-number x never eats into the Clear gap.
        if (row.left)
            vb::skip(PrintTextCentred, vb::CInt(310 + std::ceil(leftShift)), row.y, *row.left, colour, 8, vb::True,
                TextStylePlain);
        printPlacedTexts({ { .x = int16_t(370 + std::ceil(colonShift)),
            .y = row.y,
            .text = colon,
            .colour = colour,
            .bold = true } });
        vb::skip(PrintTextCentred, vb::CInt(430 + std::ceil(rightShift)), row.y, row.right, colour, 8, vb::True,
            TextStylePlain);
    }
}

void drawCurrentRatio(RatioWindow& window)
{
    beginRatioDrawing(window, 1000, 75, 275);
    printRatioInputs(window,
        { { "Current Assets = ", &RatioWindow::CurrentAssets, RatioFigure::Number, 300, 2 },
            { "Current Liabilities = ", &RatioWindow::CurrentLiabilities, RatioFigure::Number, 340, 5 } });

    // With the defaults, 30000 / 10000 = 3; zero liabilities leave ratio empty.
    const std::optional<QString> ratio = checked::textOf(
        [&] { return checked::resultText(ratioOf(window.CurrentAssets, window.CurrentLiabilities)); });
    // The label is also measured below, so its width decides where the first row's figures may
    // start.
    const char* label = "Current Ratio =  ";
    ValueTexts values;
    values.set("assets", checked::resultText(window.CurrentAssets));
    values.set("liabilities", checked::resultText(window.CurrentLiabilities));
    values.set("ratio", ratio);

    // The second entry follows on from the first (afterPrevious) and prints the same fraction with
    // the figures.
    printPlacedTexts({ { .x = 150,
                           .y = 115,
                           .text = "Current Ratio",
                           .colour = 9,
                           .bold = true,
                           .numerator = "Current Assets",
                           .denominator = "Current Liabilites",
                           .addEquals = true },
                         { .x = 10,
                             .y = 115,
                             .text = "",
                             .colour = 9,
                             .bold = true,
                             .numerator = "{assets}",
                             .denominator = "{liabilities}",
                             .addEquals = true,
                             .afterPrevious = true },
                         { .x = 150, .y = 155, .text = label, .colour = 9, .bold = true } },
        values);
    // The figures row at y 155 reads 30000 : 10000, and the result row at 185 reads ratio : 1.
    const RatioRow rows[]
        = { { 155, checked::resultText(window.CurrentAssets), checked::resultText(window.CurrentLiabilities) },
              { 185, ratio, QStringLiteral("1") } };
    // labelEnd is the end of the label printed at x 150 on the first row, which is what pushes the
    // figures clear of it.
    printRatioRows(rows, " : ", 9, 150 + PrintedLineWidth(QString::fromUtf8(label), 8, true));
    printPlacedTexts({ { .x = 100,
                         .y = 225,
                         .text = "Current or Working Capital Ratio = {ratio} : 1",
                         .colour = 12,
                         .bold = true } },
        values);
    printRatioFooter("A Balance Sheet Analysis.", { 10, 340, "Sometimes called Working Capital Ratio." });

    useValueVersion(window);
    printFormulaLine(onRatioPanel(20, "Current Ratio", "{assets}", "{liabilities}",
                         { { 10, " = {ratio}" }, { 10, " = {ratio} : 1" } }),
        values);
}

void drawAcidTest(RatioWindow& window)
{
    // The acid test puts its lower rule at 300 so that three input lines fit below it.
    beginRatioDrawing(window, 1000, 75, 300);
    printRatioInputs(window,
        { { "Current Assets = ", &RatioWindow::CurrentAssets, RatioFigure::Money, 330, 9 },
            { "Closing Stock = ", &RatioWindow::ClosingStock, RatioFigure::Money, 355, 6 },
            { "Current Liabilities = ", &RatioWindow::CurrentLiabilities, RatioFigure::Money, 380, 12 } });

    const std::optional<QString> acid = checked::textOf([&] {
        // (30000 − 9500) / 10000 = 2.05 with the defaults. The subtraction and the division sit in
        // one textOf, so either one failing leaves acid empty.
        const float quick = toSingle(double(window.CurrentAssets) - window.ClosingStock);
        return checked::resultText(ratioOf(quick, window.CurrentLiabilities));
    });
    ValueTexts values;
    values.set("assets", checked::resultText(window.CurrentAssets));
    values.set("stock", checked::resultText(window.ClosingStock));
    values.set("liabilities", checked::resultText(window.CurrentLiabilities));
    values.set("acid", acid);

    printFormulaLine({ .x = 150,
                         .y = 145,
                         .colour = 4,
                         .label = "Current Ratio (acid test)",
                         .numerator = "Current Assets - Closing Stock",
                         .denominator = "Current Liabilities",
                         .after = { { 10, " = {acid}" } },
                         .brokenStep = 35 },
        values);
    const RatioRow acidRow[] = { { 205, acid, QStringLiteral("1") } };
    // With no labelEnd, the left column moves only for a figure wider than 604, since 8 − (310 − w
    // / 2) is positive only then.
    printRatioRows(acidRow, "  :  ", 2);
    // Printed only when there is a result; the " : 1" after it is printed either way.
    if (acid)
        vb::skip(PrintTextRight, 365, 255, QStringLiteral("Acid Test = ") + *acid, 2, 8, vb::True);
    printPlacedTexts({ { .x = 370, .y = 255, .text = " : 1", .colour = 2, .bold = true } });
    printRatioFooter("A Balance Sheet Analysis.");

    useValueVersion(window);
    printFormulaLine(
        onRatioPanel(20, "Current Ratio (acid test)", "{assets} -  {stock}", "{liabilities}", { { 10, " = {acid}" } }),
        values);
}

void drawGearing(RatioWindow& window)
{
    // Five inputs, so the taller panel of 2000 / 15 = 133 is used.
    beginRatioDrawing(window, 2000, 75, 275);
    printRatioInputs(window,
        { { "Bank Loans = ", &RatioWindow::BankLoans, RatioFigure::Money, 300, 2 },
            { "Debentures = ", &RatioWindow::Debentures, RatioFigure::Money, 320, 5 },
            { "Loans = ", &RatioWindow::Loans, RatioFigure::Money, 340, 3 },
            { "Share Capitial = ", &RatioWindow::ShareCapital, RatioFigure::Money, 360, 6 },
            { "Reserves = ", &RatioWindow::Reserves, RatioFigure::Money, 380, 4 } });

    std::optional<float> longTermLoans;
    // With the defaults, 5265 + 1500 = 6765.
    vb::skip([&] { longTermLoans = toSingle(double(window.BankLoans) + window.Debentures); });
    std::optional<float> capitalEmployed;
    // With the defaults, 1000 + 2500 + 3250 = 6750.
    vb::skip([&] { capitalEmployed = toSingle(double(window.Loans) + window.ShareCapital + window.Reserves); });
    ValueTexts values;
    values.set("bank", checked::resultText(window.BankLoans));
    values.set("debentures", checked::resultText(window.Debentures));
    values.set("loans", checked::resultText(window.Loans));
    values.set("share", checked::resultText(window.ShareCapital));
    values.set("reserves", checked::resultText(window.Reserves));
    values.set("longTerm", checked::textOf(longTermLoans, checked::resultText));
    values.set("capital", checked::textOf(capitalEmployed, checked::resultText));
    // Needs both sums: 6765 / 6750 × 100 ≈ 100.22%.
    values.set("gearing", checked::textOf([&] {
        return checked::resultText(ratioOf(ratioWorked(longTermLoans), ratioWorked(capitalEmployed), 100));
    }));

    printPlacedTexts({ { .x = 100,
                           .y = 105,
                           .text = "Long-term Loans = Bank Loans + Debentures = {longTerm}",
                           .colour = 12,
                           .bold = true },
                         { .x = 100,
                             .y = 145,
                             .text = "Capital Employed = Loans + Share Capital + Reserves = {capital}",
                             .colour = 1,
                             .bold = true } },
        values);
    printFormulaLine({ .x = 200,
                         .y = 205,
                         .colour = 9,
                         .label = "Gearing",
                         .numerator = "Long-term Loans",
                         .denominator = "Capital Employed",
                         .after = { { 10, RatioTimes100 }, { 10, " = {gearing}%" } } },
        values);
    printRatioFooter("An Investment and Borrowing Ratio .");

    useValueVersion(window);
    // Long amounts carry a line on below; the line under it and the gearing
    // keep their distance from its end.
    int loansEnd = 20;
    // If this print fails, loansEnd keeps 20, so the next line still goes 30 lower, at 50.
    vb::skip([&] {
        loansEnd
            = PrintResultLine(10, 20, values.fill("Long-term Loans = {bank} + {debentures} = {longTerm}"), 9, 8, 15);
    });
    int capitalEnd = loansEnd + 30;
    vb::skip([&] {
        // Starts 30 below where the first line actually ended, so a first line that wrapped does
        // not overlap it.
        capitalEnd = PrintResultLine(
            10, loansEnd + 30, values.fill("Capital Employed = {loans} + {share} + {reserves} = {capital}"), 9, 8, 15);
    });
    // The gearing fraction follows 30 below the end of the second line.
    printFormulaLine(onRatioPanel(int16_t(capitalEnd + 30), "Gearing", "{longTerm}", "{capital}",
                         { { 5, RatioTimes100 }, { 10, " = {gearing}%" } }),
        values);
}

// The earnings per share in pence, as the earnings-per-share ratio works it,
// so the price-earnings ratio divides pence by pence.
void drawPriceEarnings(RatioWindow& window)
{
    // The PE drawing uses the 2000 panel height and rules at y 75 and 275, like gearing.
    beginRatioDrawing(window, 2000, 75, 275);
    printRatioInputs(window,
        { { "Net Profit After Tax = ", &RatioWindow::NetProfitAfterTax, RatioFigure::Money, 300, 3 },
            { "No Ordinary Shares = ", &RatioWindow::OrdinaryShares, RatioFigure::Number, 330, 4 },
            { "Market price (pence) = ", &RatioWindow::MarketPrice, RatioFigure::Number, 360, 5 } });

    std::optional<float> profitInPence;
    // Pounds to pence: 2250 × 100 = 225000.
    vb::skip([&] { profitInPence = toSingle(double(window.NetProfitAfterTax) * 100); });
    std::optional<float> earnings;
    // 225000 / 250 = 900 pence. Zero shares raise the division error, which leaves both earnings
    // and PE empty.
    vb::skip([&] { earnings = ratioOf(ratioWorked(profitInPence), window.OrdinaryShares); });
    ValueTexts values;
    values.set("profit", checked::textOf(profitInPence, checked::resultText));
    values.set("shares", checked::resultText(window.OrdinaryShares));
    values.set("price", checked::resultText(window.MarketPrice));
    values.set("earnings", checked::textOf(earnings, checked::resultText));
    // Pence over pence: 480 / 900 ≈ 0.533. A zero EPS leaves only this text out.
    values.set(
        "pe", checked::textOf([&] { return checked::resultText(ratioOf(window.MarketPrice, ratioWorked(earnings))); }));

    printFormulaLine({ .x = 150,
                         .y = 125,
                         .colour = 1,
                         .label = "Earnings per Share EPS",
                         .numerator = "Net profit after tax",
                         .denominator = "Number of Ordinary Shares",
                         .after = { { 10, " = {earnings} pence" } } },
        values);
    printFormulaLine({ .x = 150,
                         .y = 195,
                         .colour = 12,
                         .label = "PE Ratio",
                         .numerator = "Market Price (pence)",
                         .denominator = "Earnings per share (pence)",
                         .after = { { 10, " = {pe}" } } },
        values);
    printRatioFooter("A Shareholder Investment Analysis.");

    useValueVersion(window);
    printFormulaLine(
        onRatioPanel(20, "Earnings per Share EPS", "{profit}", "{shares}", { { 10, " = {earnings} pence" } }), values);
    // The panel's PE line reuses the earnings text, so it shows the same rounded pence as the EPS
    // line above it.
    printFormulaLine(onRatioPanel(60, "PE Ratio", "{price}", "{earnings}", { { 10, " = {pe}" } }), values);
}

} // namespace

void DrawRatio(RatioAnalysis& window, int subTopic)
{
    // Six sub-topics have their own drawing functions; every other index falls through to the
    // table.
    switch (subTopic) {
    case 0:
        drawMarkupMargin(window);
        return;
    case 4:
        drawStockTurnover(window);
        return;
    case 7:
        drawCurrentRatio(window);
        return;
    case 8:
        drawAcidTest(window);
        return;
    case 9:
        drawGearing(window);
        return;
    case 11:
        drawPriceEarnings(window);
        return;
    default:
        break;
    }
    // Each table entry has a different subTopic, so at most one drawing runs; an index found
    // neither here nor in the switch draws nothing.
    for (const SingleRatio& ratio : singleRatios())
        if (ratio.subTopic == subTopic)
            drawSingleRatio(window, ratio);
}
