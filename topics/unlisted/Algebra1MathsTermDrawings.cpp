// Like terms combined, unlike terms grouped and the signs changed as brackets
// are removed: text tables printed by one loop, with the rules, the bracket
// rules box and the switch to the calculations panel between them.
#include "topics/unlisted/Algebra1MathsDrawings.h"

#include "common/BracketRules.h"
#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/unlisted/Algebra1Maths.h"
#include "topics/unlisted/Algebra1MathsArithmetic.h"

#include <initializer_list>
#include <span>
#include <utility>

namespace {

// An expression as the equation editor takes it: its pieces joined by the
// multiplication sign.
QString joinedByTimes(std::initializer_list<const char*> pieces)
{
    // Adds × only between pieces, with the spaces coming from the pieces themselves: { "6 ", " a +
    // 3 ", " a" } gives "6 × a + 3 × a".
    QString out;
    for (const char* piece : pieces) {
        if (!out.isEmpty())
            out += QStringLiteral("×");
        out += QString::fromUtf8(piece);
    }
    return out;
}

// One rule per y, all in the given colour.
void drawTermsRules(std::initializer_list<int16_t> ys, int32_t colour)
{
    for (const int16_t y : ys)
        vb::skip(DrawRule, y, colour);
}

// The value texts A to D and the named results, each left unset where it
// cannot be computed (the rows naming it are skipped).
ValueTexts termsValueTexts(
    const Algebra1Maths& window, std::initializer_list<std::pair<const char*, TermsValue>> results)
{
    // Copied once, so every result below is computed from the same four values.
    const TermsValues v { window.ValueA, window.ValueB, window.ValueC, window.ValueD };
    ValueTexts values;
    // The plain inputs are written with numberText, the computed results with resultText.
    values.set("A", checked::textOf(v.a, checked::numberText));
    values.set("B", checked::textOf(v.b, checked::numberText));
    values.set("C", checked::textOf(v.c, checked::numberText));
    values.set("D", checked::textOf(v.d, checked::numberText));
    for (const auto& [name, value] : results)
        values.set(name, checked::textOf(termsValue(value, v), checked::resultText));
    return values;
}

// Rows 30 apart from y 70 to 160. The second entry is afterPrevious, so its x of 10 is a gap after
// the heading, not a position.
const PlacedText LikeTermsPicture[] = {
    { .x = 20, .y = 10, .text = "Find the sum of the following.", .colour = 12, .bold = true },
    { .x = 10,
        .y = 10,
        .text = "6a, -5a, 3a, 4a, -8a, 7a, -4a, 3a, -1a, -2a, 2a, 5a",
        .colour = 8,
        .bold = true,
        .afterPrevious = true },
    boldText(20, 70, "Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a", 9),
    // Right of the first placing, clear of the end of the positive group.
    boldText(376, 70, "and -8a -5a, -4a, -1a, -2a", 6),
    boldText(20, 100, "Sum each group 30a, -20a", 2),
    boldText(20, 130, "Complete addition sum  30a + (-20a) = 10a", 5),
    boldText(20, 160, "Result when a is '{A}' = {tenA}", 3),
};

// Printed after the rules and before the switch to the panel; {positives} and {negatives} are the
// editor expressions that DrawCombiningLikeTerms builds.
const PlacedText LikeTermsExamples[] = {
    boldText(350, 200, "Variable a = {A}", 1),
    headingText(50, 200, "Examples."),
    noteText(50, 220, "a = 2 : a = 7.3 : a = -3.5", 8),
    headingText(50, 240, "Equation Editor."),
    noteText(50, 260, "{positives}", 8),
    noteText(50, 280, "{negatives}", 8),
    noteText(200, 305, "Futher simplification is possible i.e. -1a is normally written as -a.", 0),
};

// Panel rows 25 apart: the first two sums are fixed text and the rest use a and its products.
const PlacedText LikeTermsPanel[] = {
    noteText(10, 20, "6 + 3 + 4 + 7 + 3 + 2 + 5 = 30", 9),
    noteText(10, 45, "(-8) + (-5) + (-4) + (-1) + (-2) = -20", 9),
    noteText(10, 70, "30 × {A} = {thirtyA}", 9),
    noteText(10, 95, "(-20) × {A} = {minusTwentyA}", 9),
    noteText(10, 120, "{thirtyA} + ({minusTwentyAPlain}) = {tenA}", 9),
};

// As in LikeTermsPicture, the second entry follows the heading with a gap of 20.
const PlacedText UnlikeTermsPicture[] = {
    { .x = 50, .y = 10, .text = "Find the sum of the following.", .colour = 12, .bold = true },
    { .x = 20,
        .y = 10,
        .text = "9c, -5b, 4c, 4d, -5c, 8d, -3a, 7a, -2a, -7b, 2c, 5c",
        .colour = 8,
        .bold = true,
        .afterPrevious = true },
    boldText(50, 70, "(-3a) + 7a + (-2a) = 2a = {twoA}", 1),
    boldText(50, 90, "(-5b) + (-7b) = (-12b) = {minusTwelveB}", 2),
    boldText(50, 110, "9c + 4c + (-5c) + 2c + 5c = 15c = {fifteenC}", 3),
    boldText(50, 130, "4d + 8d = 12d = {twelveD}", 4),
    boldText(50, 150, "2a + (-12b) + 15c + 12d", 9),
};

// A column at x 450 near the right of the picture, so DrawCombiningUnlikeTerms prints it with
// printColumnInside instead of printPlacedTexts.
const PlacedText UnlikeTermsVariables[] = {
    boldText(450, 220, "Variable a = {A}", 1),
    boldText(450, 240, "Variable b = {B}", 1),
    boldText(450, 260, "Variable c = {C}", 1),
    boldText(450, 280, "Variable d = {D}", 1),
};

const PlacedText UnlikeTermsExamples[] = {
    headingText(20, 200, "Examples."),
    noteText(20, 220, "a = 5", 8),
    noteText(20, 240, "b = -12", 8),
    noteText(20, 260, "c = -4.5", 8),
    noteText(20, 280, "d = 3.2", 8),
    headingText(150, 200, "Equation Editor."),
    noteText(150, 220, "{editorA}", 8),
    noteText(150, 240, "{editorB}", 8),
    noteText(150, 260, "{editorC}", 8),
    noteText(150, 280, "{editorD}", 8),
};

const PlacedText UnlikeTermsPanel[] = {
    noteText(10, 20, "2 × {A} = {twoA}", 9),
    noteText(10, 45, "(-12) × {B} = {minusTwelveB}", 9),
    noteText(10, 70, "15 × {C} = {fifteenC}", 9),
    noteText(10, 95, "12 × {D} = {twelveD}", 9),
};

// The worked lines with their notes beside them: long values move the notes on.
const PlacedText SignsPlusRows[] = {
    boldText(50, 50, "a + (b - c + d) = {plusBracket}", 1),
    boldText(50, 75, "a + b - c + d = {plusRemoved}", 4),
    noteText(250, 52, "+ sign in front of bracket.", 0),
    noteText(250, 65, "Removing brackets has no effect on answer.", 0),
};

const PlacedText SignsMinusRows[] = {
    boldText(50, 130, "a - (b + c - d) = {minusBracket}", 5),
    boldText(50, 155, "a - b - c + d = {minusRemoved}", 9),
    noteText(250, 132, "- sign in front of bracket.", 0),
    noteText(250, 145, "Removing brackets, change the signs between.", 0),
};

const PlacedText SignsAfterRules[] = {
    boldText(50, 220, "Variable a = {A}", 2),
    boldText(50, 240, "Variable b = {B}", 2),
    boldText(50, 260, "Variable c = {C}", 2),
    boldText(50, 280, "Variable d = {D}", 2),
    headingText(20, 3, "Examples."),
    noteText(20, 17, "a = 5 : b = -2 : c = -7 : d = 3", 8),
    headingText(350, 3, "Equation Editor."),
    // Deliberately the wrong expansion: the notes ask the student to type it in and compare.
    noteText(350, 17, "a - (b + c - d)   a - b + c - d", 8),
};

// A sum of the panel: long values carry it on a row lower, in the gap before
// the next sum.
constexpr PlacedText panelSum(int16_t y, const char* text)
{
    // A broken-row step of 12 is under half the 25 between sums, so a sum broken over two rows
    // ends before the next sum starts at y + 25.
    PlacedText row = noteText(10, y, text, 9);
    row.brokenStep = 12;
    return row;
}

const PlacedText SignsPanel[] = {
    panelSum(20, "{A} + ({B} - {C} + {D}) = {plusBracket}"),
    panelSum(45, "{A} + {B} - {C} + {D} = {plusRemoved}"),
    panelSum(70, "{A} - ({B} + {C} - {D}) = {minusBracket}"),
    panelSum(95, "{A} - {B} - {C} + {D} = {minusRemoved}"),
};

} // namespace

void DrawCombiningLikeTerms(Algebra1Maths& window)
{
    vb::skip([&] { window.setCalcboxHeight(167); });
    // Only the three keys that the picture and panel tables name are computed.
    ValueTexts values = termsValueTexts(window,
        { { "tenA", TermsValue::TenA }, { "thirtyA", TermsValue::ThirtyA },
            { "minusTwentyA", TermsValue::MinusTwentyA } });
    // The negative group's value as the plain conversion writes it, minus sign and all.
    values.set("minusTwentyAPlain",
        checked::textOf(termsValue(TermsValue::MinusTwentyA, { .a = window.ValueA }), checked::plainText));
    // The second line keeps the stray bracket it has always had.
    values.set(
        "positives", joinedByTimes({ "6 ", " a + 3 ", " a + 4 ", " a + 7 ", " a + 3 ", " a + 2 ", " a + 5 ", " a" }));
    values.set("negatives", joinedByTimes({ "(-8) ", " a + (-5) ", " a + (-4) ", " a) + (-1) ", " a + (-2) ", " a" }));

    printPlacedTexts(LikeTermsPicture, values);
    drawTermsRules({ 40, 190 }, 12);
    printPlacedTexts(LikeTermsExamples, values);
    // Everything printed after this goes to the calculations panel, so all the picture tables must
    // be printed before it.
    useValueVersion(window);
    printPlacedTexts(LikeTermsPanel, values);
}

void DrawCombiningUnlikeTerms(Algebra1Maths& window)
{
    // Same panel height as the signs drawing, lower than the 167 of the like terms.
    vb::skip([&] { window.setCalcboxHeight(134); });
    ValueTexts values = termsValueTexts(window,
        { { "twoA", TermsValue::TwoA }, { "minusTwelveB", TermsValue::MinusTwelveB },
            { "fifteenC", TermsValue::FifteenC }, { "twelveD", TermsValue::TwelveD } });
    // The editor forms of the four groups in UnlikeTermsPicture, one line for each variable.
    values.set("editorA", joinedByTimes({ "(-3) ", " a + 7 ", " a + (-2) ", " a" }));
    values.set("editorB", joinedByTimes({ "(-5) ", " b + (-7) ", " b" }));
    values.set("editorC", joinedByTimes({ "9 ", " c + 4 ", " c + (-5) ", " c + 2 ", " c + 5 ", " c" }));
    values.set("editorD", joinedByTimes({ "4 ", " d + 8 ", " d" }));

    printPlacedTexts(UnlikeTermsPicture, values);
    drawTermsRules({ 40, 190 }, 11);
    // Variables first, since printColumnInside may move them in; the examples follow at fixed
    // places.
    printColumnInside(UnlikeTermsVariables, values);
    printPlacedTexts(UnlikeTermsExamples, values);
    useValueVersion(window);
    printPlacedTexts(UnlikeTermsPanel, values);
}

void DrawChangingSigns(Algebra1Maths& window)
{
    vb::skip([&] { window.setCalcboxHeight(134); });
    const ValueTexts values = termsValueTexts(window,
        { { "plusBracket", TermsValue::PlusBeforeBracket }, { "plusRemoved", TermsValue::PlusBracketRemoved },
            { "minusBracket", TermsValue::MinusBeforeBracket }, { "minusRemoved", TermsValue::MinusBracketRemoved } });

    DrawBracketRules(320, 550, 250);
    // Passed to printColumnsSideBySide as the gap kept between the worked lines and the notes
    // beside them when long values widen the lines.
    constexpr double NoteGap = 20;
    printColumnsSideBySide(SignsPlusRows, values, NoteGap);
    // Rules at 40, 110 and 190 frame the plus rows at y 50 to 75 and the minus rows at y 130 to
    // 155.
    drawTermsRules({ 40, 110, 190 }, 7);
    printColumnsSideBySide(SignsMinusRows, values, NoteGap);
    printPlacedTexts(SignsAfterRules, values);
    // Only the four panel sums follow the switch; each row may break into two rows.
    useValueVersion(window);
    printPlacedTexts(SignsPanel, values);
}
