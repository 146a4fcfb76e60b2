// The formula of a rectangle's area, c = a × b, transposed for c and for b.
#include "common/AreaFormulaTransformation.h"

#include "common/AlgebraExampleValues.h"
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/FormulaText.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <optional>

namespace {

// Entries with afterPrevious follow the entry printed just before them, so this table's order is
// also its left-to-right layout on each line.
const PlacedText AreaFormulaFirstExample[] = {
    { .x = 270, .y = 25, .text = "Area of rectangle c = length side a × length side b", .bold = true },
    { .x = 20, .y = 5, .text = "Example 1. Transpose the formula to make c the subject.", .colour = 1, .bold = true },
    { .x = 100,
        .y = 30,
        .text = "a",
        .colour = 12,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "b",
        .addEquals = true },
    { .x = 100, .y = 60, .text = "a × b = ", .colour = 9, .size = 10, .bold = true },
    { .x = 0,
        .y = 60,
        .colour = 9,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "b",
        .afterPrevious = true },
    { .x = 10, .y = 60, .text = "× b", .colour = 9, .size = 10, .bold = true, .afterPrevious = true },
    { .x = 275, .y = 60, .text = "Multiply L.H.S and R.H.S by b." },
    // Line 3 repeats line 2; only its note speaks of the cancelling.
    { .x = 100, .y = 90, .text = "a × b = ", .colour = 2, .size = 10, .bold = true },
    { .x = 0,
        .y = 90,
        .colour = 2,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "b",
        .afterPrevious = true },
    { .x = 10, .y = 90, .text = "× b", .colour = 2, .size = 10, .bold = true, .afterPrevious = true },
    { .x = 275, .y = 90, .text = "Cancel variables b on R.H.S." },
    { .x = 100, .y = 120, .text = "a × b = c", .colour = 5, .size = 10, .bold = true },
    { .x = 275, .y = 120, .text = "Rewrite with the subject on the L.H.S." },
    { .x = 100, .y = 150, .text = "c = a × b", .colour = 1, .size = 10, .bold = true },
    { .x = 275, .y = 150, .text = "Area c = {area}²", .colour = 1 },
    { .x = 20, .y = 150, .text = "Side a = {a}", .colour = 8, .afterPrevious = true },
    { .x = 20, .y = 150, .text = "Side b = {b}", .colour = 8, .afterPrevious = true },
};

const PlacedText AreaFormulaSecondExample[] = {
    { .x = 20, .y = 175, .text = "Example 2. Now to make b the subject.", .colour = 4, .bold = true },
    { .x = 100, .y = 210, .text = "a × b = c", .colour = 5, .size = 10, .bold = true },
    { .x = 275, .y = 210, .text = "From line 4. above." },
    { .x = 92, .y = 240, .colour = 3, .size = 10, .bold = true, .numerator = "a × b", .denominator = "a" },
    { .x = 10,
        .y = 240,
        .colour = 3,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "a",
        .addEquals = true,
        .afterPrevious = true },
    { .x = 275, .y = 240, .text = "Divide L.H.S and R.H.S by a and cancel." },
    { .x = 100,
        .y = 270,
        .text = "b",
        .colour = 4,
        .size = 10,
        .bold = true,
        .numerator = "c",
        .denominator = "a",
        .addEquals = true },
    { .x = 275, .y = 270, .text = "Side b = {b}", .colour = 4 },
    { .x = 20, .y = 270, .text = "Area c = {area}²", .colour = 8, .afterPrevious = true },
    { .x = 20, .y = 270, .text = "Side a = {a}", .colour = 8, .afterPrevious = true },
};

// The same steps with the numbers, without units: lines 1 and 2, line 3 in
// three parts around its fraction (whose ends place the cancel strokes),
// lines 4 and 5.
const PlacedText AreaFormulaValueLinesToFraction[] = {
    { .x = 10, .y = 30, .text = "1).  {A}", .colour = 9, .numerator = "{C}", .denominator = "{B}", .addEquals = true },
    { .x = 10, .y = 60, .text = "2).  {A} × {B} = ", .colour = 9 },
    { .x = 0, .y = 60, .colour = 9, .numerator = "{C}", .denominator = "{B}", .afterPrevious = true },
    { .x = 10, .y = 60, .text = "× {B}", .colour = 9, .afterPrevious = true },
    { .x = 10, .y = 90, .text = "3).  {A} × {B} = ", .colour = 9 },
};
// Kept as its own table so that the x can be read just before and just after the fraction.
const PlacedText AreaFormulaValueLine3Fraction[] = {
    { .x = 0, .y = 90, .colour = 9, .numerator = "{C}", .denominator = "{B}", .afterPrevious = true },
};
const PlacedText AreaFormulaValueLine3End[] = {
    { .x = 10, .y = 90, .text = "× {B}", .colour = 9, .afterPrevious = true },
};
// Each {A}, {B} and {C} is filled from the number texts set in drawAreaFormulaTransformation.
const PlacedText AreaFormulaValueLines4To5[] = {
    { .x = 10, .y = 120, .text = "4).  {A} × {B} = {C}", .colour = 9 },
    { .x = 10, .y = 150, .text = "5).  {C} = {A} × {B}", .colour = 9 },
};

// The second example's panel: its line 2 ends with the fraction whose
// printed end places the second stroke.
const PlacedText AreaFormulaSecondValueLines1To2[] = {
    { .x = 10, .y = 190, .text = "1).  {A} × {B} = {C}", .colour = 9 },
    { .x = 10, .y = 220, .text = "2).  ", .colour = 9, .numerator = "{A} × {B}", .denominator = "{A}" },
};
// The last line of the second example, b = c ÷ a, printed after its strokes are drawn.
const PlacedText AreaFormulaSecondValueLine3[] = {
    { .x = 10,
        .y = 250,
        .text = "3).   {B}",
        .colour = 9,
        .numerator = "{C}",
        .denominator = "{A}",
        .addEquals = true },
};

// Formats a length into a fresh string through FormatLength's output argument.
QString areaFormulaLengthText(float value)
{
    QString out;
    FormatLength(value, out);
    return out;
}

void printAreaFormulaLineNumbers(int count, int16_t firstY)
{
    for (int k = 0; k < count; ++k)
        vb::skip(PrintText, 50, firstY + 30 * k, FormatResult(float(k + 1)) + QStringLiteral(")."), 8, 8, vb::False,
            TextStylePlain);
}

// The printed width of a text at size 8, measured by printing it where the
// panel shows nothing, as the panel's own texts are printed.
int16_t areaFormulaPrintedWidth(const std::optional<QString>& text)
{
    // Without a text, or when the print fails, the width keeps this starting value.
    int16_t width = vb::False;
    if (text)
        vb::skip([&] { PrintText(10, 300, *text, 14, 8, width, TextStylePlain); });
    return width;
}

// A stroke of colour 12 across a factor: from (x, y) right by width and 10 down.
void drawCancelStroke(double x, int16_t y, int16_t width)
{
    // Moved left by Shared.DisplayZoom, so the stroke shifts one unit for each zoom step.
    vb::skip([&] { DrawLineRel(vb::CInt(x - Shared.DisplayZoom), y, width, -10, 12); });
}

} // namespace

void drawAreaFormulaTransformation(float a, float b, CancelStrokes strokes, const std::function<void()>& toValueVersion)
{
    // None when a × b is beyond a Single; the texts built from it below are handed that none as
    // well.
    const std::optional<float> area = algebraExampleValue(AlgebraExampleValue::Area, a, b);

    ValueTexts lengths;
    lengths.set("a", checked::textOf(a, areaFormulaLengthText));
    lengths.set("b", checked::textOf(b, areaFormulaLengthText));
    lengths.set("area", checked::textOf(area, areaFormulaLengthText));
    // The title is printed first, then the five line numbers, then the rest of the first example.
    printPlacedTexts(std::span(AreaFormulaFirstExample, 1), lengths);
    printAreaFormulaLineNumbers(5, 32);
    printPlacedTexts(std::span(AreaFormulaFirstExample).subspan(1), lengths);
    // Draws the rule that separates the two examples; if it fails, it is skipped and the drawing
    // goes on.
    vb::skip(DrawRule, 170, 2);
    printAreaFormulaLineNumbers(3, 212);
    printPlacedTexts(AreaFormulaSecondExample, lengths);

    // From here on, everything prints into the calculations panel. A failure inside toValueVersion
    // is skipped, so the panel drawing still runs.
    vb::skip([&] { toValueVersion(); });
    ValueTexts numbers;
    const std::optional<QString> aText = checked::textOf(a, checked::resultText);
    const std::optional<QString> bText = checked::textOf(b, checked::resultText);
    numbers.set("A", aText);
    numbers.set("B", bText);
    numbers.set("C", checked::textOf(area, checked::resultText));
    // Widths are measured only when strokes are drawn; otherwise they stay 0 and go unused.
    const bool drawsStrokes = strokes == CancelStrokes::Drawn;
    int16_t widthB = 0;
    int16_t widthA = 0;
    if (drawsStrokes) {
        // Measured after the switch to the panel and before its lines are printed, so the
        // measuring print never falls between an entry and the one that follows it.
        widthB = areaFormulaPrintedWidth(bText);
        widthA = areaFormulaPrintedWidth(aText);
    }

    printPlacedTexts(AreaFormulaValueLinesToFraction, numbers);
    std::optional<int16_t> fractionStart;
    // nextX is read just before and just after the fraction, giving its start and end. If a read
    // fails, that value stays none and no line-3 strokes are drawn.
    vb::skip([&] { fractionStart = nextX(0); });
    printPlacedTexts(AreaFormulaValueLine3Fraction, numbers);
    std::optional<int16_t> fractionEnd;
    vb::skip([&] { fractionEnd = nextX(0); });
    printPlacedTexts(AreaFormulaValueLine3End, numbers);
    if (drawsStrokes && fractionStart && fractionEnd) {
        const double x1 = *fractionStart;
        const double x2 = *fractionEnd;
        // Centres the first stroke on the fraction's denominator: with x1 = 100, x2 = 140 and
        // widthB = 20, it starts at (140 − 100 − 20) / 2 + 100 + 5 = 115.
        drawCancelStroke((x2 - x1 - widthB) / 2 + x1 + 5, 109, widthB);
        // The second stroke goes past the fraction's end, across the "× {B}" printed after it.
        drawCancelStroke(x2 + 21, 102, widthB);
    }
    printPlacedTexts(AreaFormulaValueLines4To5, numbers);

    // Drawn before the second example's panel lines; if it fails, it is skipped.
    vb::skip(DrawBox, 0, 10, 180, BoxRelative, 390, 0, 12, QString());
    printPlacedTexts(AreaFormulaSecondValueLines1To2, numbers);
    // Its end x, as the fraction gives it back.
    std::optional<int16_t> secondEnd;
    vb::skip([&] {
        int16_t end = vb::False;
        PrintStackedFraction(nextX(10), 220, 8, QString(), 9, vb::True, numbers.fill("{C}"), numbers.fill("{A}"), end);
        secondEnd = end;
    });
    if (drawsStrokes) {
        // The first stroke sits at a fixed x. The second is centred between x 32 and 70 before the
        // end: with secondEnd = 150 and widthA = 20, it starts at (150 − 70 − 20) / 2 + 32 = 62.
        drawCancelStroke(32, 224, widthA);
        if (secondEnd)
            drawCancelStroke((*secondEnd - 70 - widthA) / 2.0 + 32, 239, widthA);
    }
    printPlacedTexts(AreaFormulaSecondValueLine3, numbers);
}
