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

float toSingle(double value)
{
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max())))
        throw vb::VbError(vb::Overflow);
    return float(value);
}
