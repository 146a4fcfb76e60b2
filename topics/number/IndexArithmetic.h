#pragma once
// The number work of the Powers and Indices examples, without widgets: the
// repeated product a power is written as, the index the laws combine three
// indices into, a fractional index's value, and the steps of four powers with
// different bases. The drawings place the results; tests check them as tables.
//
// A power that has no value (0 to a negative index), one beyond the Double
// range, and a value beyond the Single range that a step formats are the old
// runtime's errors: the statement or step that meets one draws nothing.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace indices {

// The factor written |count| times, joined by " × "; one factor when count is 0.
QString repeatedProduct(const QString& factor, int count);

// Multiplying powers of one base adds their indices; dividing takes the second
// and third from the first. The sum is a 16-bit Integer.
enum class IndexLaw { Multiply, Divide };
int16_t combinedIndex(IndexLaw law, int16_t i1, int16_t i2, int16_t i3);

// The Str text of base to the power index, computed in double precision.
QString powerText(float base, int index);
// The Str text of 1 / base to the power |index|.
QString reciprocalText(float base, int index);

// Base to the power 1 / index, as the seven-digit text of a Single; none when
// the index is 0 (no root) or the power has no value.
std::optional<QString> fractionalPowerText(float base, int16_t index);

// Four powers n^i with different bases: the evaluated steps, each a pair of
// texts (numerator, denominator) or one text in the result format, or none
// when a computation in it fails.
struct FourPowers {
    std::array<float, 4> bases {};
    std::array<int16_t, 4> indices {};
};
struct Fraction {
    QString numerator, denominator;
    bool operator==(const Fraction&) const = default;
};
// "p1 × p2" over "p3 ÷ p4".
std::optional<Fraction> evaluatedPowers(const FourPowers& powers);
// p1 × p2 over p3 / p4.
std::optional<Fraction> evaluatedNumeratorAndDenominator(const FourPowers& powers);
// (p1 × p2) / (p3 / p4).
std::optional<QString> evaluatedQuotient(const FourPowers& powers);

// Where the numerator n1^i1 × n2^i2 starts: a little further right when only
// the denominator's indices are negative.
int16_t numeratorStartX(const FourPowers& powers);

} // namespace indices
