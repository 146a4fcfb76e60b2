/*
 * Draws the four simple linear equations of the Linear Equations window. Each drawing keeps a
 * static EquationSheet of placed texts, and drawSheet fills that sheet's {N1}, {R} and {X}
 * placeholders from the window's NumberN1 and EquationResult and from simpleEquationX. drawSheet
 * then prints, in order, the given line, rules at y 40 and 220, the working, the name, the
 * optional note and the example block at x 490. The sheets differ only in data; every layout step
 * is shared.
 */
#include "topics/algebra/LinearEquationsDrawings.h"

#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "platform/vbrt.h"
#include "topics/algebra/EquationRows.h"
#include "topics/algebra/LinearEquations.h"
#include "topics/algebra/LinearEquationsArithmetic.h"

#include <vector>

namespace {

// One simple equation: its working as rows in the value texts {N1}, {R} and
// {X}, its name and the note under it, and the example block.
struct EquationSheet {
    // Selects which x formula simpleEquationX applies, so it must match the working text of the
    // same sheet.
    SimpleEquation equation;
    int32_t ruleColour;
    std::vector<PlacedText> working;
    std::vector<PlacedText> name; // starting at (20, 260)
    // A null pointer means no note, and drawSheet checks for it.
    const char* note = nullptr; // at (20, 285); none in some sheets
    int32_t noteColour = 0;
    const char* exampleValues = "";
    const char* formula = "";
};

// A solution line at x 140 (or where given), size 10, bold.
PlacedText solutionLine(int16_t y, const char* text, int32_t colour, int16_t x = 140)
{
    // x defaults to 140 so the solution lines stand in one column. Equation 4's last line passes
    // 150 instead.
    return boldText(x, y, text, colour);
}

// A piece 10 after the one before it on the line.
PlacedText piece(int16_t y, const char* text, int32_t colour)
{
    // With afterPrevious set, the 10 is a gap from the end of the preceding piece rather than a
    // position. Pieces must therefore be listed in reading order.
    return afterPrevious(boldText(10, y, text, colour));
}

using equations::fraction;

// A note 10 after the line's last piece: colour 0, size 8, regular.
PlacedText noteAfter(int16_t y, const char* text)
{
    return afterPrevious(noteText(10, y, text));
}

// Every name row sits at (20, 260) in size 8 bold; only the colour changes between sheets.
PlacedText nameRow(const char* text, int32_t colour)
{
    return boldText(20, 260, text, colour, 8);
}

// "If n1 = ‹N1› and the Result = ‹R› determine value of x", each piece 10
// after the last.
void DrawEquationGiven(const ValueTexts& values)
{
    // Only the first entry has an absolute x of 50. The rest each follow the one before, so
    // reordering them changes the line.
    printPlacedTexts(
        {
            { .x = 50, .y = 15, .text = "If ", .colour = 8, .size = 10, .bold = true },
            piece(15, "n1 = {N1}", 1),
            piece(15, "and the ", 8),
            piece(15, "Result = {R}", 1),
            piece(15, "determine value of x", 8),
        },
        values);
}

void printExample(const char* exampleValues, const char* formula)
{
    // Fixed labels at x 490, 20 units apart, with the sheet's example values and formula under
    // them.
    printPlacedTexts({
        { .x = 490, .y = 235, .text = "Example.", .colour = 8, .underline = true },
        { .x = 490, .y = 255, .text = exampleValues, .colour = 8 },
        { .x = 490, .y = 275, .text = "Equation Editor.", .colour = 8, .underline = true },
        { .x = 490, .y = 295, .text = formula, .colour = 8 },
    });
}

void drawSheet(const EquationSheet& sheet, const LinearEquations& window)
{
    ValueTexts values;
    // If a conversion statement fails, it is skipped and that placeholder is left unset; the
    // drawing carries on.
    vb::skip([&] { values.set("N1", checked::numberText(window.NumberN1)); });
    vb::skip([&] { values.set("R", checked::numberText(window.EquationResult)); });
    // The optional is passed as it is. For Equation 1 with n1 = 0 it is none.
    values.set("X", simpleEquationX(sheet.equation, window.NumberN1, window.EquationResult));
    DrawEquationGiven(values);
    // Both rules take the sheet's colour, and a failing draw is skipped.
    vb::skip(DrawRule, 40, sheet.ruleColour);
    vb::skip(DrawRule, 220, sheet.ruleColour);
    printPlacedTexts(sheet.working, values);
    printPlacedTexts(sheet.name, values);
    // Equation 3's sheet has no note, so nothing is printed at y 285 for it.
    if (sheet.note)
        printPlacedTexts(
            { { .x = 20, .y = 285, .text = sheet.note, .colour = sheet.noteColour, .size = 8, .bold = true } });
    printExample(sheet.exampleValues, sheet.formula);
}

} // namespace

void DrawLinearEquation1(const LinearEquations& window)
{
    // As a function-local static, the sheet is built on the first call only; redraws change only
    // the values substituted into it.
    static const EquationSheet sheet {
        .equation = SimpleEquation::Multiple,
        .ruleColour = 5,
        .working = {
            solutionLine(55, "{N1}x  = {R}", 12),
            noteAfter(55, "divide each side by {N1}"),
            fraction(140, 90, "", "{N1}x", "{N1}", 5, true),
            fraction(10, 90, "", "{R}", "{N1}", 9, true, true),
            noteAfter(93, "Cancel {N1}s"),
            fraction(140, 125, "x", "{R}", "{N1}", 2, true),
            solutionLine(155, "x = {X}", 4),
        },
        .name = { nameRow("Equation 1. n1x = Result", 12) },
        .note = "x is only unknown variable.",
        .noteColour = 4,
        .exampleValues = "n1 (a) = 55 : x = ?",
        .formula = "a × x = result",
    };
    drawSheet(sheet, window);
}

void DrawLinearEquation2(const LinearEquations& window)
{
    // For example, n1 = 5 and Result = 2 give x = 2 - 5 = -3.
    static const EquationSheet sheet {
        .equation = SimpleEquation::Sum,
        .ruleColour = 6,
        .working = {
            solutionLine(55, "x + {N1}  = {R}", 9),
            noteAfter(55, "subtract {N1} from each side of equals sign."),
            solutionLine(90, "x + {N1} - {N1} = {R} - {N1}", 6),
            solutionLine(130, "x = {X}", 2),
        },
        .name = { nameRow("Equation 2. x + n1 = Result", 9) },
        .note = "There is only one unknown variable",
        .noteColour = 4,
        .exampleValues = "n1 (a) = 256 : x = ?",
        .formula = "x + a = result",
    };
    drawSheet(sheet, window);
}

void DrawLinearEquation3(const LinearEquations& window)
{
    // This sheet sets no note. With 5 and 2, x = 2 + 5 = 7.
    static const EquationSheet sheet {
        .equation = SimpleEquation::Difference,
        .ruleColour = 3,
        .working = {
            solutionLine(55, "x - {N1}  = {R}", 4),
            noteAfter(55, "add {N1} to each side."),
            solutionLine(90, "x - {N1} + {N1} = {R} + {N1}", 5),
            solutionLine(130, "x = {X}", 6),
        },
        .name = { nameRow("Equation 3. x  - n1 = Result", 4) },
        .exampleValues = "n1 (a) = 7 : x = ?",
        .formula = "x - a = result",
    };
    drawSheet(sheet, window);
}

void DrawLinearEquation4(const LinearEquations& window)
{
    // The name row carries x over n1 as a numerator and denominator, with " = Result" placed after
    // it. With 5 and 2, x = 2 × 5 = 10.
    static const EquationSheet sheet {
        .equation = SimpleEquation::Quotient,
        .ruleColour = 4,
        .working = {
            fraction(140, 55, "", "x", "{N1}", 6),
            piece(55, " = {R}", 6),
            noteAfter(55, "multiply each side by {N1}"),
            fraction(140, 90, "", "x", "{N1}", 12),
            piece(90, " × {N1} = {R} × {N1}", 12),
            noteAfter(90, "cancel {N1}s"),
            solutionLine(140, "x = {X}", 5, 150),
        },
        .name = {
            { .x = 20, .y = 260, .text = "Equation 4.   ", .colour = 6, .size = 8, .bold = true,
                .numerator = "x", .denominator = "n1" },
            { .x = 10, .y = 260, .text = " = Result", .colour = 6, .size = 8, .bold = true, .afterPrevious = true },
        },
        .note = "Same as n × Result.",
        .noteColour = 3,
        .exampleValues = "n1 (a) = 23 : x = ?",
        .formula = "x / a = result",
    };
    drawSheet(sheet, window);
}
