// One layout for the four like-term sums, and their rows of differences.
#include "common/LikeTermsSums.h"

#include "common/AlgebraExampleValues.h"
#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "platform/vbrt.h"

#include <optional>
#include <vector>

namespace {

// A worked step at x 120 and its note in small type after it (none where the
// note is empty).
struct LikeTermsStep {
    // The step's text, printed at x 120 on the LikeTermsStepY row of its index; {A}, {B} and {R}
    // in it are replaced by their values.
    const char* text = "";
    int32_t colour = 0;
    // Used as the note's x together with afterPrevious, so the note follows the step's text; it is
    // 0 where the step has no note.
    int16_t noteGap = 0;
    const char* note = "";
};

// Everything in which the four sums differ: colours, which variable lines appear, the texts of the
// letter version, the editor and panel lines, and which values stand for {R} and {P}.
struct LikeTermsExample {
    int32_t ruleColour = 0;
    int32_t valueColour = 0;
    // When false, the "Variable a = {A}" line is left out; SubtractionSum clears it because its
    // sum has no a.
    bool showsA = true;
    bool showsB = true;
    bool boldExample = true; // the first "Example."
    const char* expression = "";
    int32_t expressionColour = 0;
    LikeTermsStep steps[4]; // the fourth ends with the answer {R}
    // These notes are printed as given, with no value texts passed; only AdditionSum has any.
    std::vector<PlacedText> fixedNotes {};
    const char* suggestedValues = "";
    const char* editorLines[3] = { "", "", "" };
    const char* panelLines[3] = { "", "", "" }; // the fourth is " = " and {P}
    // answer chooses the value for {R} in the last step and panelAnswer the value for {P} on the
    // panel. They differ only in SubtractionSum.
    AlgebraExampleValue answer = AlgebraExampleValue::EightAPlusFiveB;
    AlgebraExampleValue panelAnswer = AlgebraExampleValue::EightAPlusFiveB;
};

// The four step rows are 30 units apart. LikeTermsPanelY gives the panel's four rows, 25 apart,
// the last of them for " = {P}".
constexpr int16_t LikeTermsStepY[4] = { 90, 120, 150, 180 };
constexpr int16_t LikeTermsPanelY[4] = { 25, 50, 75, 100 };

// Draws on two pictures in turn: the letter version on the current picture, then, after
// toValueVersion, the panel lines with the values put in. Everything printed before that call goes
// to the first picture, so the order of the steps matters.
void drawLikeTermsExample(
    const LikeTermsExample& example, float a, float b, const std::function<void()>& toValueVersion)
{
    // The four value texts are set once and shared by every print below that passes values: the
    // inputs through numberText and the two answers through resultText.
    ValueTexts values;
    values.set("A", checked::textOf(a, checked::numberText));
    values.set("B", checked::textOf(b, checked::numberText));
    values.set("R", checked::textOf(algebraExampleValue(example.answer, a, b), checked::resultText));
    values.set("P", checked::textOf(algebraExampleValue(example.panelAnswer, a, b), checked::resultText));

    // The two rules at y 40 and y 210 frame the worked steps; each is skipped on failure without
    // stopping the rest.
    vb::skip(DrawRule, 40, example.ruleColour);
    vb::skip(DrawRule, 210, example.ruleColour);
    if (example.showsA)
        printPlacedTexts({ { .x = 350,
                             .y = 220,
                             .text = "Variable a = {A}",
                             .colour = example.valueColour,
                             .size = 10,
                             .bold = true } },
            values);
    if (example.showsB)
        printPlacedTexts({ { .x = 350,
                             .y = 250,
                             .text = "Variable b = {B}",
                             .colour = example.valueColour,
                             .size = 10,
                             .bold = true } },
            values);
    // The heading's "Example." is bold only where boldExample is set; SubtractionAdditionSum
    // clears it.
    printPlacedTexts({
        { .x = 50, .y = 60, .text = "Example.", .colour = 8, .bold = example.boldExample },
        { .x = 135, .y = 60, .text = example.expression, .colour = example.expressionColour, .size = 10, .bold = true },
    });
    for (int i = 0; i < 4; ++i) {
        const LikeTermsStep& step = example.steps[i];
        printPlacedTexts({ { .x = 120,
                             .y = LikeTermsStepY[i],
                             .text = step.text,
                             .colour = step.colour,
                             .size = 10,
                             .bold = true } },
            values);
        // An empty note prints nothing. The test reads the note's first character, so note must
        // always point at a string and never be null.
        if (*step.note)
            printPlacedTexts({ { .x = step.noteGap,
                .y = LikeTermsStepY[i],
                .text = step.note,
                .colour = 8,
                .size = 7,
                .afterPrevious = true } });
    }
    printPlacedTexts(example.fixedNotes);
    // The editor block: underlined headings at y 220, then the suggested values under "Example."
    // and the three editor lines at y 240, 255 and 270.
    printPlacedTexts({
        { .x = 50, .y = 220, .text = "Example.", .colour = 8, .underline = true },
        { .x = 150, .y = 220, .text = "Equation Editor.", .colour = 8, .underline = true },
        { .x = 50, .y = 240, .text = example.suggestedValues, .colour = 8 },
        { .x = 150, .y = 240, .text = example.editorLines[0], .colour = 8 },
        { .x = 150, .y = 255, .text = example.editorLines[1], .colour = 8 },
        { .x = 150, .y = 270, .text = example.editorLines[2], .colour = 8 },
    });

    // A failure inside toValueVersion is skipped like any other statement, and the panel lines
    // below are printed regardless.
    vb::skip([&] { toValueVersion(); });
    // A long value carries a line on just below it, clear of the next one.
    for (int i = 0; i < 3; ++i)
        printPlacedTexts(
            { { .x = 10, .y = LikeTermsPanelY[i], .text = example.panelLines[i], .colour = 9, .brokenStep = 12 } },
            values);
    // The fourth panel row holds the answer {P} alone, so a sum's panelAnswer gives the final
    // figure shown there.
    printPlacedTexts({ { .x = 10, .y = LikeTermsPanelY[3], .text = " = {P}", .colour = 9 } }, values);
}

// 8a + b + 4b, worked to 8a + 5b. It is the only sum with fixed notes, which sit beside the third
// step.
const LikeTermsExample AdditionSum {
    .ruleColour = 12,
    .valueColour = 1,
    .expression = "8a + b + 4b",
    .expressionColour = 5,
    .steps = { { " = (8 × a) + (1 × b) + (4 × b)", 2, 20, "Insert brackets and multiplication signs." },
        { "= (8 × a) + (1 + 4)b", 4, 10, "group constants leaving variable b outside the brackets." },
        { "= 8a + 5b", 6 }, { " = {R}", 9 } },
    .fixedNotes = { { .x = 220, .y = 149, .text = "Carry out calculation as mixed variables", .colour = 8, .size = 7 },
        { .x = 220, .y = 160, .text = "cannot be simplified further.", .colour = 8, .size = 7 } },
    .suggestedValues = "a = 7 : b = 3",
    .editorLines = { "(8 × a) + (1 × b) + (4 × b)", "(8 × a) + (1 + 4) × b", "8 × a + 5 × b" },
    .panelLines = { " = (8 × {A} ) + (1 × {B}) + (4 × {B})", " = (8 × {A} ) + (1 + 4) × {B}", " = 8 × {A} + 5 × {B}" },
    .answer = AlgebraExampleValue::EightAPlusFiveB,
    .panelAnswer = AlgebraExampleValue::EightAPlusFiveB,
};

// 7b - 9b has no a, so showsA is false and only b is suggested. Every step carries a note at gap
// 40.
const LikeTermsExample SubtractionSum {
    .ruleColour = 9,
    .valueColour = 5,
    .showsA = false,
    .expression = "7b - 9b",
    .expressionColour = 12,
    .steps = { { " = (7 × b) - (9 × b)", 2, 40, "Insert brackets and multiplication signs." },
        { "= (7 - 9)b", 4, 40, "group constants leaving variable b outside the brackets." },
        { "= -2b", 6, 40, "subtracting the constants results in a negative value." },
        { " = {R}", 9, 40, "apply sign rules to multiplication." } },
    .suggestedValues = "b = 12",
    .editorLines = { "(7 × b) - (9 × b)", "(7 - 9) × b", "-2 × b" },
    .panelLines = { " = (7 × {B}) - (9 × {B})", " = (7 - 9) × {B}", " = -2 × {B}" },
    .answer = AlgebraExampleValue::SevenBLessNineB,
    .panelAnswer = AlgebraExampleValue::MinusTwoB,
};

// 8a + 3a - 4a has no b, so showsB is false and only a is suggested.
const LikeTermsExample AdditionSubtractionSum {
    .ruleColour = 5,
    .valueColour = 6,
    .showsB = false,
    .expression = "8a + 3a - 4a",
    .expressionColour = 2,
    .steps = { { " = (8 × a) + (3 × a) - (4 × a)", 12, 20, "Insert brackets and multiplication signs." },
        { " = (8 + 3 - 4)a", 4, 40, "group constants leaving variable a outside the brackets." },
        { " = 7a", 2, 40, "calculate constant values and remove brackets." },
        { " = {R}", 9, 40, "apply sign rules to multiplication." } },
    .suggestedValues = "a = 7 ",
    .editorLines = { "(8 × a) + (3 × a) - (4 × a)", "(8 + 3 - 4) × a", "7 × a" },
    .panelLines = { " = (8 × {A} ) + (3 × {A} ) - (4 × {A})", " = (8 + 3 - 4) × {A}", "= 7 × {A}" },
    .answer = AlgebraExampleValue::SevenA,
    .panelAnswer = AlgebraExampleValue::SevenA,
};

// 7a - 2b + 4a is the only sum whose heading "Example." is not bold.
const LikeTermsExample SubtractionAdditionSum {
    .ruleColour = 2,
    .valueColour = 12,
    .boldExample = false,
    .expression = "7a - 2b + 4a",
    .expressionColour = 4,
    .steps = { { " = (7 × a) - (2 × b) + (4 × a)", 2, 20, "Insert brackets and multiplication signs." },
        { "= (7 + 4)a - 2b", 1, 40, "group constants leaving variable a outside the brackets." },
        { "= 11a - 2b", 9, 40, "add constant values and remove brackets." },
        { " = {R}", 5, 40, "apply sign rules to multiplication before subtracting." } },
    .suggestedValues = "a = 7 : b = 2 ",
    .editorLines = { "(7 × a) - (2 × b) + (4 × a)", "(7 + 4) × a - 2 × b", "11 × a - 2 × b" },
    .panelLines = { " = (7 × {A} ) - (2 × {B}) + (4 × {A})", "= (7 + 4) × {A} - 2 × {B}", "= 11 × {A} - 2 × {B}" },
    .answer = AlgebraExampleValue::ElevenALessTwoB,
    .panelAnswer = AlgebraExampleValue::ElevenALessTwoB,
};

} // namespace

// Chooses the row of differences for the sum; a value outside the four cases matches no case, and
// nothing is drawn.
void drawLikeTermsSum(LikeTermsSum sum, float a, float b, const std::function<void()>& toValueVersion)
{
    switch (sum) {
    case LikeTermsSum::Addition:
        return drawLikeTermsExample(AdditionSum, a, b, toValueVersion);
    case LikeTermsSum::Subtraction:
        return drawLikeTermsExample(SubtractionSum, a, b, toValueVersion);
    case LikeTermsSum::AdditionSubtraction:
        return drawLikeTermsExample(AdditionSubtractionSum, a, b, toValueVersion);
    case LikeTermsSum::SubtractionAddition:
        return drawLikeTermsExample(SubtractionAdditionSum, a, b, toValueVersion);
    }
}
