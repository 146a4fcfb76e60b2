#include "common/Arithmetic.h"

#include "platform/vbrt.h"

#include <cfloat>
#include <cmath>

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

float narrowToSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        throw vb::VbError(vb::Overflow);
    return float(value);
}
