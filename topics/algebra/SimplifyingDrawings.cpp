/*
 * Draws the six Simplifying sheets, each from one SimplifyingSheet description. The description
 * gives the sheet's expression, rule colour, lower rule height, entered-value texts, worked rows,
 * a bracket-rules flag and an example block. drawSheet prints these in that order against a single
 * ValueTexts table built by valueTexts. Rows in letters always print, while rows made with worked
 * show the student's numbers only once revealed. The {R} row takes the expression's value from
 * simplifyingValue.
 */
#include "topics/algebra/SimplifyingDrawings.h"

#include "common/Arithmetic.h"
#include "common/BracketRules.h"
#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTextReading.h"
#include "common/PlacedTexts.h"
#include "platform/vbrt.h"
#include "topics/algebra/Simplifying.h"
#include "topics/algebra/SimplifyingArithmetic.h"

#include <optional>
#include <span>

namespace {

constexpr auto Revealed = ShownWhen::Revealed;

// A plain step of the right column, shown only while revealed.
constexpr PlacedText worked(int16_t x, int16_t y, const char* text, int32_t colour = 0)
{
    return { .x = x, .y = y, .text = text, .colour = colour, .shown = Revealed };
}

// The example block: suggested values and the expression as the equation editor takes it.
struct ExampleBlock {
    PlacedText rows[4];
};
// Places the four rows at fixed positions near the lower right, x 490, y 235 to 295. The texts
// carry no {name} markers, which is why drawSheet prints them without values.
constexpr ExampleBlock example(const char* values, const char* expression)
{
    return { { headingText(490, 235, "Example."), noteText(490, 255, values, 8),
        headingText(490, 275, "Equation Editor."), noteText(490, 295, expression, 8) } };
}

const PlacedText RemovingBrackets1Values[] = {
    boldText(150, 15, "a = {A}", 5, 10),
    boldText(250, 15, "c = {C}", 5, 10),
};

// Letter steps stand at x 20 and worked steps at x 180, on the same y, so each numeric step faces
// its letter step. With a = 5 and c = 3 the value row prints 350.
const PlacedText RemovingBrackets1Rows[] = {
    boldText(20, 70, "8a(a + c) + 5c(a - c)", 4, 8),
    boldText(20, 100, "= 8a² + 8ac + 5ca - 5c²", 1, 8),
    boldText(20, 130, "= 8a² + 13ca - 5c²", 2, 8),
    boldText(20, 160, " = {R}", 6, 8),
    worked(180, 70, "= 8 × {A} × ({A} + {C}) + 5 × {C} × ({A} - {C})"),
    worked(180, 100, "= 8 × {A} × {A'} + 8 × {A} × {C} + 5 × {C} × {A} - 5 × {C} × {C}"),
    worked(180, 130, "= 8 × {A} × {A} + 13 × {C} × {A} - 5 × {C} × {C}"),
    noteText(20, 245, "Following the rules for indices and distributive law."),
    noteText(20, 260, "Multiply out the brackets."),
};

const PlacedText RemovingBrackets2Values[] = {
    boldText(150, 15, "a = {A}", 9, 10),
    boldText(250, 15, "b = {B}", 9, 10),
};

const PlacedText RemovingBrackets2Rows[] = {
    boldText(20, 70, "7b(a - b) - 4a(b - a)", 4, 8),
    worked(180, 70, "= 7 × {B} × ({A} - {B}) - 4 × {A} × ({B} - {A})"),
    boldText(20, 100, "= 7ba - 7b² - 4ab + 4a²", 1, 8),
    worked(180, 100, "= 7 × {B} × {A} - 7 × {B} × {B} - 4 × {A} × {B} + 4 × {A} × {A}"),
    boldText(20, 130, "= 3ab - 7b² + 4a²", 2, 8),
    worked(180, 130, "= 3 × {A} × {B} - 7 × {B} × {B} + 4 × {A} × {A}"),
    boldText(20, 160, " = {R}", 0, 8),
    noteText(20, 245, "Following the rules for indices and distributive law."),
    noteText(20, 260, "Multiply out the brackets."),
};

// The second worked line stands at y 120, lower than its step at y 100.
const PlacedText RemovingBrackets3Values[] = {
    boldText(150, 15, "c = {C}", 9, 10),
};

// Its steps are longer, so most worked rows start further right and the rows run down to y 230.
// Its example and equation-editor rows belong to this list instead of an ExampleBlock.
const PlacedText RemovingBrackets3Rows[] = {
    boldText(20, 70, "(3c + 3) × (4c - 2)", 4, 8),
    worked(230, 70, "= (3 × {C} + 3) × (4 × {C} - 2)"),
    boldText(20, 100, "= (3c × 4c) - (3c × 2) + (4c × 3) - (3 × 2)", 1, 8),
    worked(180, 120, "= (3 × {C} × 4 × {C}) - (3 × {C} × 2) + (4 × {C} × 3) - (3 × 2)"),
    boldText(20, 145, "= 12c² - (3c × 2) + (4c × 3) - 6", 2, 8),
    worked(245, 145, "= 12 × {C} × {C} - (3 × {C} × 2) + (4 × {C} × 3) - 6"),
    boldText(20, 175, "= 12c² - 6c + 12c - 6", 5, 8),
    worked(245, 175, "= 12 × {C} × {C} - 6 × {C} + 12 × {C} - 6"),
    boldText(20, 200, "= 12c² + 6c - 6", 12, 8),
    worked(245, 200, "= 12 × {C} × {C} + 6 × {C} - 6"),
    boldText(20, 230, " = {R}", 6, 8),
    noteText(20, 265, "Following the rules for indices and distributive law."),
    noteText(20, 280, "Multiply out the brackets."),
    noteText(250, 240, "See previous topic 'rules for removing brackets'"),
    headingText(430, 275, "Example."),
    noteText(430, 295, "c = 6", 8),
    headingText(530, 275, "Equation Editor."),
    noteText(530, 295, "(3 × c + 3) × (4 × c - 2)", 8),
};

const PlacedText Factorising1Values[] = {
    boldText(150, 10, "a = {A}", 6, 10),
    boldText(250, 10, "b = {B}", 6, 10),
};

// With a = 5 and b = 7: 25 - 35 = 5 × (5 - 7) = -10, which is what R shows.
const PlacedText Factorising1Rows[] = {
    boldText(150, 70, "5a - 5b", 2, 10),
    worked(270, 70, "= (5 × {A}) - (5 × {B})", 4),
    boldText(150, 100, "= 5 × (a - b)", 5, 10),
    worked(270, 100, "= 5 × ({A} - {B})", 4),
    boldText(150, 130, " = {R}", 12, 10),
    noteText(20, 245, "Factorising is the opposite of removing brackets."),
};

const PlacedText Factorising2Values[] = {
    boldText(150, 15, "a = {A}", 4, 10),
    boldText(250, 15, "b = {B}", 4, 10),
};

const PlacedText Factorising2Rows[] = {
    boldText(150, 70, "3a + 9b", 1, 10),
    worked(250, 70, "= 3 × {A} + 9 × {B}"),
    boldText(150, 100, "= 3(a + 3b)", 6, 10),
    worked(250, 100, "= 3 × ({A} + 3 × {B})"),
    worked(250, 115, "3 is a factor of both 3 and 9.", 12),
    boldText(150, 130, " = {R}", 9, 10),
    noteText(20, 245, "Factorising is the opposite of removing brackets."),
};

const PlacedText Factorising3Values[] = {
    boldText(150, 15, "a = {A}", 1, 10),
    boldText(250, 15, "b = {B}", 1, 10),
    boldText(350, 15, "c = {C}", 1, 10),
};

// With a = 5, b = 7 and c = 3: 10 + 28 - 24 = 2 × (5 + 14 - 12) = 14.
const PlacedText Factorising3Rows[] = {
    boldText(150, 70, "2a + 4b - 8c", 12, 10),
    worked(300, 70, "= 2 × {A} + 4 × {B} - 8 × {C}"),
    boldText(150, 100, "= 2(a + 2b - 4c)", 12, 10),
    worked(300, 100, "= 2 × ({A} + 2 × {B} - 4 × {C})"),
    worked(300, 115, "2 is a factor of 2, 4 and 8.", 5),
    boldText(150, 130, " = {R}", 9, 10),
    noteText(20, 245, "Factorising is the opposite of removing brackets."),
};

// One drawing: its rules, its rows, the bracket rules where it prints them,
// and its example block.
struct SimplifyingSheet {
    SimplifyingExpression expression;
    int32_t ruleColour;
    // The lower rule is at 230 under most sheets and at 255 under RemovingBrackets3, whose value
    // row is itself at y 230.
    int16_t lowerRuleY;
    // The entered values along the top: a long one moves those after it on.
    std::span<const PlacedText> enteredValues;
    std::span<const PlacedText> rows;
    // bracketRules and example have defaults so that RemovingBrackets3 can leave both out.
    bool bracketRules = false;
    std::span<const PlacedText> example = {};
};

// A, B and C as FormatNumber writes them, A' (A read back and written as a
// result) and R, the expression's value; a text that cannot be made is left
// unset, so the rows naming it are not printed.
ValueTexts valueTexts(const Simplifying& window, SimplifyingExpression expression)
{
    // out is set only when make returns, so any failure inside vb::skip leaves the optional empty.
    const auto text = [](auto make) {
        std::optional<QString> out;
        vb::skip([&] { out = make(); });
        return out;
    };
    const std::optional<QString> a = text([&] { return checked::numberText(window.SimplifyingA); });
    ValueTexts values;
    values.set("A", a);
    values.set("B", text([&] { return checked::numberText(window.SimplifyingB); }));
    values.set("C", text([&] { return checked::numberText(window.SimplifyingC); }));
    // A' is read back from A's text, so it exists only when A does. It appears in
    // RemovingBrackets1's second worked row as the second factor of 8a².
    if (a)
        values.set("A'", text([&] { return checked::resultText(toSingle(readNumberText(*a))); }));
    // The value is computed from the stored floats and not from the texts, so R does not depend on
    // how A, B or C are formatted.
    const std::optional<float> r
        = simplifyingValue(expression, window.SimplifyingA, window.SimplifyingB, window.SimplifyingC);
    if (r)
        values.set("R", text([&] { return checked::resultText(*r); }));
    return values;
}

void drawSheet(const Simplifying& window, const SimplifyingSheet& sheet)
{
    // The upper rule sits under the entered values at y 50; the lower one sits above the notes.
    vb::skip(DrawRule, 50, sheet.ruleColour);
    vb::skip(DrawRule, sheet.lowerRuleY, sheet.ruleColour);
    constexpr double ValueGap = 20;
    const ValueTexts values = valueTexts(window, sheet.expression);
    // ValueGap is the space left between one entered-value text and the next as they are laid
    // along the top line.
    printColumnsSideBySide(sheet.enteredValues, values, ValueGap);
    printPlacedTexts(sheet.rows, values);
    // Only the first two removing-brackets sheets pass true here.
    if (sheet.bracketRules)
        DrawBracketRules(280, 540, 160);
    // Example rows are printed with no ValueTexts because they hold no {name} markers; for
    // RemovingBrackets3 the span is empty.
    printPlacedTexts(sheet.example);
}

// Each example pairs values for the letters with the expression as typed into the equation editor.
// For instance, a = 2 and c = 8 give 8 × 2 × 10 + 5 × 8 × (-6) = 160 - 240 = -80.
const ExampleBlock RemovingBrackets1Example = example("a = 2 : c = 8", "8 × a × (a + c) + 5 × c × (a - c)");
const ExampleBlock RemovingBrackets2Example = example("a = 8 : b = 2", "7 × b × (a - b) - 4 × a × (b - a)");
const ExampleBlock Factorising1Example = example("a = 3 : b = 2", "5 × a - 5 × b");
const ExampleBlock Factorising2Example = example("a = 7 : b = 3", "3 × a + 9 × b");
const ExampleBlock Factorising3Example = example("a = 23 : b = 31 : c = -19", "2 × a + 4 × b - 8 × c");

} // namespace

void DrawRemovingBrackets1(const Simplifying& window)
{
    drawSheet(window,
        { SimplifyingExpression::RemovingBrackets1, 12, 230, RemovingBrackets1Values, RemovingBrackets1Rows, true,
            RemovingBrackets1Example.rows });
}

void DrawRemovingBrackets2(const Simplifying& window)
{
    drawSheet(window,
        { SimplifyingExpression::RemovingBrackets2, 1, 230, RemovingBrackets2Values, RemovingBrackets2Rows, true,
            RemovingBrackets2Example.rows });
}

void DrawRemovingBrackets3(const Simplifying& window)
{
    // Its example block stands among its rows; it refers to the bracket rules
    // rather than printing them.
    drawSheet(
        window, { SimplifyingExpression::RemovingBrackets3, 5, 255, RemovingBrackets3Values, RemovingBrackets3Rows });
}

void DrawFactorising1(const Simplifying& window)
{
    drawSheet(window,
        { SimplifyingExpression::Factorising1, 11, 230, Factorising1Values, Factorising1Rows, false,
            Factorising1Example.rows });
}

void DrawFactorising2(const Simplifying& window)
{
    drawSheet(window,
        { SimplifyingExpression::Factorising2, 9, 230, Factorising2Values, Factorising2Rows, false,
            Factorising2Example.rows });
}

void DrawFactorising3(const Simplifying& window)
{
    drawSheet(window,
        { SimplifyingExpression::Factorising3, 7, 230, Factorising3Values, Factorising3Rows, false,
            Factorising3Example.rows });
}
