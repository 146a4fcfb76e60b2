#include "common/BracketRules.h"

#include "common/PlacedTexts.h"

#include <span>
#include <vector>

namespace {

// Placed from the box's top; x 0 is a column's left edge (the explanation's
// column, then the rules').
const PlacedText BracketRulesExplanation[] = {
    { .x = 0, .y = 0, .text = "Rules for removing brackets.", .bold = true, .underline = true },
    { .x = 0, .y = 15, .text = "A minus sign in front of an open" },
    { .x = 0, .y = 30, .text = "bracket reverses the signs between" },
    { .x = 0, .y = 45, .text = "the brackets when they are removed." },
};
const PlacedText BracketRulesColumn[] = {
    { .x = 0, .y = 0, .text = "a + (b + c) = a + b + c" },
    { .x = 0, .y = 15, .text = "a + (b - c) = a + b - c" },
    { .x = 0, .y = 30, .text = "a - (b + c) = a - b - c" },
    { .x = 0, .y = 45, .text = "a - (b - c) = a - b + c" },
};

} // namespace

// Both columns from the box's top; where the explanation would reach the
// rules (a larger zoom), they stand clear of it.
void DrawBracketRules(int16_t textX, int16_t rulesX, int16_t y)
{
    constexpr double ColumnGap = 2;
    std::vector<PlacedText> rows;
    const auto place = [&](std::span<const PlacedText> column, int16_t x) {
        for (PlacedText row : column) {
            row.x = int16_t(row.x + x);
            row.y = int16_t(row.y + y);
            rows.push_back(row);
        }
    };
    place(BracketRulesExplanation, textX);
    place(BracketRulesColumn, rulesX);
    printColumnsSideBySide(rows, {}, ColumnGap);
}
