#pragma once
// The grey underlined headings beside the Algebra 2 working, plain or bold.

#include "common/PlacedTexts.h"

#include <cstdint>

inline PlacedText greyUnderlined(int16_t x, int16_t y, const char* text, bool bold = false)
{
    return { .x = x, .y = y, .text = text, .colour = 8, .bold = bold, .underline = true };
}
