// Algebraic fractions multiplied and divided: chains of stacked fractions.
#include "topics/algebra/Algebra2Drawings.h"

#include "common/CheckedTexts.h"
#include "common/MarksAndMeasures.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/algebra/Algebra2.h"
#include "topics/algebra/Algebra2Arithmetic.h"
#include "topics/algebra/Algebra2FractionChain.h"

#include <span>

namespace {

constexpr const char* Times = " × ";

ChainPiece fraction(const char* numerator, const char* denominator, bool addEquals, const char* label = "",
    int16_t gap = 10, std::optional<int32_t> colour = std::nullopt)
{
    return { .gap = gap,
        .label = label,
        .numerator = numerator,
        .denominator = denominator,
        .addEquals = addEquals,
        .colour = colour };
}

ChainPiece text(const char* text, int16_t gap, std::optional<int32_t> colour = std::nullopt)
{
    return { .gap = gap, .label = text, .colour = colour };
}

// A fraction, the division sign alone, a second fraction close after it.
std::vector<ChainPiece> quotient(ChainPiece first, const char* numerator, const char* denominator)
{
    return { first, text("÷", 10), fraction(numerator, denominator, false, "", 1) };
}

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

void printPictureChains(std::span<const FractionChain> lines, const ValueTexts& values)
{
    printChains(lines, 10, true, values);
}

void printPanelChains(std::span<const FractionChain> lines, const ValueTexts& values)
{
    printChains(lines, 8, false, values);
}

PlacedText valueLine(int16_t x, int16_t y, const char* text, int32_t colour)
{
    return { .x = x, .y = y, .text = text, .colour = colour, .size = 10, .bold = true };
}

PlacedText note(int16_t x, int16_t y, const char* text)
{
    return { .x = x, .y = y, .text = text, .colour = 8 };
}

PlacedText underlined(int16_t x, int16_t y, const char* text, bool bold = false)
{
    return { .x = x, .y = y, .text = text, .colour = 8, .bold = bold, .underline = true };
}

} // namespace

void DrawAlgebraMultiplicationDivision(Algebra2& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    ValueTexts values = algebra2ValueTexts(window);
    values.set("R",
        checked::textOf(
            algebra2Value(Algebra2Value::NineASquaredOverTen, window.Algebra2A, window.Algebra2B, window.Algebra2C),
            checked::resultText));
    vb::skip(DrawRule, 30, 13);
    vb::skip(DrawRule, 210, 13);

    const FractionChain picture[] = {
        { 100, 50, 4, { fraction("3ab", "4c", false), fraction("6a²c", "5ab", false, Times) } },
        { 100, 90, 2, { fraction("3 × a × b", "4 × c", true), fraction("6 × a × a × c", "5 × a × b", false, Times) } },
        { 100, 130, 9, { fraction("3 × a", "4", true), fraction("6 × a", "5", false, Times) } },
        { 100, 175, 6,
            { fraction("18 × a × a", "20", true), fraction("9 × a²", "10", true, "", 10, 5), text("= {R}", 10, 1) } },
    };
    printPictureChains(picture, values);
    printPlacedTexts(
        {
            valueLine(400, 220, "Variable a = {A}", 12),
            valueLine(400, 240, "Variable b = {B}", 12),
            valueLine(400, 260, "Variable c = {C}", 12),
            underlined(20, 50, "Example.", true),
            note(390, 90, "Equation expanded, more readable."),
            note(390, 130, "b and c cancel completely."),
            note(390, 175, "Rewritten and simplified."),
            underlined(20, 230, "Example."),
            note(20, 250, "a = 3 : b = 4 : c = 5"),
            underlined(20, 270, "Equation Editor."),
            note(20, 290, "((3 × a × b) / (4 × c)) × ((6 × a^2 × c) /(5 × a × b))"),
        },
        values);

    useValueVersion(window);
    const FractionChain panel[] = {
        { 10, 25, 9,
            { fraction("3 × {A} × {B}", "4 × {C}", true),
                fraction("6 × {A} × {A} × {C}", "5 × {A} × {B}", false, Times) } },
        { 10, 60, 9,
            { fraction("3 × {A}", "4", true), fraction("6 × {A}", "5", false, Times),
                fraction("18 × {A} × {A}", "20", true) } },
        { 10, 95, 9, { fraction("9 × {A}²", "10", true), text("= {R}", 10) } },
    };
    printPanelChains(panel, values);
}

void DrawFurtherAlgebraDivision(Algebra2& window)
{
    vb::skip([&] { window.setCalcboxHeight(167); });
    // c is made with the others but not printed.
    ValueTexts values = algebra2ValueTexts(window);
    values.set("R",
        checked::textOf(
            algebra2Value(Algebra2Value::EightOverNineAB, window.Algebra2A, window.Algebra2B, window.Algebra2C),
            checked::resultText));
    vb::skip(DrawRule, 40, 14);
    vb::skip(DrawRule, 240, 14);

    const FractionChain picture[] = {
        { 130, 60, 6, quotient(fraction("4a²b", "2ab", false), "9(ab)²", "4b") },
        { 120, 100, 2, quotient(fraction("4 × (a × a) × b", "2 × a × b", true), "9 × ((a × b) × (a × b))", "4 × b") },
        { 120, 130, 12, quotient(fraction("4 × a", "2", true), "9 × (a × b) × a", "4") },
        { 120, 170, 6, quotient(fraction("4 × a", "2", true), "9 × a² × b", "4") },
        { 120, 210, 1, withAnswer(quotient(fraction("4", "2", true), "9 × a × b", "4"), text(" = {R}", 10, 5)) },
    };
    printPictureChains(picture, values);
    printPlacedTexts(
        {
            valueLine(440, 250, "Variable a = {A}", 4),
            valueLine(440, 270, "Variable b = {B}", 4),
            underlined(50, 60, "Example.", true),
            note(350, 48, "Equation could be written above and"),
            note(350, 60, "below a line in place of division sign."),
            note(420, 110, "Expand equation."),
            note(420, 130, "Simplify by cancelling."),
            note(420, 170, "Square a, remove brackets."),
            note(420, 210, "Cancel a across ÷ sign."),
            underlined(20, 250, "Example."),
            note(20, 270, "a = 8 : b = 2"),
            underlined(120, 280, "Equation Editor."),
            note(120, 300, "((4 × a^2 × b) / (2 × a × b)) / ((9 × (a × b)^2) / (4 × b))"),
        },
        values);

    useValueVersion(window);
    const FractionChain panel[] = {
        { 10, 25, 9,
            quotient(fraction("4 × ({A} × {A}) × {B}", "2 × {A} × {B}", true), "9 × (({A} × {B}) × ({A} × {B}))",
                "4 × {B}") },
        { 10, 60, 9, quotient(fraction("4 × {A}", "2", true), "9 × ({A} × {B}) × {A}", "4") },
        { 10, 95, 9, quotient(fraction("4 × {A}", "2", true), "9 × {A}² × {B}", "4") },
        { 10, 130, 9, withAnswer(quotient(fraction("4", "2", true), "9 × {A} × {B}", "4"), text(" = {R}", 10)) },
    };
    printPanelChains(panel, values);
}
