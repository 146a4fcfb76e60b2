/*
 * Draws the four operation sub-topics on the window's fractions n1/d1 and n2/d2. Addition and
 * subtraction share drawSum, and multiplication and division share drawProductSteps followed by
 * drawProductNotes. Each pair differs only by a constant plan of colours, signs, texts and an
 * examples printer, so the public functions just pick a plan. The product functions also draw
 * their own figure between the steps and the notes. Positions that follow earlier text come from
 * textsteps::currentX(), so the order of the drawing calls sets the layout. Every step runs
 * through skip, and a value assigned inside a skipped lambda keeps its earlier value when that
 * step does not complete.
 */
#include "topics/percent/FractionsArithmetic.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/Signs.h"
#include "common/TextSteps.h"
#include "platform/vbrt.h"
#include "topics/percent/Fractions.h"
#include "topics/percent/FractionsWorking.h"

#include <cmath>
#include <optional>

using vb::skip;

namespace {

// The window's int16_t values widened to double, so the sums and products of the working are taken
// in double.
struct Operands {
    double n1, d1, n2, d2;
};

Operands operandsOf(const Fractions& window)
{
    return { double(window.Numerator1), double(window.Denominator1), double(window.Numerator2),
        double(window.Denominator2) };
}

// What subtraction changes in the addition's plan.
struct SumPlan {
    // Colour of both rules, drawn at y 10 and y 200.
    int32_t ruleColour;
    // Colour of the values list printed at y 220.
    int32_t valuesColour;
    const char* sign; // the operator, between the pies and in the working
    const char* findLcm; // the start of the "Find LCM of" line
    // Chooses n1 - n2 over n1 + n2 for the result; every other difference between the two plans is
    // wording, colour or examples.
    bool subtracts;
    // Colour of the n1/d1 and n2/d2 legend at y 270 and of its key line at y 295.
    int32_t legendColour;
    const char* legendLabel; // before the second fraction of the legend
    const char* secondNote;
    // Prints the plan's worked examples at the top right; drawSum calls it last, after the legend.
    void (*examples)();
};

// Examples: 7/8 + 1/4 and 23/5 + 5/16 + 2/32, then the same sums as typed text under Equation
// Editor.
const SumPlan Addition {
    .ruleColour = 13,
    .valuesColour = 6,
    .sign = "+",
    .findLcm = "Find LCM of ",
    .subtracts = false,
    .legendColour = 1,
    .legendLabel = " + ",
    .secondNote = "Note. To add fractions denominators must be the same.",
    .examples =
        [] {
            // Entries marked afterPrevious take x as a gap after the entry before them, so each
            // stacked fraction follows the one printed just ahead of it.
            printPlacedTexts({
                { 405, 20, "Examples.", 8, 7, false, true },
                { .x = 405, .y = 40, .colour = 8, .size = 7, .numerator = "7", .denominator = "8" },
                { .x = 10,
                    .y = 40,
                    .text = "+",
                    .colour = 8,
                    .size = 7,
                    .numerator = "1",
                    .denominator = "4",
                    .afterPrevious = true },
                { .x = 15,
                    .y = 40,
                    .text = ":   ",
                    .colour = 8,
                    .size = 7,
                    .numerator = "23",
                    .denominator = "5",
                    .afterPrevious = true },
                { .x = 10,
                    .y = 40,
                    .text = "+",
                    .colour = 8,
                    .size = 7,
                    .numerator = "5",
                    .denominator = "16",
                    .afterPrevious = true },
                { .x = 10,
                    .y = 40,
                    .text = "+",
                    .colour = 8,
                    .size = 7,
                    .numerator = "2",
                    .denominator = "32",
                    .afterPrevious = true },
                { 405, 65, "Equation Editor.", 8, 7, false, true },
                { 405, 85, "(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)", 8, 7 },
            });
        },
};

// Has a single example, 3/5 - 1/8, placed at x 485 instead of 405 and printed in size 8.
const SumPlan Subtraction {
    .ruleColour = 14,
    .valuesColour = 3,
    .sign = "-",
    .findLcm = "find LCM of ",
    .subtracts = true,
    .legendColour = 5,
    .legendLabel = " - ",
    .secondNote = "Note. To subtract fractions denominators must be the same.",
    .examples =
        [] {
            printPlacedTexts({
                { 485, 20, "Example.", 8, 8, false, true },
                { .x = 485, .y = 40, .colour = 8, .size = 8, .numerator = "3", .denominator = "5" },
                { .x = 10,
                    .y = 40,
                    .text = "-",
                    .colour = 8,
                    .size = 8,
                    .numerator = "1",
                    .denominator = "8",
                    .afterPrevious = true },
                { 485, 65, "Equation Editor.", 8, 8, false, true },
                { 485, 85, "(3 / 5) - (1 / 8)", 8, 8 },
            });
        },
};

// Addition or subtraction: pies of both fractions, the problem line, both
// fractions over their lowest common denominator, the result, its simplified
// mixed form and its pie.
void drawSum(Fractions& window, const SumPlan& plan)
{
    // v is a working copy: the conversion below overwrites its numerators, while the pies keep
    // reading the window's own unconverted fields.
    Operands v = operandsOf(window);
    const QString sign = QString::fromLatin1(plan.sign);
    skip(DrawRule, 10, plan.ruleColour);
    skip(DrawRule, 200, plan.ruleColour);
    printValuesList(220, v.n1, v.d1, v.n2, v.d2, plan.valuesColour);

    // The first pie stands at x 50. The sign and the equals sign start 25 after currentX(), the
    // end of what was drawn last, and the second pie starts right at it, so all four run along one
    // row in this order.
    skip(DrawFractionPie, 50, 230, window.Numerator1, window.Denominator1, 1, 7);
    skip(textsteps::print, textsteps::currentX() + 25, 223, sign, 0, 10, true);
    skip([&] { DrawFractionPie(vb::CInt(textsteps::currentX()), 230, window.Numerator2, window.Denominator2, 1, 7); });
    skip(textsteps::print, textsteps::currentX() + 25, 223, QStringLiteral("="), 0, 10, true);
    // Taken here because the result pie is drawn last, after the working lines have moved
    // currentX() elsewhere.
    const double resultPieX = textsteps::currentX();

    CommonDenominator search;
    // search carries the texts of d1 and d2 and the multiple a that is handed to the conversion;
    // it stays default-constructed if the search step does not complete.
    skip([&] { search = FindLowestCommonMultiple(v.n1, v.n2, v.d1, v.d2, sign); });
    // With equal denominator texts, as in 1/4 + 3/4, no Find LCM line is printed.
    if (search.d1Text != search.d2Text) {
        skip(textsteps::print, 20, 88,
            QString::fromLatin1(plan.findLcm) + search.d1Text + QStringLiteral(" and ") + search.d2Text
                + QStringLiteral("."),
            1, 8, false);
    }
    // Until the conversion succeeds the denominator shown is d1's.
    QString denominatorText = search.d1Text;
    bool refused = false;
    skip([&] {
        const std::optional<ConvertedFractions> converted
            = ConvertToCommonDenominator(search.a, v.n1, v.n2, v.d1, v.d2, sign);
        // An empty optional marks a refusal; on success the converted numerators replace v.n1 and
        // v.n2.
        refused = !converted;
        if (converted) {
            v.n1 = converted->n1;
            v.n2 = converted->n2;
            denominatorText = converted->commonText;
        }
    });

    // A refused subtraction has no result: the result line, its simplification
    // and its pie would show the difference of the unconverted numerators.
    if (!refused) {
        // fabs drops the sign of a difference: with converted numerators 2 and 6 over 8, 2/8 - 6/8
        // gives 4, shown over the common denominator text.
        const double result = std::fabs(plan.subtracts ? v.n1 - v.n2 : v.n1 + v.n2);
        ResultFraction shown;
        // PrintResultFraction prints the result and returns the fraction it showed.
        // SimplifyFraction and the result pie (colour 4, at resultPieX) both work from that pair,
        // not from result.
        skip([&] { shown = PrintResultFraction(result, denominatorText); });
        skip(SimplifyFraction, shown.n, shown.d);
        skip([&] { DrawFractionPie(vb::CInt(resultPieX), 230, vb::CInt(shown.n), vb::CInt(shown.d), 4, 7); });
    }

    // The legend, the pointer to the Lowest Common Multiple topic and the plan's note print
    // whether or not a result was shown.
    printPlacedTexts({
        { .x = 20, .y = 270, .colour = plan.legendColour, .bold = true, .numerator = "n1", .denominator = "d1" },
        { .x = 10,
            .y = 270,
            .text = plan.legendLabel,
            .colour = plan.legendColour,
            .bold = true,
            .numerator = "n2",
            .denominator = "d2",
            .afterPrevious = true },
        { 20, 295, "n = numerator : d = denominator.", plan.legendColour, 8, true },
        { 350, 180, "See topic Lowest Common Multiple.", 8, 7 },
        { 280, 300, plan.secondNote, 8, 7 },
    });
    plan.examples();
}

// What division changes in the multiplication's plan.
struct ProductPlan {
    int32_t ruleColour;
    int32_t valuesColour;
    // When set, the second fraction's numerator and denominator swap places in Step 2, in Step 3
    // and in the simplification.
    bool inverts; // the second fraction turned over
    const char* sign; // the operator of the problem line
    const char* legendLabel; // before the second fraction of the legend
    // The legend's result, printed after an equals sign: the formula that the steps follow.
    const char* legendResultNumerator;
    const char* legendResultDenominator;
    // A whole placed text, because multiplication's key line and division's rule sit on different
    // rows (295 and 285).
    PlacedText legendNote;
    void (*examples)();
};

// Multiplication or division: the problem line, Step 2 with both fractions
// over one line, Step 3 multiplied out, and the simplified result.
// Returns the operands for the figure beside it.
Operands drawProductSteps(Fractions& window, const ProductPlan& plan)
{
    // Read once; DrawFractionDivision uses the returned copy for its question and its answer.
    const Operands v = operandsOf(window);
    skip(DrawRule, 10, plan.ruleColour);
    skip(DrawRule, 230, plan.ruleColour);
    printValuesList(240, v.n1, v.d1, v.n2, v.d2, plan.valuesColour);
    skip(FindLowestCommonMultiple, v.n1, v.n2, v.d1, v.d2, QString::fromUtf8(plan.sign));

    // Division multiplies by the second fraction turned over.
    const double top2 = plan.inverts ? v.d2 : v.n2;
    // For 25/12 ÷ 1/6, top2 = 6 and bottom2 = 1: Step 2 shows 25 × 6 over 12 × 1, and Step 3 shows
    // 150 over 12.
    const double bottom2 = plan.inverts ? v.n2 : v.d2;
    const QString times = QLatin1Char(' ') + Symbol::Times + QLatin1Char(' ');
    skip(textsteps::printFraction, 200, 70, 10, QString(), 9, true, resultText(v.n1) + times + resultText(top2),
        resultText(v.d1) + times + resultText(bottom2), true);
    // Step 3 prints the magnitudes of the products, while SimplifyFraction below receives the
    // signed products.
    skip(textsteps::printFraction, 200, 115, 10, QString(), 12, true, resultText(std::fabs(v.n1 * top2)),
        resultText(std::fabs(v.d1 * bottom2)), true);
    skip(SimplifyFraction, v.n1 * top2, v.d1 * bottom2);
    return v;
}

// Prints the step labels, the legend formula n1/d1 sign n2/d2 = result, the plan's note and its
// examples, in the same places for both operations.
void drawProductNotes(const ProductPlan& plan)
{
    printPlacedTexts({
        { 120, 30, "Step 1.", 0, 8 },
        { 120, 70, "Step 2.", 0, 8 },
        { .x = 20, .y = 260, .colour = 6, .bold = true, .numerator = "n1", .denominator = "d1" },
        { .x = 10,
            .y = 260,
            .text = plan.legendLabel,
            .colour = 6,
            .bold = true,
            .numerator = "n2",
            .denominator = "d2",
            .afterPrevious = true },
        { .x = 10,
            .y = 260,
            .colour = 6,
            .bold = true,
            .numerator = plan.legendResultNumerator,
            .denominator = plan.legendResultDenominator,
            .addEquals = true,
            .afterPrevious = true },
        plan.legendNote,
    });
    plan.examples();
}

// Plain multiplication: the key line for n and d goes under the legend, and the example is 9/15 ×
// 8/2.
const ProductPlan Multiplication {
    .ruleColour = 4,
    .valuesColour = 4,
    .inverts = false,
    .sign = " × ",
    .legendLabel = " × ",
    .legendResultNumerator = "n1 × n2",
    .legendResultDenominator = "d1 × d2",
    .legendNote = { 20, 295, "n = numerator : d = denominator.", 6, 8, true },
    .examples =
        [] {
            printPlacedTexts({
                { 485, 20, "Example.", 8, 8, false, true },
                { .x = 485, .y = 40, .colour = 8, .size = 8, .numerator = "9", .denominator = "15" },
                { .x = 10,
                    .y = 40,
                    .text = "×",
                    .colour = 8,
                    .size = 8,
                    .numerator = "8",
                    .denominator = "2",
                    .afterPrevious = true },
                { 485, 65, "Equation Editor.", 8, 8, false, true },
                { 485, 85, "(9 / 15) × (8 / 2)", 8, 8 },
            });
        },
};

// Inverts the second fraction, and its note replaces the key line. The example is 25/12 ÷ 1/6,
// which works out as 25 × 6 / 12 = 12.5.
const ProductPlan Division {
    .ruleColour = 12,
    .valuesColour = 1,
    .inverts = true,
    .sign = "÷",
    .legendLabel = " ÷ ",
    .legendResultNumerator = "n1 × d2",
    .legendResultDenominator = "d1 × n2",
    .legendNote = { 20, 285, "Invert n2, d2 and multiply.", 6, 8, true },
    .examples =
        [] {
            printPlacedTexts({
                { 485, 20, "Example.", 8, 8, false, true },
                { .x = 485, .y = 40, .colour = 8, .size = 8, .numerator = "25", .denominator = "12" },
                { .x = 10,
                    .y = 40,
                    .text = "÷",
                    .colour = 8,
                    .size = 8,
                    .numerator = "1",
                    .denominator = "6",
                    .afterPrevious = true },
                { 485, 65, "Equation Editor.", 8, 8, false, true },
                { 485, 85, "(25 / 12) ÷ (1 / 6)", 8, 8 },
            });
        },
};

} // namespace

void DrawFractionAddition(Fractions& window)
{
    drawSum(window, Addition);
}

void DrawFractionSubtraction(Fractions& window)
{
    drawSum(window, Subtraction);
}

// Beside the steps, a bar of d1 parts with n1 coloured, and over its first
// part a green box of n2/d2 of that part (of one part, whatever n1 is).
void DrawFractionMultiplication(Fractions& window)
{
    const Operands v = drawProductSteps(window, Multiplication);
    std::optional<float> partWidth;
    // Each of the d1 parts gets 250 / d1 pixels. If that division does not complete, as with d1 =
    // 0, partWidth stays empty and no bar is drawn.
    skip([&] { partWidth = float(divide(250, v.d1)); });
    if (partWidth) {
        // For 3/4, partWidth is 62.5 and the parts start at x 30, 92.5, 155 and 217.5. The first
        // three are filled in colour 13 and the last in 14, and each is then outlined in 11. The
        // loop bound is the window's field, which holds the same value as v.d1.
        for (int k = 1; k <= window.Denominator1; ++k) {
            const float x = 30 + float(k - 1) * *partWidth;
            const int32_t colour = k <= window.Numerator1 ? 13 : 14;
            skip(DrawBox, 0, x, 190, BoxRelative, *partWidth, 15, colour, QStringLiteral("BF"));
            skip(DrawBox, 0, x, 190, BoxRelative, *partWidth, 15, 11, QStringLiteral("B"));
        }
        // Starts one pixel inside the first part and covers n2/d2 of its width: with partWidth
        // 62.5 and n2/d2 = 1/2 it is 31.25 wide and 13 high within the 15-high part.
        skip([&] { DrawBox(0, 31, 191, BoxRelative, *partWidth * float(divide(v.n2, v.d2)), 13, 2, "BF"); });
    }
    printPlacedTexts({ { 28, 210, "Graphical representation of multiplying fractions.", 0, 8 } });
    // The colour keys beside the values list, the brace spanning n2 and d2.
    for (const auto& [y, colour] : { std::pair { 240, 13 }, { 260, 14 }, { 290, 2 } })
        skip(DrawBox, 0, 520, y, BoxRelative, 25, 13, colour, QStringLiteral("BF"));
    skip(DrawCurlyBrace, 505, 278, 8, 2, QString(), QString(), QString(), 0);
    drawProductNotes(Multiplication);
}

// Beside the steps, the question the division answers: how many n2/d2 parts
// there are in n1/d1 of a whole.
void DrawFractionDivision(Fractions& window)
{
    const Operands v = drawProductSteps(window, Division);
    printPlacedTexts({ { 325, 185, "Explanation of fractions division.", 0, 8, false, true } });
    // The question reads How many n2/d2 parts are there in n1/d1 of a whole?, with each piece
    // starting 5 after the last.
    skip(textsteps::printFraction, 325, 205, 8, QStringLiteral("How many"), 0, false, FormatResult(v.n2),
        FormatResult(v.d2), false);
    skip([&] {
        textsteps::printFraction(textsteps::currentX() + 5, 205, 8, QStringLiteral(" parts are there in "), 0, false,
            FormatResult(v.n1), FormatResult(v.d1), false);
    });
    skip([&] { textsteps::print(textsteps::currentX() + 5, 205, QStringLiteral(" of a whole?"), 0, 8, false); });
    // Where the question ends; the answer follows it there unless that would run past the picture.
    const double answerX = textsteps::currentX();
    // The products as their plain texts, read back and divided.
    skip([&] {
        // For 25/12 ÷ 1/6 this gives 150 / 12 = 12.5, printed as Ans. 12.5.
        const double quotient = divide(vb::Val(vb::CStr(v.n1 * v.d2)), vb::Val(vb::CStr(v.d1 * v.n2)));
        const QString answer = QStringLiteral(" Ans. ") + FormatResult(float(quotient));
        // Long operands carry the question to the edge: the answer stands
        // against the edge on the heading's row, which ends well short of it.
        if (!FitsOnPicture(answerX + 5, answer, 8, false))
            textsteps::printRight(PictureTextRoom() - 2, 185, answer.trimmed(), 0, 8, false);
        else
            textsteps::print(answerX + 5, 205, answer, 0, 8, false);
    });
    drawProductNotes(Division);
}
