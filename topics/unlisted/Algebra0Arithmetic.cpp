/*
 * Works the ALGEBRA 0 numbers in double and narrows each step to float through singleValue, which
 * gives none for an infinite, NaN or out-of-float-range value. Division by zero also gives none.
 * Later steps are worked only from earlier ones that have values.
 */
#include "topics/unlisted/Algebra0Arithmetic.h"

#include <cmath>
#include <limits>

std::optional<float> singleValue(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

std::optional<float> singleQuotientOrNone(float numerator, float divisor)
{
    if (divisor == 0)
        return std::nullopt;
    return singleValue(double(numerator) / double(divisor));
}

std::optional<DrawnRectangle> drawnRectangle(float a, float b)
{
    const std::optional<float> sum = singleValue(double(a) + double(b));
    if (!sum)
        return std::nullopt;
    // With a = 100 and b = 75: k = 250 / 175 ≈ 1.4286, width ≈ 142.86, and height ≈ 107.14 × 0.75
    // ≈ 80.36, while 142.86 + 107.14 = 250.
    const std::optional<float> k = singleQuotientOrNone(250.0f, *sum);
    if (!k)
        return std::nullopt;
    const std::optional<float> width = singleValue(double(*k) * double(a));
    const std::optional<float> height = singleValue(double(float(double(*k) * double(b))) * 0.75);
    if (!width || !height)
        return std::nullopt;
    return DrawnRectangle { *width, *height };
}

std::optional<float> balanceExpression(float first, float second, float third, float divisor)
{
    const std::optional<float> sum = singleValue(double(second) + double(third));
    if (!sum)
        return std::nullopt;
    const std::optional<float> product = singleValue(double(*sum) * double(first));
    if (!product)
        return std::nullopt;
    return singleQuotientOrNone(*product, divisor);
}

int16_t balanceTilt(std::optional<float> left, std::optional<float> right)
{
    // A missing value on either side counts as level.
    if (!left || !right || *left == *right)
        return 0;
    return *left > *right ? 5 : -5;
}

// Unlike the rest, this uses plain doubles with no none: a C of 0 gives an infinity or NaN.
OrderOfOperationsSteps orderOfOperations(float a, float b, float c, float d, int16_t e, int16_t p)
{
    OrderOfOperationsSteps s {};
    s.s1 = double(a) + double(b);
    s.s2 = s.s1 * e;
    s.s3 = s.s2 / c;
    s.s4 = s.s3 * a;
    s.power = std::pow(double(d), double(p));
    s.s5 = s.power + 6;
    s.s6 = (s.power + s.s4) + 6;
    s.answer = s.s6 - 7;
    return s;
}

ComplexEquationSteps complexEquation(float n1, float n2, float n3, float n4, float n5, float n6)
{
    ComplexEquationSteps s;
    // N2 × N3 is rounded to float before N1 is added.
    s.k = singleValue(double(n1) + double(float(double(n2) * double(n3))));
    s.m = singleValue(double(n2) * double(n4));
    if (s.m)
        s.r = singleValue(double(n5) - double(*s.m));
    if (s.k)
        s.d = singleValue(double(*s.k) - double(n6));
    if (s.r && s.d)
        s.a = singleQuotientOrNone(*s.r, *s.d);
    return s;
}
