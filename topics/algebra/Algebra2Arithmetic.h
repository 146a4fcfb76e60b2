#pragma once
// The answers of the Algebra 2 worked examples: computed in double, stored as
// a Single. No widgets.

#include <QString>
#include <optional>

enum class Algebra2Value {
    MinusSixtyFourABC, // 8a × 4b × (-2c)
    TwoAB, // 2a²b²c ÷ abc
    NineASquaredOverTen, // (3ab ÷ 4c) × (6a²c ÷ 5ab)
    EightOverNineAB, // (4a²b ÷ 2ab) ÷ (9(ab)² ÷ 4b)
};

// None where a divisor is zero or the answer is beyond the Single range (the
// statement computing it fails).
std::optional<float> algebra2Value(Algebra2Value value, double a, double b, double c);

// 2ab with a and b as the student sees them: the numbers read back from the
// value texts. None where a text cannot be read.
std::optional<float> twoABFromTexts(const QString& a, const QString& b);
