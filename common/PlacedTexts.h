#pragma once
// Fixed texts of a worked example (examples, notes, legends, step labels) as
// rows of data printed by one loop. A row is one line of text, or a stacked
// fraction with the row's text as its label. Its x is a fixed position, or a
// gap after the picture's current x, where the row before it ended.

#include <cstdint>
#include <initializer_list>
#include <span>

struct PlacedText {
    int16_t x = 0; // or the gap after the current x (afterPrevious)
    int16_t y = 0;
    const char* text = ""; // UTF-8; the label of a stacked fraction
    int32_t colour = 0;
    int16_t size = 8;
    bool bold = false;
    bool underline = false;
    // A stacked fraction: numerator over denominator, after the label.
    const char* numerator = nullptr;
    const char* denominator = nullptr;
    bool addEquals = false; // " = " between the label and the fraction
    bool afterPrevious = false;
};

// Prints each row (PrintText, or PrintStackedFraction for a fraction); a row
// that fails is skipped.
void printPlacedTexts(std::span<const PlacedText> rows);
void printPlacedTexts(std::initializer_list<PlacedText> rows);
