/*
 * Draws the two pictures of the Ratio window from its a, b, c and quantity fields. DrawRatioParts
 * scales a + b + c to one 620-unit bar of three coloured parts with measures along it, then prints
 * the parts' fractions of the whole. DrawQuantityDivision turns the quantity into three shares,
 * draws them as bars that are 200 units tall together, and prints each share's working. Both set
 * the calcbox height first, print on the picture, and call drawOnCalcbox before their panel
 * printing. Each computing step runs in its own vb::skip call.
 */
#include "topics/percent/RatioDrawings.h"
#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"

#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "platform/vbrt.h"
#include "topics/percent/PercentNumbers.h"
#include "topics/percent/PercentPrinting.h"
#include "topics/percent/Ratio.h"

#include <array>
#include <cmath>
#include <vector>

using vb::skip;

namespace {

const QString Parts = QStringLiteral(" parts");

struct RatioTexts {
    QString a, b, c;
};

// Formats the three values once, so the picture, the placed texts and the panel all show the same
// texts.
RatioTexts partTexts(const Ratio& window)
{
    using namespace percent;
    RatioTexts texts;
    skip([&] { texts.a = numberText(window.ValueA, true); });
    skip([&] { texts.b = numberText(window.ValueB, true); });
    skip([&] { texts.c = numberText(window.ValueC, true); });
    return texts;
}

// The ratio beside the first part, and the example beyond it: a long part
// moves those after it on.
const PlacedText RatioLine[] = {
    boldText(40, 180, "Part a. = {A}", 12),
    boldText(200, 180, "Ratio  {A} : {B} : {C}", 1),
    { 520, 190, "Example.", 8, 8, false, true },
    { 520, 210, "a = 55 : b = 63 : c = 25", 8, 8 },
    { 520, 230, "Equation Editor.", 8, 8, false, true },
    { 520, 250, "d = a + b + c", 8, 8 },
    { 520, 270, "whole = a/d + b/d + c/d", 8, 8 },
};
// The gap handed to placeColumnsSideBySide between the columns of RatioLine.
constexpr double RatioGap = 12;
// Where the ratio cannot stand beside the first part, it goes a row higher.
constexpr int16_t RatioAbove = -20;

// The fractions of the whole in the calculations panel, a fraction too long
// for the panel's row starting the row below.
constexpr int16_t PanelWrapStep = 35;
// A panel piece placed gap units after the piece before it, on the panel row at y 20.
constexpr PlacedText panelAfter(int16_t gap, const char* text)
{
    return { .x = gap, .y = 20, .text = text, .colour = 9, .afterPrevious = true, .wrapStep = PanelWrapStep };
}
constexpr PlacedText panelFraction(int16_t gap, const char* numerator)
{
    return { .x = gap,
        .y = 20,
        .colour = 9,
        .numerator = numerator,
        .denominator = "{total}",
        .afterPrevious = true,
        .wrapStep = PanelWrapStep };
}
// Reads a/total + b/total + c/total = 1. The first fraction is placed at x 10, and the others
// follow it. The {A}, {B}, {C} and {total} placeholders are filled from the ValueTexts given to
// printPlacedTexts.
const PlacedText PanelFractions[] = {
    { .x = 10, .y = 20, .colour = 9, .numerator = "{A}", .denominator = "{total}" },
    panelAfter(5, "+"),
    panelFraction(1, "{B}"),
    panelAfter(5, "+"),
    panelFraction(1, "{C}"),
    panelAfter(5, " = 1"),
};

// The example's figures: 6 + 12 + 8 = 26 parts and y = 125 ÷ 26 ≈ 4.808. The shares are then about
// 28.85, 57.69 and 38.46, which add back to 125.
const PlacedText QuantityExample[]
    = { { 512, 110, "Example.", 8, 8, false, true }, { 512, 130, "x = 125 : a = 6 : b = 12 : c = 8", 8, 8 },
          { 512, 150, "Equation Editor.", 8, 8, false, true }, { 512, 170, "d = a + b + c", 8, 8 },
          { 512, 190, "y = x/d", 8, 8 }, { 512, 210, "total = y × a + y × b + y × c", 8, 8 } };

// A part's measure whose label a narrow part would put over the one before
// it stands this much higher; so does a share's label over its bar.
constexpr int16_t PartMeasureStep = -14;
constexpr int16_t ShareLabelStep = -13;
constexpr int ShareLineStep = 13;

// Wraps DrawHorizontalMeasure, passing the half-length through vb::CInt.
void measure(double x, double y, double halfLength, int32_t colour, const QString& label)
{
    skip([&] { DrawHorizontalMeasure(float(x), float(y), vb::CInt(halfLength), colour, label, 1, 1); });
}

} // namespace

void DrawRatioParts(Ratio& window)
{
    using namespace percent;
    skip([&] { window.setCalcboxHeight(148); });
    const float a = window.ValueA;
    const float b = window.ValueB;
    const float c = window.ValueC;
    const RatioTexts texts = partTexts(window);
    const ValueTexts values { { "A", texts.a }, { "B", texts.b }, { "C", texts.c } };
    print(40, 200, QStringLiteral("Part b. = ") + texts.b, 13, 10, true);
    print(40, 220, QStringLiteral("Part c. = ") + texts.c, 2, 10, true);

    float total = 0;
    QString totalText;
    // The total is summed in double and narrowed with single, as are the scale and the widths
    // below.
    skip([&] { total = single(double(a) + b + c); });
    skip([&] { totalText = resultText(total); });
    print(250, 15, QStringLiteral("a + b + c = ") + totalText + Parts, 8, 10, true);

    // 620 units for the whole; without parts (a total of 0) the scale stays 0
    // and the bar collapses to the middle of the picture.
    float scale = 0;
    float wa = 0, wb = 0, wc = 0;
    // For the defaults 25 : 12 : 5, the total is 42 and scale = 620 ÷ 42 ≈ 14.762, so the widths
    // are about 369.05, 177.14 and 73.81. fabs keeps the scale from being negative.
    skip([&] { scale = single(divide(620, std::fabs(total))); });
    skip([&] { wa = single(double(scale) * a); });
    skip([&] { wb = single(double(scale) * b); });
    skip([&] { wc = single(double(scale) * c); });
    double x0 = 0;
    // Centres the bar in 700 units. Widths adding to 620 give x0 = CInt(80 ÷ 2) = 40. Zero widths
    // give 350.
    skip([&] { x0 = vb::CInt((700 - (double(wa) + wb + wc)) / 2); });
    // The three parts sit end to end, each starting where the one before it ends.
    shadowedBox(x0, 100, wa, 30, 12);
    shadowedBox(x0 + wa, 100, wb, 30, 13);
    shadowedBox(x0 + wa + wb, 100, wc, 30, 2);

    // One measure for the whole bar, labelled with its total number of parts. 310 is half of the
    // bar's 620 units.
    skip([&] { measure(x0, 147, 310, 0, strText(total) + Parts); });
    std::vector<MeasureAlong> parts;
    const double lefts[] = { x0, x0 + wa, x0 + wa + wb };
    const float widths[] = { wa, wb, wc };
    const int32_t colours[] = { 12, 13, 2 };
    const QString labels[] = { texts.a + Parts, texts.b + Parts, texts.c + Parts };
    // Each part's measure starts at the part's left edge, with half its width less one, rounded
    // half-even. A width of 369.05 gives 183.525, which becomes 184.
    for (size_t i = 0; i < 3; ++i)
        skip([&] {
            parts.push_back(
                { float(lefts[i]), vb::CInt(vb::roundHalfEven(double(widths[i]) / 2 - 1)), colours[i], labels[i] });
        });
    DrawMeasuresAlong(parts, 80, PartMeasureStep);

    printPlacedTexts(placeColumnsSideBySide(RatioLine, values, RatioGap, RatioAbove), values);
    print(20, 260, QStringLiteral("To find ratio between individual parts. a : b : c"), 6, 10, true);
    const QString whole = QStringLiteral("a + b + c");
    // Each later piece of this line is placed with nextX, so the three fractions and their plus
    // signs follow one another along y 285.
    printFraction(20, 285, 10, QString(), 6, false, QStringLiteral("a"), whole, true);
    print(nextX(15), 285, QStringLiteral("+"), 6, 10, true);
    printFraction(nextX(10), 285, 10, QString(), 6, false, QStringLiteral("b"), whole, true);
    print(nextX(15), 285, QStringLiteral("+"), 6, 10, true);
    printFraction(nextX(10), 285, 10, QString(), 6, false, QStringLiteral("c"), whole, true);

    // The printing from here on goes to the calculations panel.
    drawOnCalcbox(window);
    ValueTexts panelValues = values;
    // The panel's fractions also need the total as their common denominator.
    panelValues.set("total", totalText);
    printPlacedTexts(PanelFractions, panelValues);
}

void DrawQuantityDivision(Ratio& window)
{
    using namespace percent;
    skip([&] { window.setCalcboxHeight(167); });
    const float quantity = window.Quantity;
    const std::array<float, 3> values { window.ValueA, window.ValueB, window.ValueC };
    const RatioTexts texts = partTexts(window);
    const std::array<QString, 3> valueTexts { texts.a, texts.b, texts.c };
    QString quantityText;
    skip([&] { quantityText = numberText(quantity, true); });
    print(30, 25, QStringLiteral("Quantity. = ") + quantityText, 9, 10, true);
    print(30, 45, QStringLiteral("a. = ") + texts.a + Parts, 12, 10, true);
    print(30, 65, QStringLiteral("b. = ") + texts.b + Parts, 2, 10, true);
    print(30, 85, QStringLiteral("c. = ") + texts.c + Parts, 5, 10, true);

    // Without parts (a total of 0) the shares and the scale stay 0: flat bars.
    float total = 0;
    // The total sums the parts themselves. The bar scale further down uses the absolute values of
    // the shares.
    skip([&] { total = single(double(values[0]) + values[1] + values[2]); });
    std::array<float, 3> shares {};
    std::array<QString, 3> shareTexts;
    for (size_t i = 0; i < 3; ++i) {
        // share = quantity ÷ total × part. For 500 and 25 : 12 : 5, 500 ÷ 42 ≈ 11.905 gives about
        // 297.62, 142.86 and 59.52.
        skip([&] { shares[i] = single(divide(quantity, total) * values[i]); });
        skip([&] { shareTexts[i] = numberText(shares[i], true); });
    }
    float scale = 0;
    // Makes the three absolute shares 200 units tall together. For the defaults, 200 ÷ 500 = 0.4,
    // so the bars are about 119.05, 57.14 and 23.81 high.
    skip([&] {
        scale = single(divide(200, double(std::fabs(shares[0])) + std::fabs(shares[1]) + std::fabs(shares[2])));
    });

    const std::array<int16_t, 3> barX { 245, 300, 355 };
    const std::array<int32_t, 3> barColour { 12, 2, 5 };
    for (size_t i = 0; i < 3; ++i) {
        // Each bar's foot stays at y 190, with its top at 190 minus its height.
        skip([&] {
            const float height = single(double(shares[i]) * scale);
            shadowedBox(barX[i], 190 - double(height), 50, height, barColour[i]);
        });
    }
    // The labels start 5 units into each bar at y 175. placeStaggered raises a label by
    // ShareLabelStep where it would run into another label or into the example.
    const PlacedText shareLabels[] = {
        { .x = int16_t(barX[0] + 5), .y = 175, .text = "{A} parts", .colour = 11 },
        { .x = int16_t(barX[1] + 5), .y = 175, .text = "{B} parts", .colour = 11 },
        { .x = int16_t(barX[2] + 5), .y = 175, .text = "{C} parts", .colour = 11 },
    };
    const ValueTexts partValues { { "A", texts.a }, { "B", texts.b }, { "C", texts.c } };
    constexpr double LabelGap = 4;
    // The example beyond the bars, in from the edge only where the larger zoom
    // leaves it no room; the labels step clear of it.
    const std::vector<PlacedText> example = placeColumnInside(QuantityExample, {});
    printPlacedTexts(placeStaggered(shareLabels, partValues, LabelGap, ShareLabelStep, example), partValues);

    printPlacedTexts({ { 20, 240, "To divide a quantity into given ratios.", 4, 8, true },
        { 20, 260, "Total number of parts = a + b + c", 4, 8, true } });
    const QString quantityOverParts[] = { QStringLiteral("Quantity"), QStringLiteral("Total parts") };
    printFraction(20, 290, 8, QStringLiteral("a"), 4, true, quantityOverParts[0], quantityOverParts[1], true);
    print(nextX(10), 290, QStringLiteral(" ") + Symbol::Times + QStringLiteral(" a"), 4, 8, true);
    printFraction(nextX(20), 290, 8, QStringLiteral("b"), 4, true, quantityOverParts[0], quantityOverParts[1], true);
    print(nextX(8), 290, QStringLiteral(" ") + Symbol::Times + QStringLiteral(" b"), 4, 8, true);
    printFraction(nextX(20), 290, 8, QStringLiteral("c"), 4, true, quantityOverParts[0], quantityOverParts[1], true);
    print(nextX(10), 290, QStringLiteral(" ") + Symbol::Times + QStringLiteral(" c"), 4, 10, true);
    printPlacedTexts(example);

    drawOnCalcbox(window);
    QString quantityResult;
    QString totalText;
    skip([&] { quantityResult = resultText(quantity); });
    skip([&] { totalText = resultText(total); });
    // The panel rows stand at y 20 + 30i, that is 20, 50 and 80. Each shows quantity/total × part
    // = share.
    const char* labels[] = { "a.)", "b.)", "c.)" };
    for (size_t i = 0; i < 3; ++i) {
        const double y = 20 + 30 * double(i);
        printFraction(10, y, 8, QString::fromLatin1(labels[i]), 9, false, quantityResult, totalText, false);
        // Long values carry the share on beside the lower half of its fraction.
        skip([&] {
            PrintResultLine(vb::CInt(nextX(10)), vb::CInt(y),
                QStringLiteral(" ") + Symbol::Times + QStringLiteral(" ") + valueTexts[i] + QStringLiteral(" = ")
                    + shareTexts[i],
                9, 8, ShareLineStep);
        });
    }
    // The total on a line of its own where long shares leave no room.
    PrintResultLine(10, 110,
        QStringLiteral("Total Quantity = ") + shareTexts[0] + QStringLiteral(" + ") + shareTexts[1]
            + QStringLiteral(" + ") + shareTexts[2] + QStringLiteral(" = ") + quantityText,
        9, 8, 20);
}
