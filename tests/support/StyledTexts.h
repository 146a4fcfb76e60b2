#pragma once
// Checks that a drawing's texts stand at their places in their styles.

#include "tests/support/DrawnTexts.h"

#include <gtest/gtest.h>
#include <span>

namespace drawn {

// A text at (x, y) in drawing units, in palette colour `colour`, with the
// layout's font size number `size` (the picture records one point more).
struct StyledText {
    int x, y;
    const char* text;
    int colour, size;
    bool bold, underline;
};

inline void expectStyledText(const vb::PictureBox* picture, const StyledText& row)
{
    const auto op = textAt(picture, row.x, row.y);
    ASSERT_TRUE(op.has_value()) << row.text;
    EXPECT_EQ(op->text, QString::fromUtf8(row.text));
    EXPECT_EQ(op->colour, paletteColour(row.colour)) << row.text;
    EXPECT_FLOAT_EQ(op->font.size, float(row.size + 1)) << row.text;
    EXPECT_EQ(op->font.bold, row.bold) << row.text;
    EXPECT_EQ(op->font.underline, row.underline) << row.text;
}

inline void expectStyledTexts(const vb::PictureBox* picture, std::span<const StyledText> rows)
{
    for (const StyledText& row : rows)
        expectStyledText(picture, row);
}

} // namespace drawn
