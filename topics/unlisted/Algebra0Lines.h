#pragma once
// Lines of the ALGEBRA 0 equations written around an equals column: the
// left-hand side right-aligned to end at the column, the right-hand side from
// a fixed x, and a note 20 after where the right-hand side ended.

#include "common/PlacedTexts.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

struct EquationLine {
    int16_t y;
    const char* left;
    const char* right;
    const char* note = nullptr; // none: no note
    int16_t noteY = 0;
};

struct EquationColumn {
    int16_t leftEnd;
    int16_t rightStart;
    int32_t colour;
    int32_t noteColour;
};

// Each piece of a line that names a value with no text is skipped. A line
// whose long values would carry it past the picture's edge has its column
// moved just so it stays inside, and its note moved in or under it; one too
// long for a row goes on over two.
void printEquationLines(std::span<const EquationLine> lines, const EquationColumn& column, const ValueTexts& values);

// The least x at which those of the lines that reach between y top and bottom
// would start as printed.
double equationLinesStart(std::span<const EquationLine> lines, const EquationColumn& column, const ValueTexts& values,
    int16_t top, int16_t bottom);

// FormatResult of a computed value; none where there is none.
std::optional<QString> algebra0Result(std::optional<float> value);

// The width of a stacked fraction at the size (bold, no label, no " = ").
int16_t measuredFractionWidth(const QString& numerator, const QString& denominator, int16_t size);
