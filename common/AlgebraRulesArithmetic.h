#pragma once
// The values the Algebra Rules answers end with, in single precision: each
// product formed left to right with its constant first, each step a Single.
// No widgets.

#include <optional>

// Rule 1 to 12; none for the rules whose answers end with a itself (1 and 2),
// for any other number, and where a step is beyond a Single or has no real value.
std::optional<float> algebraRuleValue(int rule, float a, float b);
