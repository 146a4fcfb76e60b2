/*
 * Draws the directed-number topic from the window's ValueA, ValueB and AddMode: x and y printed
 * with their signs, x + y or x - y worked out as a Single, and the answer shown as text, as three
 * bars from a zero line at x 195, and as markers on a number line from -100 to 100. Each drawing
 * step goes through vb::skip, so a step that fails is left out and the rest still draw. The three
 * bars share one scale, so their lengths compare directly.
 */
#include "topics/number/DirectedNumbers.h"

#include "common/Drawing.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "topics/number/NumberSystems.h"
#include "topics/number/SignedBars.h"
#include "topics/number/SignedNumberArithmetic.h"

namespace {

// A positive value is written with its sign; a negative one is bracketed with
// its minus already, and zero has none.
QString signedText(float value)
{
    // The "+" is added only above zero; for zero and negatives the text is just what FormatResult
    // writes, e.g. 5 gives "+" then FormatResult(5).
    return (value > 0 ? QStringLiteral("+") : QString()) + FormatResult(value);
}

// Value v of -100 to 100 sits at x = 225 + 2.5 v on the number line.
float numberLineX(float value)
{
    // Example: -100 maps to -25, 0 to 225 and 100 to 475. These are the same places the tick
    // labels below use (-25 + 50 i for the values -100 + 20 i), so markers line up with the ticks.
    return 225 + 2.5f * value;
}

} // namespace

void DrawDirectedNumbers(NumberSystems& window)
{
    vb::skip([&] { window.setCalcboxHeight(134); });
    const float x = window.ValueA;
    const float y = window.ValueB;
    // Any AddMode other than vb::False counts as adding.
    const bool adding = window.AddMode != vb::False;

    vb::skip(DrawBox, 2, 195, 110, BoxRelative, 0, 40, 0, QStringLiteral("B"));
    vb::skip(DrawBox, 0, 50, 150, BoxRelative, 300, 0, 0, QString());
    printPlacedTexts({ { 195, 155, "0", 0, 8, true }, { 40, 155, "-n", 0, 8, true }, { 350, 155, "+n", 0, 8, true } });

    vb::skip(PrintText, 400, 40, QStringLiteral("x = ") + signedText(x), 4, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 400, 60, QStringLiteral("y = ") + signedText(y), 12, 8, vb::True, TextStylePlain);

    // The button names the other operation.
    float answer = 0;
    // The sum is taken in double and then narrowed to a Single; if that step fails, answer keeps
    // its 0 and every answer text below shows 0.
    vb::skip([&] { answer = signedwork::toSingle(adding ? double(x) + y : double(x) - y); });
    vb::skip(PrintText, 450, 150, adding ? QStringLiteral("Addition") : QStringLiteral("Subtraction"), 6, 10, vb::True,
        TextStyleUnderline);
    vb::skip([&] { (*window.Trigger())(1).setCaption(adding ? QStringLiteral("Subtract") : QStringLiteral("Add")); });
    vb::skip(PrintText, 0, 200,
        QStringLiteral("Answer = ") + signedText(x) + (adding ? QStringLiteral(" + ") : QStringLiteral(" - "))
            + signedText(y) + QStringLiteral(" = ") + signedText(answer),
        9, 7, vb::True, TextStylePlain);
    vb::skip(PrintText, 400, 80, QStringLiteral("Answer = ") + FormatResult(answer), 9, 8, vb::True, TextStylePlain);

    // The answer's bar is built from the two bars, not from the answer.
    float scale = 0;
    // If barScale fails, scale stays 0 and all three bars are drawn with no length.
    vb::skip([&] { scale = signedwork::barScale(120, { x, y }); });
    const float lx = scale * x;
    const float ly = scale * y;
    const float lAnswer = adding ? lx + ly : lx - ly;
    // The bars stand at y 110, 120 and 130 in colours 4, 12 and 9, the same colours as the x, y
    // and answer texts and the legend squares.
    drawBarsFromZero(195, { { 110, lx, 4 }, { 120, ly, 12 }, { 130, lAnswer, 9 } });

    struct LegendRow {
        int16_t y;
        int32_t colour;
        const char* text;
    };
    for (const LegendRow& row :
        { LegendRow { 168, 4, "x" }, LegendRow { 183, 12, "y" }, LegendRow { 198, 9, "Answer" } }) {
        // Each legend row is a filled 10 by 10 square at x 250, with its name in the same colour
        // at x 280 on the same y.
        vb::skip(DrawBox, 0, 250, row.y, BoxRelative, 10, 10, row.colour, QStringLiteral("BF"));
        vb::skip(PrintText, 280, row.y, QString::fromLatin1(row.text), row.colour, 8, vb::False, TextStylePlain);
    }

    vb::skip(DrawBox, 0, -20, 287, BoxRelative, 520, 0, 0, QString());
    printPlacedTexts({ { -20, 290, "More Negative.", 8, 8 }, { 420, 290, "More Positive.", 8, 8 },
        { 320, 302, "Number Line.", 8, 8, true, true } });
    // Eleven labels from -100 to 100 in steps of 20, placed 50 apart; this is 2.5 per unit, as in
    // numberLineX.
    for (int i = 0; i <= 10; ++i)
        vb::skip(PrintText, -25 + 50 * i, 275, FormatResult(float(-100 + 20 * i)), 8, 8, vb::False, TextStylePlain);

    // Markers for x and y down to the marks; the answer gets none.
    vb::skip(
        PrintText, numberLineX(x) + 5, 220, QStringLiteral("x = ") + signedText(x), 1, 8, vb::True, TextStylePlain);
    // The x marker runs 40 down from 235 and the y marker 20 down from 255, so both end at 275
    // while their texts at 220 and 240 stay apart.
    vb::skip(DrawBox, 0, numberLineX(x) + 3, 235, BoxRelative, 0, 40, 1, QString());
    vb::skip(
        PrintText, numberLineX(y) + 5, 240, QStringLiteral("y = ") + signedText(y), 4, 8, vb::True, TextStylePlain);
    vb::skip(DrawBox, 0, numberLineX(y) + 3, 255, BoxRelative, 0, 20, 4, QString());

    printPlacedTexts({ { -25, 30, "Number Rules.", 6, 8, true, true }, { -25, 45, "x + (+y) = x + y", 6, 8, true },
        { -25, 58, "x - (+y) = x - y", 6, 8, true }, { -25, 71, "x + (-y) = x - y", 6, 8, true },
        { -25, 84, "x - (-y) = x + y", 6, 8, true }, { 225, 10, "Examples.", 8, 8, false, true },
        { 225, 30, "25 + 15", 8, 8 }, { 225, 45, "18 - (-18)", 8, 8 } });
}
