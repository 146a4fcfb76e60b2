/*
 * Draws the three random-number equations of the Linear Equations window. Each drawing takes four
 * texts from drawRandomTexts and works them through its arithmetic function. It then adds the
 * results as placeholders beside N1 to N4 and prints a shared frame through printSheet: the
 * header, two rules, the value list at x 410, the name and the two-line sign-change note. Its own
 * working lines follow. Equation 5 repeats the draw until its difference reads non-zero, at most
 * MostDraws times; the other two drawings use a single draw.
 */
#include "topics/algebra/LinearEquationsRandomDrawings.h"

#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "common/PlacedTexts.h"
#include "platform/vbrt.h"
#include "topics/algebra/EquationRows.h"
#include "topics/algebra/LinearEquationsArithmetic.h"

#include <array>
#include <vector>

namespace {

// Draws until n1 > n3; a source that never gives such a pair (a stuck or
// constant one) must not hang the redraw, so the last of this many draws stays.
constexpr int MostDraws = 1000;

// Where the parts every one of the three drawings has stand.
struct RandomSheet {
    // The heights of the two rules; each rule is drawn through vb::skip.
    std::array<int16_t, 2> ruleY;
    int32_t ruleColour;
    // Holds one height per list line. It indexes the four ListLines entries, so it must have at
    // most four.
    std::vector<int16_t> listY; // n1, n2, ... at x 410
    int32_t listColour;
    int16_t nameY;
    int32_t nameColour;
    const char* name;
    // The heights of the two lines of the sign-change note.
    std::array<int16_t, 2> notesY;
};

ValueTexts valueTexts(const RandomTexts& values)
{
    // Maps the four drawn texts to N1 to N4. The drawings then add keys, or overwrite one, with
    // set.
    return { { "N1", values[0] }, { "N2", values[1] }, { "N3", values[2] }, { "N4", values[3] } };
}

// A working line, size 10, bold.
PlacedText workingLine(int16_t x, int16_t y, const char* text, int32_t colour, bool afterPrevious = false)
{
    return { .x = x, .y = y, .text = text, .colour = colour, .size = 10, .bold = true, .afterPrevious = afterPrevious };
}

using equations::fraction;

// A note beside a working line: colour 0, size 8, regular.
PlacedText sideNote(int16_t x, int16_t y, const char* text, bool afterPrevious = true)
{
    // afterPrevious defaults to true. Notes placed in a column pass false together with an
    // absolute x.
    return { .x = x, .y = y, .text = text, .colour = 0, .size = 8, .afterPrevious = afterPrevious };
}

void printHeader()
{
    printPlacedTexts({ { .x = 80,
        .y = 10,
        .text = "Using random variable values. Find x",
        .colour = 8,
        .size = 10,
        .bold = true } });
}

// The rules, the list of values, the equation's name and the two notes under it.
void printSheet(const RandomSheet& sheet, const ValueTexts& values)
{
    printHeader();
    for (int16_t y : sheet.ruleY)
        vb::skip(DrawRule, y, sheet.ruleColour);
    static const char* const ListLines[] = { "n1 = {N1}", "n2 = {N2}", "n3 = {N3}", "n4 = {N4}" };
    // Prints as many list lines as listY has heights, so Equations 6 and 7 list only n1 to n3.
    for (size_t i = 0; i < sheet.listY.size(); ++i)
        printPlacedTexts({ { .x = 410,
                             .y = sheet.listY[i],
                             .text = ListLines[i],
                             .colour = sheet.listColour,
                             .size = 8,
                             .bold = true } },
            values);
    printPlacedTexts({
        { .x = 20, .y = sheet.nameY, .text = sheet.name, .colour = sheet.nameColour, .size = 8, .bold = true },
        sideNote(20, sheet.notesY[0], "Move number or variable to other side ", false),
        sideNote(20, sheet.notesY[1], "of equals (=) and change sign.", false),
    });
}

} // namespace

void DrawLinearEquation5()
{
    // In field order: rules at 40 and 220, colour 11; list at 240 to 285, colour 12; name at 245,
    // colour 1; notes at 265 and 285.
    static const RandomSheet sheet { { 40, 220 }, 11, { 240, 255, 270, 285 }, 12, 245, 1,
        "Equation 5.   n1x + n2 = n3x - n4", { 265, 285 } };
    // Each draw replaced the one before it on the picture: only the last is drawn.
    RandomTexts drawn;
    MovedTermsWorking working;
    // If every try fails, the last draw is drawn anyway, with x none.
    for (int draw = 0; draw < MostDraws; ++draw) {
        drawn = drawRandomTexts();
        working = movedTermsWorking(drawn);
        // For example, n1 = 7 and n3 = 3 give 4 and stop the loop. n1 = 3 and n3 = 7 give "(-4)",
        // which reads as 0, so another draw follows.
        if (differenceReadsNonZero(working))
            break;
    }
    ValueTexts values = valueTexts(drawn);
    // C, the plain constant, goes into the note, while C2, the bracketed form, goes into the
    // equation line.
    values.set("D", working.difference);
    values.set("C", working.constant);
    values.set("C2", working.bracketedConstant);
    values.set("X", working.x);
    printSheet(sheet, values);
    printPlacedTexts({ workingLine(140, 50, "{N1}x + {N2} = {N3}x - {N4}", 1) }, values);
    // The notes stand in one column after the first line.
    int16_t notesX = 0;
    // Read after the first working line is printed and before the others, so this order must stay.
    // If the statement fails, notesX stays 0.
    vb::skip([&] { notesX = vb::toInteger(int(nextX(20)) + 10); });
    printPlacedTexts(
        {
            sideNote(notesX, 45, "move {N3}x to L.H.S, change sign.", false),
            sideNote(notesX, 55, "move {N2} to R.H.S, change sign.", false),
            workingLine(140, 90, "{N1}x - {N3}x = (-{N2}) - {N4}", 4),
            sideNote(notesX, 91, "subtract for each side.", false),
            workingLine(140, 130, "{D}x = {C2}", 2),
            sideNote(notesX, 131, "divide {C} by {D}", false),
            workingLine(140, 170, "x = {X}", 5),
        },
        values);
}

void DrawLinearEquation6()
{
    // Only three list lines are printed: the fourth draw serves as x and is not listed.
    static const RandomSheet sheet { { 30, 250 }, 13, { 265, 280, 295 }, 4, 260, 9,
        "Equation 6.   n1x -  (x ÷ n2) = n3", { 280, 295 } };
    const RandomTexts drawn = drawRandomTexts();
    const DividedTermWorking working = dividedTermWorking(drawn);
    // The third value drawn gives way to n3 worked out from x, the fourth.
    ValueTexts values = valueTexts(drawn);
    // N3 is overwritten with the worked-out n3. For example, n1 = 2, n2 = 4 and x = 8 give n3 =
    // 14, P = 8, Q = 56 and P1 = 7, and 56 ÷ 7 gives back 8.
    values.set("N3", working.n3);
    values.set("P", working.p);
    values.set("Q", working.q);
    values.set("P1", working.pLessOne);
    values.set("X", working.x);
    printSheet(sheet, values);
    // Entries with afterPrevious true use their small x as a gap after the fraction printed before
    // them.
    printPlacedTexts(
        {
            fraction(100, 45, "{N1}x  - ", "x", "{N2}", 9),
            workingLine(10, 45, " = {N3}", 9, true),
            sideNote(10, 50, "Multiply each side by {N2}"),
            fraction(100, 80, "{N2} × ({N1}x -", "x", "{N2}", 5),
            workingLine(5, 80, ") = {N3} × {N2}", 5, true),
            sideNote(10, 82, "Calculate each side."),
            fraction(100, 120, "{P}x -", "{N2}x", "{N2}", 6),
            workingLine(5, 120, " = {Q}", 6, true),
            sideNote(15, 120, "Cancel above and below the line."),
            workingLine(100, 155, "{P}x - x = {P1}x = {Q}", 2),
            fraction(100, 190, "x", "{Q}", "{P1}", 12, true),
            workingLine(5, 190, " = {X}", 12, true),
        },
        values);
}

void DrawLinearEquation7()
{
    // The fourth draw goes unused here.
    static const RandomSheet sheet { { 30, 220 }, 14, { 240, 255, 270 }, 5, 245, 12, "Equation 7.   x ÷ n1 = n2 ÷ n3",
        { 265, 285 } };
    const RandomTexts drawn = drawRandomTexts();
    const CommonMultipleWorking working = commonMultipleWorking(drawn);
    ValueTexts values = valueTexts(drawn);
    values.set("L", working.multiple);
    values.set("A", working.a);
    values.set("B", working.b);
    values.set("X", working.x);
    printSheet(sheet, values);
    // Check entries are colour 1, size 8 and regular, unlike the bold working lines.
    const auto checkFraction = [](int16_t x, int16_t y, const char* label, const char* numerator,
                                   const char* denominator, bool addEquals, bool afterPrevious) {
        return PlacedText { .x = x,
            .y = y,
            .text = label,
            .colour = 1,
            .size = 8,
            .numerator = numerator,
            .denominator = denominator,
            .addEquals = addEquals,
            .afterPrevious = afterPrevious };
    };
    // The check puts x back into the equation: x ÷ n1 is set against n2 ÷ n3, then x is written as
    // n2 × n1 over n3 = {X}.
    printPlacedTexts(
        {
            fraction(140, 50, "", "x", "{N1}", 12),
            fraction(10, 50, "", "{N2}", "{N3}", 12, true, true),
            fraction(140, 90, "", "{L}x", "{N1}", 9),
            fraction(10, 90, "", "{L} × {N2}", "{N3}", 6, true, true),
            sideNote(10, 52, "Multiply by LCM of {N1} and {N3}"),
            workingLine(145, 130, "{A}x = {B}", 2),
            sideNote(10, 132, "Divide {B} by {A}"),
            workingLine(145, 170, "x = {X}", 4),
            // The check: x put back into the equation.
            { .x = 430, .y = 125, .text = "Check.", .colour = 1, .underline = true },
            checkFraction(425, 150, "", "x", "{N1}", false, false),
            checkFraction(10, 150, "", "{N2}", "{N3}", true, true),
            checkFraction(430, 175, "x", "{N2} × {N1}", "{N3}", true, false),
            { .x = 430, .y = 195, .text = " = {X}", .colour = 1 },
        },
        values);
}
