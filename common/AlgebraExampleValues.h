#pragma once
// The values the worked examples of the two algebra 1 windows (the area
// formula and the four like-term sums) compute from a and b, in single
// precision. No widgets.

#include <optional>

enum class AlgebraExampleValue {
    Area, // a × b, the rectangle's area c
    EightAPlusFiveB, // 8a + b + 4b
    SevenBLessNineB, // 7b - 9b
    MinusTwoB, // -2b, the same value as the panel writes it
    SevenA, // 8a + 3a - 4a
    ElevenALessTwoB, // 7a - 2b + 4a
};

// The value as a Single; none where it is beyond the Single range (the
// statement computing it fails).
std::optional<float> algebraExampleValue(AlgebraExampleValue value, float a, float b);
