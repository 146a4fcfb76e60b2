#pragma once
// A measure or ratio worked as a formula line, so that each is one row of a
// table: its given values right-aligned as input lines, then
//   Name = numerator over denominator  × 100  = result unit
// or, with no numerator, the name alone as a plain line of text
// with the texts after the fraction chained at the picture's current x plus a
// gap, in the fraction's colour and size. The same line is printed again with
// the numbers on the calculations panel after useValueVersion
// (frame/CalculationLine.h). Texts may name value texts in braces, filled from
// the drawing's ValueTexts (common/PlacedTexts.h): a value that could not be
// worked out is left unset, and the text naming it is left out.

#include "common/PlacedTexts.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

// Where the input lines end.
constexpr int16_t InputLineRight = 680;

// "Label = value" right-aligned to end at x 680, size 8, bold.
void printInputLine(int16_t y, const QString& text, int32_t colour);

struct FormulaLine {
    int16_t x = 0;
    int16_t y = 0;
    int32_t colour = 0;
    bool bold = true;
    int16_t size = 8;
    const char* label = ""; // the fraction's label; " = " follows it
    const char* numerator = nullptr; // none: the label is a plain line
    const char* denominator = nullptr;
    // Texts after the fraction, each at the current x plus its gap.
    struct Chained {
        int16_t gap = 10;
        const char* text = "";
    };
    std::vector<Chained> after {};
    // Where a chained text would pass the picture's edge (a long value), it
    // starts a line this far below, at x + 20, and the rest follow it; 0 keeps
    // every text on the fraction's line. A plain line goes on this far below,
    // broken before a " + " or " = " (common/BrokenResultLine.h).
    int16_t brokenStep = 0;
};

// The fraction, then each chained text; a text that fails is left out.
// Returns the y of the last row printed (below the line's own where it broke),
// for the lines under it to keep clear.
int16_t printFormulaLine(const FormulaLine& line, const ValueTexts& values = {});
void printFormulaLines(std::initializer_list<FormulaLine> lines, const ValueTexts& values = {});
