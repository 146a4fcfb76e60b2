#pragma once
// The arithmetic of the ALGEBRA 0 worked examples, in single precision as the
// drawings print it. A value that divides by zero or leaves the Single range
// is none, so the statements that print it draw nothing. No widgets.

#include <cstdint>
#include <optional>

// The rectangle drawn for width a and height b: a : b kept, W + H / 0.75 = 250
// (the 0.75 offsets the picture's vertical scale).
struct DrawnRectangle {
    float width;
    float height;
};
std::optional<DrawnRectangle> drawnRectangle(float a, float b);

// (second + third) × first / divisor, worked in that order.
std::optional<float> balanceExpression(float first, float second, float third, float divisor);
// The beam's tilt in degrees: +5 when the left side is heavier, -5 when the
// right is, 0 when equal or when either side has no value.
int16_t balanceTilt(std::optional<float> left, std::optional<float> right);

// E(A + B) / C × A + (D^p + 6) - 7 worked step by step.
struct OrderOfOperationsSteps {
    double s1, s2, s3, s4, power, s5, s6, answer;
};
OrderOfOperationsSteps orderOfOperations(float a, float b, float c, float d, int16_t e, int16_t p);

// N1a + N2(N3a + N4) = N5 + N6a: the coefficient K of a after the brackets,
// the constant M moved across, the right side R and the coefficient D left.
struct ComplexEquationSteps {
    std::optional<float> k, m, r, d;
    std::optional<float> a; // R / D
};
ComplexEquationSteps complexEquation(float n1, float n2, float n3, float n4, float n5, float n6);

// A quotient or product of Singles, none where it fails.
std::optional<float> singleQuotientOrNone(float numerator, float divisor);
std::optional<float> singleValue(double value);
