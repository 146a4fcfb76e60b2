#pragma once
// The number work of fraction examples that draws nothing: a common multiple
// of two denominators, cancelling by a common divisor, the fraction written by
// a decimal's digits, and a fraction split into whole part and remainder.
// Failures are the old runtime's errors (division by zero, overflow), raised
// where the working's statement failed.

#include <QString>
#include <cstdint>

namespace fractions {

// A multiple of d1 that is also a multiple of d2.
struct CommonMultiple {
    double a = 0; // the multiple of d1
    double b = 0; // the multiple of d2 (equal to a when found)
    bool found = false;
};

// The worked examples' search: the first multiplier i of d1, from 1 up to
// maxMultiplier, whose multiple i·d1 is j·d2 for a j also from 1 up to
// maxMultiplier. When none is, a and b are the last multiples tried,
// maxMultiplier·d1 and maxMultiplier·d2.
CommonMultiple searchCommonMultiple(double d1, double d2, int maxMultiplier);

// The multiplier cap of the search where a failure is reported to the student.
constexpr int SearchMultiplierCap = 100;

// The lowest common multiple of two positive whole denominators, whatever the
// multipliers (at most d2 multiples of d1 are tried); for a zero or negative
// denominator the search capped at SearchMultiplierCap.
CommonMultiple lowestCommonMultiple(double d1, double d2);

// A fraction cancelled by the last common divisor of numerator and
// denominator up to maxDivisor: their highest common factor when it is at
// most maxDivisor. The divisibility is tested on both rounded to Long
// integers (overflow beyond that range); the divisions use the values as given.
struct Cancelled {
    double numerator = 0;
    double denominator = 0;
    int32_t factor = 1;
};
constexpr int32_t CancelDivisorCap = 1000;
Cancelled cancelByCommonDivisor(double numerator, double denominator, int32_t maxDivisor = CancelDivisorCap);

// The fraction a decimal's text stands for, read from its digits, not by
// arithmetic: the digits after the point over "1" followed by one zero each,
// both in single precision (overflow beyond it). 1.25: whole text "1", 25 over 100.
struct DecimalFraction {
    bool hasPoint = false; // a whole number has no fraction
    QString wholeText; // the text before the point
    double whole = 0; // its leading numeric value
    float numerator = 0;
    float denominator = 1;
};
DecimalFraction fractionOfDecimalText(const QString& text);

// N / D as a mixed number: the quotient's result text (two decimals), and when
// it shows a fraction, its whole part (the largest whole number not above the
// quotient, its text empty for 0) and the remainder |N − whole·D|. D = 0 is the
// division-by-zero error.
struct MixedNumber {
    QString quotientText;
    bool isWhole = false; // the quotient text holds no point
    QString wholeText;
    double whole = 0;
    double remainder = 0;
};
MixedNumber splitWholeAndRemainder(double numerator, double denominator);

} // namespace fractions
