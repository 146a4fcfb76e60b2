#pragma once
// Fixed texts of a worked example (rules, notes, example blocks) written as
// rows of data and printed by one loop.

#include <cstdint>
#include <initializer_list>
#include <span>

struct TextRow {
    int16_t x = 0;
    int16_t y = 0;
    const char* text = ""; // UTF-8
    int32_t colour = 0;
    int16_t size = 8;
    bool bold = false;
    bool underline = false;
};

// Prints each row with PrintText; a row that fails is skipped and the next one printed.
void printTextRows(std::span<const TextRow> rows);
void printTextRows(std::initializer_list<TextRow> rows);
