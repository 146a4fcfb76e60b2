#pragma once
// The values the Laws worked lines compute from a, b and c, in single
// precision. No widgets.

#include <optional>

enum class LawValue {
    Sum, // a + b + c
    Product, // a × b × c
    SubtractDifference, // a - (b - c)
    DifferenceLessC, // (a - b) - c, also a - b - c
    CLessALessB, // c - a - b
    DivideByQuotient, // a ÷ (b ÷ c)
    QuotientByC, // (a ÷ b) ÷ c, also a ÷ b ÷ c
    QuotientCByBByA, // (c ÷ b) ÷ a
    DistributedProduct, // (b + c) × a
};

// The value as a Single; none where a divisor is zero or the result is beyond
// the Single range (the statement computing it fails).
std::optional<float> lawValue(LawValue value, float a, float b, float c);
