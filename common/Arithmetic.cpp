#include "common/Arithmetic.h"

#include "platform/vbrt.h"

#include <cmath>
#include <limits>

double divide(double a, double b)
{
    if (b == 0)
        throw vb::VbError(vb::DivisionByZero);
    return a / b;
}

double power(double base, double exponent)
{
    if (std::isnan(base) || std::isnan(exponent))
        throw vb::VbError(vb::InvalidCall);
    if (base == 0 && exponent < 0)
        throw vb::VbError(vb::DivisionByZero);
    if (base < 0 && exponent != std::trunc(exponent))
        throw vb::VbError(vb::InvalidCall);
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result))
        throw vb::VbError(vb::Overflow);
    return result;
}

double squareRoot(double value)
{
    if (!(value >= 0))
        throw vb::VbError(vb::InvalidCall);
    return std::sqrt(value);
}

float toSingle(double value)
{
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max())))
        throw vb::VbError(vb::Overflow);
    return float(value);
}

float singleSum(float a, float b)
{
    return toSingle(double(a) + double(b));
}

float singleDifference(float a, float b)
{
    return toSingle(double(a) - double(b));
}

float singleProduct(float a, float b)
{
    return toSingle(double(a) * double(b));
}

float singleQuotient(float a, float b)
{
    return toSingle(divide(a, b));
}
