#pragma once
// The stacked-fraction row of the equation drawings, simple and random alike:
// size 10, bold, at x or (with afterPrevious) x after the piece before.

#include "common/PlacedTexts.h"

#include <cstdint>

namespace equations {

inline PlacedText fraction(int16_t x, int16_t y, const char* label, const char* numerator, const char* denominator,
    int32_t colour, bool addEquals = false, bool afterPrevious = false)
{
    return { .x = x,
        .y = y,
        .text = label,
        .colour = colour,
        .size = 10,
        .bold = true,
        .numerator = numerator,
        .denominator = denominator,
        .addEquals = addEquals,
        .afterPrevious = afterPrevious };
}

} // namespace equations
