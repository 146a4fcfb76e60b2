#pragma once
// The values of the six Simplifying expressions for a, b and c, in single
// precision. No widgets.

#include <optional>

enum class SimplifyingExpression {
    RemovingBrackets1, // 8a(a + c) + 5c(a - c), worked as 13ca + 8a² - 5c²
    RemovingBrackets2, // 7b(a - b) - 4a(b - a)
    RemovingBrackets3, // (3c + 3) × (4c - 2)
    Factorising1, // 5a - 5b
    Factorising2, // 3a + 9b
    Factorising3, // 2a + 4b - 8c
};

// Computed in double and stored as a Single; none beyond the Single range.
std::optional<float> simplifyingValue(SimplifyingExpression expression, float a, float b, float c);
