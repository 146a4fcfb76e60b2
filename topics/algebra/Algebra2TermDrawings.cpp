// Terms multiplied, and divided with the variables cancelled.
#include "topics/algebra/Algebra2Drawings.h"

#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/algebra/Algebra2.h"
#include "topics/algebra/Algebra2Arithmetic.h"
#include "topics/algebra/Algebra2FractionChain.h"
#include "topics/algebra/Algebra2Notes.h"

#include <initializer_list>

// Shared by all four drawings, which then add their own R (and P for division) to the same
// ValueTexts.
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

// Every plain panel row sits at x 10 in colour 9.
PlacedText panelRow(int16_t y, const char* text)
{
    return noteText(10, y, text, 9);
}

// The panel's products: long values carry one on a row lower, broken before
// a " × ", in the gap before the next line.
void printPanelProducts(std::initializer_list<PlacedText> rows, const ValueTexts& values)
{
    // A carried row is 12 lower, inside the 25 between panel rows, so it does not run into the
    // next row.
    constexpr int RowStep = 12;
    for (const PlacedText& row : rows)
        vb::skip([&] {
            PrintResultLineBrokenAt(row.x, row.y, values.fill(row.text), row.colour, row.size, RowStep, 20, row.bold,
                { .signs = QStringLiteral("×") });
        });
}

} // namespace

void DrawAlgebraMultiplication(Algebra2& window)
{
    // This drawing prints no fraction chains, so the panel keeps this fixed height and never
    // grows.
    vb::skip([&] { window.setCalcboxHeight(148); });
    ValueTexts values = algebra2ValueTexts(window);
    // R is -64abc: a = 2, b = 4 and c = 6 give -3072.
    values.set("R",
        termAnswerText(
            algebra2Value(Algebra2Value::MinusSixtyFourABC, window.Algebra2A, window.Algebra2B, window.Algebra2C)));
    vb::skip(DrawRule, 40, 9);
    vb::skip(DrawRule, 210, 9);
    printPlacedTexts(
        {
            boldText(400, 220, "Variable a = {A}", 6),
            boldText(400, 240, "Variable b = {B}", 6),
            boldText(400, 260, "Variable c = {C}", 6),
            greyUnderlined(30, 60, "Example.", true),
            boldText(120, 60, "8a × 4b × (-2c)", 5),
            boldText(100, 90, "= (8 × a) × (4 × b) × (-2 × c)", 12),
            boldText(100, 120, "= -(8 × 4 × 2) × a × b × c", 4),
            boldText(100, 150, "= -64 × a × b × c", 2),
            boldText(100, 180, " = {R}", 9),
            noteText(350, 90, "Expand equation.", 8),
            noteText(350, 120, "Group constants and align variables.", 8),
            noteText(350, 150, "Multiply constants.", 8),
            greyUnderlined(20, 220, "Example."),
            noteText(20, 240, "a = 3 : b = 5 : c = 8", 8),
            greyUnderlined(150, 220, "Equation Editor."),
            noteText(150, 240, "(8 × a) × (4 × b) × (-2 × c)", 8),
            noteText(150, 255, "-(8 × 4 × 2) × a × b × c", 8),
            noteText(150, 270, "-64 × a × b × c", 8),
        },
        values);

    useValueVersion(window);
    printPanelProducts(
        {
            panelRow(25, "= (8 × {A}) × (4 × {B}) × (-2 × {C})"),
            panelRow(50, "= -(8 × 4 × 2) × {A} × {B} × {C}"),
            panelRow(75, "= -64 × {A} × {B} × {C}"),
        },
        values);
    // The answer row is printed whole, without breaking.
    printPlacedTexts({ panelRow(100, " = {R}") }, values);
}

void DrawAlgebraDivision(Algebra2& window)
{
    constexpr int CalcboxHeight = 148;
    vb::skip([&] { window.setCalcboxHeight(CalcboxHeight); });
    ValueTexts values = algebra2ValueTexts(window);
    // R is 2ab from the stored values: a = 2 and b = 4 give 16.
    values.set(
        "R", termAnswerText(algebra2Value(Algebra2Value::TwoAB, window.Algebra2A, window.Algebra2B, window.Algebra2C)));
    vb::skip(DrawRule, 40, 3);
    vb::skip(DrawRule, 240, 3);
    printPlacedTexts(
        {
            boldText(400, 250, "Variable a = {A}", 5),
            boldText(400, 270, "Variable b = {B}", 5),
            boldText(400, 290, "Variable c = {C}", 5),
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
            noteText(200, 130, "a,b and c cancelled above and below division line.", 8),
            boldText(120, 150, "= 2 × a × b", 4),
            boldText(120, 180, " = 2ab", 2),
            boldText(120, 210, " = {R}", 9),
            noteText(400, 100, "Expand equation.", 8),
            noteText(400, 150, "c cancels completely.", 8),
            noteText(400, 180, "More compact expression.", 8),
            greyUnderlined(20, 250, "Example."),
            noteText(20, 270, "a = 9 : b = 5 : c = 7", 8),
            greyUnderlined(150, 250, "Equation Editor."),
            noteText(150, 270, "(2 × a^2 × b^2 × c) / (a × b × c)", 8),
            noteText(150, 285, "(2 × (a × a) × (b × b) × c)  / (a × b × c)", 8),
            noteText(150, 300, "2 × a × b", 8),
        },
        values);

    // The panel multiplies the values as shown: 2.345 shows as 2.35 and is used so.
    useValueVersion(window);
    std::optional<float> shownAnswer;
    // shownAnswer stays empty if filling A or B fails. The product is taken from the texts as
    // printed, not from the stored floats.
    vb::skip([&] { shownAnswer = twoABFromTexts(values.fill("{A}"), values.fill("{B}")); });
    // The panel ends with P, while the picture line above ends with R from the unrounded values.
    // The two can differ where a value is rounded for display.
    values.set("P", termAnswerText(shownAnswer));
    // The first chain is a single fraction piece. The later two are plain texts, placed as chains
    // so they stay inside the panel's width.
    const FractionChain panel[] = {
        { 10, 25, 9,
            { { .numerator = "2 × ({A} × {A}) × ({B} × {B}) × {C}",
                .denominator = "{A} × {B} × {C}",
                .addEquals = true } } },
        { 10, 50, 9, { { .label = "= 2 × {A} × {B}" } } },
        { 10, 75, 9, { { .label = "= {P}" } } },
    };
    printPanelChains(window, CalcboxHeight, panel, values);
}
