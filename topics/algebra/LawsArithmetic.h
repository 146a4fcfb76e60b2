#pragma once
// The values the Laws worked lines compute from a, b and c, in single
// precision where a Single holds them. No widgets.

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

// The value as a Single holds it; beyond the Single range (three 15-digit
// values multiplied) the Double it is worked out in, which holds it. None
// where a divisor is zero.
std::optional<double> lawValue(LawValue value, float a, float b, float c);
