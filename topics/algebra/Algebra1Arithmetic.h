#pragma once
// The values the Algebra 1 worked examples compute from a and b, in single
// precision. No widgets.

#include <optional>

enum class Algebra1Value {
    Area, // a × b, the rectangle's area c
    EightAPlusFiveB, // 8a + b + 4b
    SevenBLessNineB, // 7b - 9b
    MinusTwoB, // -2b, the same value as the panel writes it
    SevenA, // 8a + 3a - 4a
    ElevenALessTwoB, // 7a - 2b + 4a
};

// The value as a Single; none where it is beyond the Single range (the
// statement computing it fails).
std::optional<float> algebra1Value(Algebra1Value value, float a, float b);
