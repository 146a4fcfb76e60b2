// The ratio as a bar of parts, and a quantity shared in proportion: text
// tables printed by one loop, with the bars and measures between them.
#include "topics/unlisted/RatioMathsDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/unlisted/RatioMaths.h"
#include "topics/unlisted/RatioMathsArithmetic.h"

#include <optional>
#include <vector>

namespace {

// A fraction after the current x (no label, no " = ").
constexpr PlacedText ratioFraction(
    int16_t gap, int16_t y, const char* numerator, const char* denominator, int32_t colour, int16_t size, bool bold)
{
    return { .x = gap,
        .y = y,
        .colour = colour,
        .size = size,
        .bold = bold,
        .numerator = numerator,
        .denominator = denominator,
        .afterPrevious = true };
}
constexpr PlacedText ratioAfter(int16_t gap, int16_t y, const char* text, int32_t colour, int16_t size, bool bold)
{
    return { .x = gap, .y = y, .text = text, .colour = colour, .size = size, .bold = bold, .afterPrevious = true };
}

// A part's measure whose label a narrow part would put over the one before
// it stands this much higher.
constexpr int16_t MeasureStep = -14;
// A share's label that would lie over the one before it, or over the example,
// stands this much higher.
constexpr int16_t ShareLabelStep = -13;

// The colours of the parts a, b and c in the bar.
constexpr int32_t PartColours[3] = { 12, 13, 2 };

const PlacedText RatioPartsTexts[] = {
    boldText(40, 200, "Part b. = {B}", 13),
    boldText(40, 220, "Part c. = {C}", 2),
    boldText(250, 15, "a + b + c = {total} parts", 8),
};

// The ratio beside the first part, and the example beyond it: a long part
// moves those after it on.
const PlacedText RatioLine[] = {
    boldText(40, 180, "Part a. = {A}", 12),
    boldText(200, 180, "Ratio  {A} : {B} : {C}", 1),
    headingText(520, 190, "Example."),
    headingText(520, 230, "Equation Editor."),
    noteText(520, 210, "a = 55 : b = 63 : c = 25", 8),
    noteText(520, 250, "d = a + b + c", 8),
    noteText(520, 270, "whole = a/d + b/d + c/d", 8),
};

const PlacedText RatioPartsFractions[] = {
    boldText(20, 260, "To find ratio between individual parts. a : b : c", 6),
    { .x = 20, .y = 285, .colour = 6, .size = 10, .bold = true, .numerator = "a", .denominator = "a + b + c" },
    ratioAfter(15, 285, "+", 6, 10, true),
    ratioFraction(10, 285, "b", "a + b + c", 6, 10, true),
    ratioAfter(15, 285, "+", 6, 10, true),
    ratioFraction(10, 285, "c", "a + b + c", 6, 10, true),
};

// A fraction of the panel too long for its row starts the row below.
constexpr PlacedText wrappedInPanel(PlacedText row)
{
    row.wrapStep = 35;
    return row;
}

// Printed only where there is a total to divide by.
const PlacedText RatioPartsPanel[] = {
    { .x = 10, .y = 20, .colour = 9, .numerator = "{A}", .denominator = "{total}" },
    wrappedInPanel(ratioAfter(5, 20, "+", 9, 8, false)),
    wrappedInPanel(ratioFraction(1, 20, "{B}", "{total}", 9, 8, false)),
    wrappedInPanel(ratioAfter(5, 20, "+", 9, 8, false)),
    wrappedInPanel(ratioFraction(1, 20, "{C}", "{total}", 9, 8, false)),
    wrappedInPanel(ratioAfter(5, 20, " = 1", 9, 8, false)),
};

const PlacedText QuantityTexts[] = {
    boldText(30, 25, "Quantity. = {D}", 9),
    boldText(30, 45, "a. = {A} parts", 12),
    boldText(30, 65, "b. = {B} parts", 2),
    boldText(30, 85, "c. = {C} parts", 5),
};

const PlacedText ShareLabels[] = {
    { .x = 250, .y = 175, .text = "{A} parts", .colour = 11 },
    { .x = 305, .y = 175, .text = "{B} parts", .colour = 11 },
    { .x = 360, .y = 175, .text = "{C} parts", .colour = 11 },
};

const PlacedText QuantityFormula[] = {
    boldText(20, 240, "To divide a quantity into given ratios.", 4, 8),
    boldText(20, 260, "Total number of parts = a + b + c", 4, 8),
    { .x = 20,
        .y = 290,
        .text = "a",
        .colour = 4,
        .bold = true,
        .numerator = "Quantity",
        .denominator = "Total parts",
        .addEquals = true },
    ratioAfter(10, 290, "× a", 4, 8, true),
    { .x = 20,
        .y = 290,
        .text = "b",
        .colour = 4,
        .bold = true,
        .numerator = "Quantity",
        .denominator = "Total parts",
        .addEquals = true,
        .afterPrevious = true },
    ratioAfter(8, 290, "× b", 4, 8, true),
    { .x = 20,
        .y = 290,
        .text = "c",
        .colour = 4,
        .bold = true,
        .numerator = "Quantity",
        .denominator = "Total parts",
        .addEquals = true,
        .afterPrevious = true },
    ratioAfter(10, 290, "× c", 4, 10, true),
};

// Beyond the bars; their labels step clear of it.
const PlacedText QuantityExample[] = {
    headingText(500, 110, "Example."),
    headingText(500, 150, "Equation Editor."),
    noteText(500, 130, "x = 125 : a = 6 : b = 12 : c = 8", 8),
    noteText(500, 170, "d = a + b + c", 8),
    noteText(500, 190, "y = x/d", 8),
    noteText(500, 210, "total = y × a + y × b + y × c", 8),
};

// A share's line that long values would carry past the panel's edge goes on
// beside the lower half of its fraction.
constexpr PlacedText brokenBeforeEquals(PlacedText row)
{
    row.brokenStep = 13;
    return row;
}

// Printed only where the shares could be worked out.
const PlacedText QuantityPanel[] = {
    { .x = 10, .y = 20, .text = "a.)", .colour = 9, .numerator = "{quantity}", .denominator = "{totalParts}" },
    brokenBeforeEquals(ratioAfter(10, 20, "× {A} = {SA}", 9, 8, false)),
    { .x = 10, .y = 50, .text = "b.)", .colour = 9, .numerator = "{quantity}", .denominator = "{totalParts}" },
    brokenBeforeEquals(ratioAfter(10, 50, "× {B} = {SB}", 9, 8, false)),
    { .x = 10, .y = 80, .text = "c.)", .colour = 9, .numerator = "{quantity}", .denominator = "{totalParts}" },
    brokenBeforeEquals(ratioAfter(10, 80, "× {C} = {SC}", 9, 8, false)),
};
// Its total line follows them, the total on a line of its own where long shares leave no room.
constexpr char QuantityTotal[] = "Total Quantity = {SA} + {SB} + {SC} = {D}";

ValueTexts ratioValueTexts(const RatioMaths& window)
{
    ValueTexts values;
    values.set("A", checked::textOf(window.ValueA, checked::numberText));
    values.set("B", checked::textOf(window.ValueB, checked::numberText));
    values.set("C", checked::textOf(window.ValueC, checked::numberText));
    values.set("D", checked::textOf(window.ValueD, checked::numberText));
    return values;
}

void drawRatioBar(const RatioBar& bar, float total, const ValueTexts& values)
{
    const float widths[3] = { bar.widthA, bar.widthB, bar.widthC };
    float left = bar.left;
    for (int i = 0; i < 3; ++i) {
        shadowedBox(left, 100, widths[i], 30, PartColours[i]);
        left += widths[i];
    }
    vb::skip([&] {
        DrawHorizontalMeasure(
            bar.left, 147, 310, 0, checked::signedText(total) + QStringLiteral(" parts"), vb::True, vb::True);
    });
    const char* const labels[3] = { "{A} parts", "{B} parts", "{C} parts" };
    std::vector<MeasureAlong> parts;
    left = bar.left;
    for (int i = 0; i < 3; ++i) {
        vb::skip([&] {
            parts.push_back({ left, vb::CInt(double(widths[i]) / 2 - 1), PartColours[i], values.fill(labels[i]) });
        });
        left += widths[i];
    }
    DrawMeasuresAlong(parts, 80, MeasureStep);
}

} // namespace

void DrawRatioParts(RatioMaths& window)
{
    vb::skip([&] { window.setCalcboxHeight(134); });
    ValueTexts values = ratioValueTexts(window);
    const std::optional<float> total = ratioTotal(window.ValueA, window.ValueB, window.ValueC);
    values.set("total", checked::textOf(total, checked::resultText));
    const std::optional<RatioBar> bar = ratioBar(window.ValueA, window.ValueB, window.ValueC);

    printPlacedTexts(RatioPartsTexts, values);
    if (bar && total)
        drawRatioBar(*bar, *total, values);
    constexpr double RatioGap = 12;
    // Where the ratio cannot stand beside the first part, it goes a row higher.
    constexpr int16_t RatioAbove = -20;
    printPlacedTexts(placeColumnsSideBySide(RatioLine, values, RatioGap, RatioAbove), values);
    printPlacedTexts(RatioPartsFractions, values);

    useValueVersion(window);
    if (bar)
        printPlacedTexts(RatioPartsPanel, values);
}

void DrawQuantityDivision(RatioMaths& window)
{
    vb::skip([&] { window.setCalcboxHeight(167); });
    ValueTexts values = ratioValueTexts(window);
    const std::optional<float> total = ratioTotal(window.ValueA, window.ValueB, window.ValueC);
    const std::optional<RatioShares> shares = ratioShares(window.ValueD, window.ValueA, window.ValueB, window.ValueC);
    values.set("totalParts", checked::textOf(total, checked::numberText));
    values.set("quantity", checked::textOf(window.ValueD, checked::resultText));
    if (shares) {
        values.set("SA", checked::textOf(shares->shareA, checked::numberText));
        values.set("SB", checked::textOf(shares->shareB, checked::numberText));
        values.set("SC", checked::textOf(shares->shareC, checked::numberText));
    }

    printPlacedTexts(QuantityTexts, values);
    if (shares) {
        if (const std::optional<float> scale = shareBarScale(*shares)) {
            const float heights[3] = { shares->shareA, shares->shareB, shares->shareC };
            const float xs[3] = { 245, 300, 355 };
            const int32_t colours[3] = { 12, 2, 5 };
            for (int i = 0; i < 3; ++i)
                vb::skip([&] { shadowedBox(xs[i], 190, 50, -checked::finite(heights[i] * *scale), colours[i]); });
        }
    }
    constexpr double LabelGap = 4;
    printPlacedTexts(placeStaggered(ShareLabels, values, LabelGap, ShareLabelStep, QuantityExample), values);
    printPlacedTexts(QuantityFormula, values);
    printPlacedTexts(QuantityExample, values);

    useValueVersion(window);
    if (shares) {
        printPlacedTexts(QuantityPanel, values);
        vb::skip([&] { PrintResultLine(10, 110, values.fill(QuantityTotal), 9, 8, 20); });
    }
}
