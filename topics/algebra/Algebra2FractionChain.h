#pragma once
// A line of stacked fractions and texts, each piece after the one before it,
// as the Algebra 2 worked examples print them on the picture (bold) and in the
// calculations panel (not bold) from the same kind of table.

#include "common/PlacedTexts.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct ChainPiece {
    int16_t gap = 10; // after the current x; the first piece stands at the line's x
    const char* label = ""; // of a fraction; the text of a piece without numerator
    const char* numerator = nullptr;
    const char* denominator = nullptr;
    bool addEquals = false;
    std::optional<int32_t> colour {}; // where the piece differs from its line
    bool keptWithNext = false; // a sign that goes to a further line with the piece after it
    // A numerator too long for a line of its own, over these rows (filled in),
    // this far apart.
    QStringList numeratorRows {};
    int16_t numeratorRowStep = 0;
};

struct FractionChain {
    int16_t x = 0;
    int16_t y = 0;
    int32_t colour = 0;
    std::vector<ChainPiece> pieces;
};

// Prints the pieces in order; a piece that fails (a value text not set) is
// left out and the next follows what was printed before it.
void printFractionChain(const FractionChain& line, int16_t size, bool bold, const ValueTexts& values);

// The lines as they fit the current picture's width: from the piece (with a
// sign kept before it) that would pass its right edge, a line goes on Step
// lower at its x + 20, and the lines after it move down as much. A fraction
// too wide even on a line of its own has its numerator broken before a " × "
// over rows RowStep apart above its bar; its line and those after it move
// down by the rows added. Lines that fit come back as they are.
std::vector<FractionChain> chainsInside(std::span<const FractionChain> lines, int16_t size, bool bold,
    const ValueTexts& values, int16_t step, int16_t rowStep);

class Algebra2;

// The calculations panel's lines (size 8, not bold) inside its width, 35
// apart where a line goes on; where long values move the last line down, the
// panel grows by as much, from the drawing's own CalcboxHeight.
void printPanelChains(
    Algebra2& window, int calcboxHeight, std::span<const FractionChain> lines, const ValueTexts& values);
