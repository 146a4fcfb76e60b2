// Algebraic fractions multiplied and divided: chains of stacked fractions.
#include "topics/algebra/Algebra2Drawings.h"

#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "common/NextPosition.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/algebra/Algebra2.h"
#include "topics/algebra/Algebra2Arithmetic.h"
#include "topics/algebra/Algebra2FractionChain.h"
#include "topics/algebra/Algebra2Notes.h"

#include <span>

namespace {

// Given as the label of a product's second fraction, so " × " prints just before that fraction's
// bar.
constexpr const char* ProductLabel = " × ";

// The label prints before the fraction. gap is measured from where the previous piece ended.
ChainPiece chainFraction(const char* numerator, const char* denominator, bool addEquals, const char* label = "",
    int16_t gap = 10, std::optional<int32_t> colour = std::nullopt)
{
    return { .gap = gap,
        .label = label,
        .numerator = numerator,
        .denominator = denominator,
        .addEquals = addEquals,
        .colour = colour };
}

// With no numerator, the piece prints its label as plain text.
ChainPiece chainText(const char* text, int16_t gap, std::optional<int32_t> colour = std::nullopt)
{
    return { .gap = gap, .label = text, .colour = colour };
}

// A fraction, the division sign alone, a second fraction close after it.
std::vector<ChainPiece> quotient(ChainPiece first, const char* numerator, const char* denominator)
{
    ChainPiece sign = chainText("÷", 10);
    sign.keptWithNext = true;
    // Gap 1 sets the divisor right after the sign. The sign's keptWithNext moves both to a new
    // line together.
    return { first, sign, chainFraction(numerator, denominator, false, "", 1) };
}

// Takes the pieces by value and appends the answer unbound, so on a tight line the answer alone
// can move to a continuation line.
std::vector<ChainPiece> withAnswer(std::vector<ChainPiece> pieces, ChainPiece answer)
{
    pieces.push_back(answer);
    return pieces;
}

void printChains(std::span<const FractionChain> lines, int16_t size, bool bold, const ValueTexts& values)
{
    for (const FractionChain& line : lines)
        printFractionChain(line, size, bold, values);
}

// The picture prints at size 10 in bold; the panel uses printPanelChains at size 8, not bold.
void printPictureChains(std::span<const FractionChain> lines, const ValueTexts& values)
{
    printChains(lines, 10, true, values);
}

} // namespace

void DrawAlgebraMultiplicationDivision(Algebra2& window)
{
    // The base panel height; printPanelChains grows from this same value, not from whatever height
    // the panel has now.
    constexpr int CalcboxHeight = 148;
    vb::skip([&] { window.setCalcboxHeight(CalcboxHeight); });
    ValueTexts values = algebra2ValueTexts(window);
    // R is 9a² / 10 from the current a, so a = 2 gives 3.6.
    values.set("R",
        checked::textOf(
            algebra2Value(Algebra2Value::NineASquaredOverTen, window.Algebra2A, window.Algebra2B, window.Algebra2C),
            checked::resultText));
    vb::skip(DrawRule, 30, 13);
    vb::skip(DrawRule, 210, 13);

    // Each chain is x, y, line colour and pieces. In the last line, the simplified fraction and
    // the answer take their own colours, 5 and 1.
    const FractionChain picture[] = {
        { 100, 50, 4, { chainFraction("3ab", "4c", false), chainFraction("6a²c", "5ab", false, ProductLabel) } },
        { 100, 90, 2,
            { chainFraction("3 × a × b", "4 × c", true),
                chainFraction("6 × a × a × c", "5 × a × b", false, ProductLabel) } },
        { 100, 130, 9, { chainFraction("3 × a", "4", true), chainFraction("6 × a", "5", false, ProductLabel) } },
        { 100, 175, 6,
            { chainFraction("18 × a × a", "20", true), chainFraction("9 × a²", "10", true, "", 10, 5),
                chainText("= {R}", 10, 1) } },
    };
    printPictureChains(picture, values);
    // The last line's note stands beside where its long answer ends, or under it.
    constexpr double NoteGap = 10;
    constexpr int16_t NoteBelow = 22;
    // nextX(0) is taken right after the picture chains print, so it follows the end of the answer
    // line.
    printPlacedTexts(
        { noteBesideLine(noteText(390, 175, "Rewritten and simplified.", 8), values, nextX(0), NoteGap, NoteBelow) },
        values);
    printPlacedTexts(
        {
            boldText(400, 220, "Variable a = {A}", 12),
            boldText(400, 240, "Variable b = {B}", 12),
            boldText(400, 260, "Variable c = {C}", 12),
            greyUnderlined(20, 50, "Example.", true),
            noteText(390, 90, "Equation expanded, more readable.", 8),
            noteText(390, 130, "b and c cancel completely.", 8),
            greyUnderlined(20, 230, "Example."),
            noteText(20, 250, "a = 3 : b = 4 : c = 5", 8),
            greyUnderlined(20, 270, "Equation Editor."),
            noteText(20, 290, "((3 × a × b) / (4 × c)) × ((6 × a^2 × c) /(5 × a × b))", 8),
        },
        values);

    useValueVersion(window);
    // The three panel lines are 35 apart, at y 25, 60 and 95, the same step printPanelChains uses
    // for continuation lines.
    const FractionChain panel[] = {
        { 10, 25, 9,
            { chainFraction("3 × {A} × {B}", "4 × {C}", true),
                chainFraction("6 × {A} × {A} × {C}", "5 × {A} × {B}", false, ProductLabel) } },
        { 10, 60, 9,
            { chainFraction("3 × {A}", "4", true), chainFraction("6 × {A}", "5", false, ProductLabel),
                chainFraction("18 × {A} × {A}", "20", true) } },
        { 10, 95, 9, { chainFraction("9 × {A}²", "10", true), chainText("= {R}", 10) } },
    };
    printPanelChains(window, CalcboxHeight, panel, values);
}

void DrawFurtherAlgebraDivision(Algebra2& window)
{
    constexpr int CalcboxHeight = 167;
    vb::skip([&] { window.setCalcboxHeight(CalcboxHeight); });
    // c is made with the others but not printed.
    ValueTexts values = algebra2ValueTexts(window);
    // R is 8 / (9ab), so a = 2 and b = 4 give 8 / 72 ≈ 0.111. c does not enter the computation.
    values.set("R",
        checked::textOf(
            algebra2Value(Algebra2Value::EightOverNineAB, window.Algebra2A, window.Algebra2B, window.Algebra2C),
            checked::resultText));
    vb::skip(DrawRule, 40, 14);
    vb::skip(DrawRule, 240, 14);

    // Each line is built from quotient, so the ÷ and its divisor always wrap together. Only the
    // last line adds the answer.
    const FractionChain picture[] = {
        { 130, 60, 6, quotient(chainFraction("4a²b", "2ab", false), "9(ab)²", "4b") },
        { 120, 100, 2,
            quotient(chainFraction("4 × (a × a) × b", "2 × a × b", true), "9 × ((a × b) × (a × b))", "4 × b") },
        { 120, 130, 12, quotient(chainFraction("4 × a", "2", true), "9 × (a × b) × a", "4") },
        { 120, 170, 6, quotient(chainFraction("4 × a", "2", true), "9 × a² × b", "4") },
        { 120, 210, 1,
            withAnswer(quotient(chainFraction("4", "2", true), "9 × a × b", "4"), chainText(" = {R}", 10, 5)) },
    };
    printPictureChains(picture, values);
    // Only a and b are shown, matching the sub-topic's two prompts.
    const PlacedText variables[] = {
        boldText(440, 250, "Variable a = {A}", 4),
        boldText(440, 270, "Variable b = {B}", 4),
    };
    printColumnInside(variables, values);
    printPlacedTexts(
        {
            greyUnderlined(50, 60, "Example.", true),
            noteText(350, 48, "Equation could be written above and", 8),
            noteText(350, 60, "below a line in place of division sign.", 8),
            noteText(420, 110, "Expand equation.", 8),
            noteText(420, 130, "Simplify by cancelling.", 8),
            noteText(420, 170, "Square a, remove brackets.", 8),
            noteText(420, 210, "Cancel a across ÷ sign.", 8),
            greyUnderlined(20, 250, "Example."),
            noteText(20, 270, "a = 8 : b = 2", 8),
            greyUnderlined(120, 280, "Equation Editor."),
            noteText(120, 300, "((4 × a^2 × b) / (2 × a × b)) / ((9 × (a × b)^2) / (4 × b))", 8),
        },
        values);

    useValueVersion(window);
    const FractionChain panel[] = {
        { 10, 25, 9,
            quotient(chainFraction("4 × ({A} × {A}) × {B}", "2 × {A} × {B}", true), "9 × (({A} × {B}) × ({A} × {B}))",
                "4 × {B}") },
        { 10, 60, 9, quotient(chainFraction("4 × {A}", "2", true), "9 × ({A} × {B}) × {A}", "4") },
        { 10, 95, 9, quotient(chainFraction("4 × {A}", "2", true), "9 × {A}² × {B}", "4") },
        { 10, 130, 9,
            withAnswer(quotient(chainFraction("4", "2", true), "9 × {A} × {B}", "4"), chainText(" = {R}", 10)) },
    };
    printPanelChains(window, CalcboxHeight, panel, values);
}
