#pragma once
// The box of rules for removing brackets that the algebra windows print
// beside their worked examples: a bold underlined heading over three lines
// of explanation, and the four rules in a column of their own to the right.

#include <cstdint>

// Prints the box in colour 0, size 8, its heading's top left corner at
// (textX, y) and the rules' column at rulesX; a line that fails is skipped.
void DrawBracketRules(int16_t textX, int16_t rulesX, int16_t y);
