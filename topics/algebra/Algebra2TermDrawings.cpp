// Terms multiplied, and divided with the variables cancelled.
#include "topics/algebra/Algebra2Drawings.h"

#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/algebra/Algebra2.h"
#include "topics/algebra/Algebra2Arithmetic.h"
#include "topics/algebra/Algebra2Notes.h"

ValueTexts algebra2ValueTexts(const Algebra2& window)
{
    ValueTexts values;
    values.set("A", checked::textOf(window.Algebra2A, checked::numberText));
    values.set("B", checked::textOf(window.Algebra2B, checked::numberText));
    values.set("C", checked::textOf(window.Algebra2C, checked::numberText));
    return values;
}

namespace {

std::optional<QString> termAnswerText(std::optional<float> answer)
{
    return checked::textOf(answer, checked::resultText);
}

PlacedText boldRow(int16_t x, int16_t y, const char* text, int32_t colour)
{
    return { .x = x, .y = y, .text = text, .colour = colour, .size = 10, .bold = true };
}

PlacedText panelRow(int16_t y, const char* text)
{
    return { .x = 10, .y = y, .text = text, .colour = 9 };
}

} // namespace

void DrawAlgebraMultiplication(Algebra2& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    ValueTexts values = algebra2ValueTexts(window);
    values.set("R",
        termAnswerText(
            algebra2Value(Algebra2Value::MinusSixtyFourABC, window.Algebra2A, window.Algebra2B, window.Algebra2C)));
    vb::skip(DrawRule, 40, 9);
    vb::skip(DrawRule, 210, 9);
    printPlacedTexts(
        {
            boldRow(400, 220, "Variable a = {A}", 6),
            boldRow(400, 240, "Variable b = {B}", 6),
            boldRow(400, 260, "Variable c = {C}", 6),
            greyUnderlined(30, 60, "Example.", true),
            boldRow(120, 60, "8a × 4b × (-2c)", 5),
            boldRow(100, 90, "= (8 × a) × (4 × b) × (-2 × c)", 12),
            boldRow(100, 120, "= -(8 × 4 × 2) × a × b × c", 4),
            boldRow(100, 150, "= -64 × a × b × c", 2),
            boldRow(100, 180, " = {R}", 9),
            greyNote(350, 90, "Expand equation."),
            greyNote(350, 120, "Group constants and align variables."),
            greyNote(350, 150, "Multiply constants."),
            greyUnderlined(20, 220, "Example."),
            greyNote(20, 240, "a = 3 : b = 5 : c = 8"),
            greyUnderlined(150, 220, "Equation Editor."),
            greyNote(150, 240, "(8 × a) × (4 × b) × (-2 × c)"),
            greyNote(150, 255, "-(8 × 4 × 2) × a × b × c"),
            greyNote(150, 270, "-64 × a × b × c"),
        },
        values);

    useValueVersion(window);
    printPlacedTexts(
        {
            panelRow(25, "= (8 × {A}) × (4 × {B}) × (-2 × {C})"),
            panelRow(50, "= -(8 × 4 × 2) × {A} × {B} × {C}"),
            panelRow(75, "= -64 × {A} × {B} × {C}"),
            panelRow(100, " = {R}"),
        },
        values);
}

void DrawAlgebraDivision(Algebra2& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    ValueTexts values = algebra2ValueTexts(window);
    values.set(
        "R", termAnswerText(algebra2Value(Algebra2Value::TwoAB, window.Algebra2A, window.Algebra2B, window.Algebra2C)));
    vb::skip(DrawRule, 40, 3);
    vb::skip(DrawRule, 240, 3);
    printPlacedTexts(
        {
            boldRow(400, 250, "Variable a = {A}", 5),
            boldRow(400, 270, "Variable b = {B}", 5),
            boldRow(400, 290, "Variable c = {C}", 5),
            greyUnderlined(30, 50, "Example.", true),
            { .x = 130, .y = 60, .colour = 6, .size = 10, .bold = true, .numerator = "2a²b²c", .denominator = "abc" },
            { .x = 120,
                .y = 100,
                .colour = 12,
                .size = 10,
                .bold = true,
                .numerator = "2(a × a) × (b × b) × c",
                .denominator = "a × b × c",
                .addEquals = true },
            greyNote(200, 130, "a,b and c cancelled above and below division line."),
            boldRow(120, 150, "= 2 × a × b", 4),
            boldRow(120, 180, " = 2ab", 2),
            boldRow(120, 210, " = {R}", 9),
            greyNote(400, 100, "Expand equation."),
            greyNote(400, 150, "c cancels completely."),
            greyNote(400, 180, "More compact expression."),
            greyUnderlined(20, 250, "Example."),
            greyNote(20, 270, "a = 9 : b = 5 : c = 7"),
            greyUnderlined(150, 250, "Equation Editor."),
            greyNote(150, 270, "(2 × a^2 × b^2 × c) / (a × b × c)"),
            greyNote(150, 285, "(2 × (a × a) × (b × b) × c)  / (a × b × c)"),
            greyNote(150, 300, "2 × a × b"),
        },
        values);

    // The panel multiplies the values as shown: 2.345 shows as 2.35 and is used so.
    useValueVersion(window);
    std::optional<float> shownAnswer;
    vb::skip([&] { shownAnswer = twoABFromTexts(values.fill("{A}"), values.fill("{B}")); });
    values.set("P", termAnswerText(shownAnswer));
    printPlacedTexts(
        {
            { .x = 10,
                .y = 25,
                .colour = 9,
                .numerator = "2 × ({A} × {A}) × ({B} × {B}) × {C}",
                .denominator = "{A} × {B} × {C}",
                .addEquals = true },
            panelRow(50, "= 2 × {A} × {B}"),
            panelRow(75, "= {P}"),
        },
        values);
}
