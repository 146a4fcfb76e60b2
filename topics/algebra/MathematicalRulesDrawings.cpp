/*
 * Draws the six Mathematical Rules pictures from the window's number fields. Each drawing fills a
 * ValueTexts table with named texts (A, B, X, S and so on), then passes a list of placed texts to
 * printPlacedTexts, which fills in the {name} markers. Rows marked Revealed or Hidden print
 * according to whether answers are revealed, so one list can hold both an answer and its
 * placeholder. Answers come from checked::textOf, which can yield no text. For the identities and
 * inverses, S is chosen here from Shared.RevealAnswers. The inequalities add TRUE/FALSE rows from
 * inequalityStatements and, once revealed, a number line.
 */
#include "topics/algebra/MathematicalRulesDrawings.h"

#include "common/Arithmetic.h"
#include "common/CheckedTexts.h"
#include "common/Drawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"
#include "topics/algebra/InequalityVerdicts.h"
#include "topics/algebra/MathematicalRules.h"

#include <optional>

namespace {

// The value text of a stored value or of a value computed from them; none
// where the computation fails.
// An answer while revealed: the value, or "?" where it cannot be computed.
template <class Compute> QString revealedAnswer(Compute compute)
{
    // Falling back to "?" keeps a row printable whenever checked::textOf yields no text for the
    // product or quotient.
    return checked::textOf(compute).value_or(QStringLiteral("?"));
}

// Frames the worked rows between y 60 and y 200, above the rule notes, which start at y 235 or
// lower.
void drawRules(int32_t colour)
{
    vb::skip(DrawRule, 60, colour);
    vb::skip(DrawRule, 200, colour);
}

// An answer "next" (10 after) the line before it: the revealed text, or what
// stands in its place while hidden.
PlacedText answerRow(int16_t y, const char* text, int32_t colour, ShownWhen shown)
{
    // Because afterPrevious is set, x is an offset from the end of the preceding text rather than
    // a page position. So the answer follows its equation whatever the length of that equation's
    // values.
    return {
        .x = 10, .y = y, .text = text, .colour = colour, .size = 10, .bold = true, .afterPrevious = true, .shown = shown
    };
}

} // namespace

void DrawSignRules(const MathematicalRules& window)
{
    const float a = window.FirstNumber;
    const float b = window.SecondNumber;
    ValueTexts values;
    values.set("A", checked::textOf([&] { return checked::numberText(a); }));
    values.set("B", checked::textOf([&] { return checked::numberText(b); }));
    // The product is taken in double and then narrowed with toSingle; with the start values 25 and
    // -30 it is -750. The quotient goes through divide, and if no text results it shows as "?".
    values.set("P", revealedAnswer([&] { return checked::numberText(toSingle(double(a) * b)); }));
    values.set("Q", revealedAnswer([&] { return checked::numberText(toSingle(divide(a, b))); }));
    drawRules(5);
    // Each answer has two rows at the same place: the Revealed one prints {P} or {Q}, and the
    // Hidden one prints "?".
    printPlacedTexts(
        {
            boldText(350, 10, "Number a = {A}", 1, 10),
            boldText(350, 30, "Number b = {B}", 1, 10),
            boldText(200, 80, "{A} × {B} = ", 9, 10),
            answerRow(80, "{P}", 13, ShownWhen::Revealed),
            answerRow(80, "?", 13, ShownWhen::Hidden),
            boldText(200, 130, "{A} ÷ {B} = ", 2, 10),
            answerRow(130, "{Q}", 13, ShownWhen::Revealed),
            answerRow(130, "?", 13, ShownWhen::Hidden),
            boldText(20, 235, "Multiplying          Dividing", 12, 8),
            boldText(20, 250, "(+a) × (+b)   and  (+a) ÷ (+b)   result positive", 12, 8),
            boldText(20, 265, "(-a) × (-b)   and  (-a) ÷ (-b)   result positive", 12, 8),
            boldText(20, 280, "(+a) × (-b)   and  (+a) ÷ (-b)   result negative", 12, 8),
            boldText(20, 295, "(-a) × (+b)   and  (-a) ÷ (+b)   result negative", 12, 8),
            { .x = 520, .y = 260, .text = "Example.", .colour = 8, .underline = true },
            { .x = 520, .y = 280, .text = "a = -(55) : b = -(63)", .colour = 8 },
        },
        values);
}

void DrawIdentityAddition(const MathematicalRules& window)
{
    ValueTexts values;
    values.set("X", checked::textOf([&] { return checked::numberText(window.IdentityX); }));
    // Once revealed, S is the entered value itself, since x + 0 = x; before that it is the letter
    // x. Both answer rows use ShownWhen::Always, so the choice is made here and not by the rows.
    values.set("S",
        Shared.RevealAnswers ? checked::textOf([&] { return checked::numberText(window.IdentityX); })
                             : std::optional<QString>(QStringLiteral("x")));
    drawRules(14);
    printPlacedTexts(
        {
            boldText(300, 30, "Real number x = {X}", 5, 10),
            boldText(200, 80, "{X} + 0", 6, 10),
            answerRow(80, " = {S}", 12, ShownWhen::Always),
            boldText(200, 120, " 0 + {X}", 4, 10),
            answerRow(120, " = {S}", 12, ShownWhen::Always),
            boldText(20, 250, "An identity is left unchanged when", 9, 8),
            boldText(20, 270, "combined with other elements.", 9, 8),
            boldText(20, 290, "Identity = 0", 9, 8),
            { .x = 420, .y = 260, .text = "Examples.", .colour = 8, .underline = true },
            { .x = 420, .y = 280, .text = "Numbers = 45.63, 12.96, -(4.5)", .colour = 8 },
        },
        values);
}

void DrawIdentityMultiplication(const MathematicalRules& window)
{
    ValueTexts values;
    values.set("N", checked::textOf([&] { return checked::numberText(window.ValueN); }));
    // Same pattern as the addition identity, but with n and 1: revealed, S is the entered n;
    // hidden, it is the letter n.
    values.set("S",
        Shared.RevealAnswers ? checked::textOf([&] { return checked::numberText(window.ValueN); })
                             : std::optional<QString>(QStringLiteral("n")));
    drawRules(11);
    printPlacedTexts(
        {
            boldText(300, 30, "Real number n = {N}", 6, 10),
            boldText(200, 80, "{N} × 1", 4, 10),
            answerRow(80, " = {S}", 9, ShownWhen::Always),
            boldText(200, 120, "1 × {N}", 12, 10),
            answerRow(120, " = {S}", 9, ShownWhen::Always),
            boldText(20, 250, "A real number n multiplied by 1", 2, 8),
            boldText(20, 265, "leaves n unchanged.", 2, 8),
            boldText(20, 280, "n × 1 = n", 2, 8),
            boldText(20, 295, "1 × n = n", 2, 8),
            { .x = 420, .y = 260, .text = "Examples.", .colour = 8, .underline = true },
            { .x = 420, .y = 280, .text = "Numbers = 125.96, 5, 145", .colour = 8 },
        },
        values);
}

void DrawInverseAddition(const MathematicalRules& window)
{
    // The sum is not computed: revealed, it is the rule's own 0.
    ValueTexts values;
    values.set("X", checked::textOf([&] { return checked::numberText(window.IdentityX); }));
    // M is the text of the negated value and is printed as the second operand; with x = 86.2 it is
    // the text of -86.2.
    values.set("M", checked::textOf([&] { return checked::numberText(-window.IdentityX); }));
    values.set("S", Shared.RevealAnswers ? QStringLiteral("0") : QStringLiteral("?"));
    drawRules(13);
    printPlacedTexts(
        {
            boldText(300, 30, "Identity x = {X}", 1, 10),
            boldText(200, 80, "{X} + {M}", 12, 10),
            answerRow(80, " = {S}", 5, ShownWhen::Always),
            boldText(200, 120, "{M} + {X}", 2, 10),
            answerRow(120, " = {S}", 5, ShownWhen::Always),
            boldText(20, 250, "The identity x will be cancelled when", 6, 8),
            boldText(20, 265, "added to the inverse identity.", 6, 8),
            boldText(20, 280, "x + (-x) = 0", 6, 8),
            boldText(20, 295, "(-x) + x = 0", 6, 8),
            { .x = 420, .y = 260, .text = "Examples.", .colour = 8, .underline = true },
            { .x = 420, .y = 280, .text = "Numbers = 18.56, 5.6, 99", .colour = 8 },
        },
        values);
}

void DrawInverseMultiplication(const MathematicalRules& window)
{
    // The product is not computed: revealed, it is the rule's own 1. Each
    // reciprocal line is one statement: without a reciprocal it is left out.
    ValueTexts values;
    values.set("N", checked::textOf([&] { return checked::numberText(window.ValueN); }));
    // R is 1 ÷ n written as a result text; with the start n = -256.35 it is about -0.0039.
    values.set("R", checked::textOf([&] { return checked::resultText(toSingle(divide(1, window.ValueN))); }));
    values.set("S", Shared.RevealAnswers ? QStringLiteral("1") : QStringLiteral("?"));
    drawRules(3);
    // The first row prints 1/{N} as a stacked fraction after "{N} × ", and the following answer
    // row continues from its end.
    printPlacedTexts(
        {
            boldText(350, 10, "Value n = {N}", 5, 10),
            { .x = 150,
                .y = 90,
                .text = "{N} × ",
                .colour = 12,
                .size = 10,
                .bold = true,
                .numerator = "1",
                .denominator = "{N}" },
            answerRow(90, " = {S}", 9, ShownWhen::Always),
            { .x = 20,
                .y = 150,
                .text = "Reciprocal of n = {R}",
                .colour = 6,
                .bold = true,
                .shown = ShownWhen::Revealed },
            { .x = 20, .y = 170, .text = "{N} × {R} = 1", .colour = 6, .bold = true, .shown = ShownWhen::Revealed },
            boldText(20, 250, "The multiplicative inverse of (n) is", 2, 8),
            boldText(20, 265, "the reciprocal of (n).", 2, 8),
            { .x = 20, .y = 290, .text = "n × ", .colour = 2, .bold = true, .numerator = "1", .denominator = "n" },
            { .x = 10, .y = 290, .text = " = 1", .colour = 2, .bold = true, .afterPrevious = true },
            { .x = 420, .y = 260, .text = "Examples.", .colour = 8, .underline = true },
            { .x = 420, .y = 280, .text = "Numbers = .0025, 16.6, 82", .colour = 8 },
        },
        values);
}

namespace {

// The number line from -100 to 100, three units a step, with a marker for
// each value. A marker whose position leaves the 16-bit range is left out.
void drawNumberLine(float v1, float v2, const ValueTexts& values)
{
    vb::skip(DrawBox, 0, 30, 187, BoxRelative, 620, 0, 0, QString());
    printPlacedTexts({
        { .x = 30, .y = 190, .text = "More Negative.", .colour = 8 },
        { .x = 570, .y = 190, .text = "More Positive.", .colour = 8 },
        { .x = 550, .y = 205, .text = "Number Line.", .colour = 8, .bold = true, .underline = true },
    });
    // Eleven labels, -100 to 100 in steps of twenty, placed 60 apart from x 25. Twenty units per
    // 60 pixels is the three-per-unit scale the markers use, and 0 falls at k = 5, x 325.
    for (int k = 0; k <= 10; ++k)
        vb::skip(PrintText, 25 + 60 * k, 175, FormatResult(float(-100 + 20 * k)), 8, 8, vb::False, TextStylePlain);

    const struct {
        float value;
        const char* text;
        int32_t colour;
        int16_t textY, lineY;
        float lineLength;
    } markers[] = { { v1, "v1 = {V1}", 1, 120, 135, 40 }, { v2, "v2 = {V2}", 4, 140, 155, 20 } };
    for (const auto& m : markers) {
        vb::skip([&] {
            // The label starts at 3v + 305. With v1 = 25 the label is at x 380 and the line at 3 ×
            // 25 + 328 = 403; v2 = -30 gives 215 and 238. The label and the line are placed in
            // separate vb::skip calls.
            const int16_t x = vb::CInt(toSingle(3.0 * m.value + 305));
            PrintText(x, m.textY, values.fill(m.text), m.colour, 8, vb::True, TextStylePlain);
        });
        vb::skip([&] {
            DrawBox(0, toSingle(3.0 * m.value + 328), m.lineY, BoxRelative, 0, m.lineLength, m.colour, QString());
        });
    }
}

} // namespace

void DrawInequalities(const MathematicalRules& window)
{
    const float v1 = window.FirstNumber;
    const float v2 = window.SecondNumber;
    ValueTexts values;
    values.set("V1", checked::textOf([&] { return checked::numberText(v1); }));
    values.set("V2", checked::textOf([&] { return checked::numberText(v2); }));
    printPlacedTexts(
        {
            boldText(450, 10, "Value v1 = {V1}", 1, 10),
            boldText(450, 30, "Value v2 = {V2}", 4, 10),
        },
        values);
    // In from the edge only where the larger zoom leaves it no room.
    const PlacedText note[] = {
        { .x = 420, .y = 300, .text = "Select calculations to show the 'number line'.", .colour = 8 },
    };
    printColumnInside(note, values);

    // Each statement carries its operator text and whether it holds for v1 and v2. Row i prints
    // "{V1}", the operator, "{V2}" and TRUE or FALSE, at the y and colour of places[i]; places has
    // four rows, from y 30 to y 90.
    const auto statements = inequalityStatements(v1, v2);
    const struct {
        int16_t y;
        int32_t colour;
    } places[] = { { 30, 9 }, { 50, 4 }, { 70, 2 }, { 90, 5 } };
    for (size_t i = 0; i < statements.size(); ++i) {
        vb::skip([&] {
            const QString text = values.fill("{V1}") + QString::fromLatin1(statements[i].op) + values.fill("{V2}")
                + (statements[i].holds ? QStringLiteral(" is TRUE") : QStringLiteral(" is FALSE"));
            PrintText(150, places[i].y, text, places[i].colour, 10, vb::True, TextStylePlain);
        });
    }

    // The number line appears only once answers are revealed, which is why the note above tells
    // the student to select calculations.
    if (Shared.RevealAnswers)
        drawNumberLine(v1, v2, values);

    // The rule notes start at y 240, below the number line's labels at y 190 and 205, so both can
    // show together.
    printPlacedTexts({
        boldText(20, 240, "Where one value is greater or less then another value.", 6, 8),
        boldText(20, 255, "v1 > v2   v1 greater than v2.", 9, 8),
        boldText(20, 270, "v1 < v2   v1 less than v2.", 4, 8),
        boldText(20, 285, "v1 >= v2  v1 greater than or equal to v2.", 2, 8),
        boldText(20, 300, "v1 <= v2  v1 less than or equal to v2.", 5, 8),
        { .x = 490, .y = 260, .text = "Example.", .colour = 8, .underline = true },
        { .x = 490, .y = 280, .text = "v1 = -(55) : v2 = -(63)", .colour = 8 },
    });
}
