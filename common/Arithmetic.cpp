/*
 * Checked arithmetic that throws vb::VbError codes where std functions would give infinity or NaN.
 * The Single helpers compute in double and narrow to float only when the result fits.
 */
#include "common/Arithmetic.h"

#include "platform/vbrt.h"

#include <cmath>
#include <limits>
#include <numbers>

double divide(double a, double b)
{
    if (b == 0)
        throw vb::VbError(vb::DivisionByZero);
    return a / b;
}

double power(double base, double exponent)
{
    // NaN in either argument is rejected before std::pow, which could otherwise pass it through.
    if (std::isnan(base) || std::isnan(exponent))
        throw vb::VbError(vb::InvalidCall);
    if (base == 0 && exponent < 0)
        throw vb::VbError(vb::DivisionByZero);
    // A fractional power of a negative base has no real value.
    if (base < 0 && exponent != std::trunc(exponent))
        throw vb::VbError(vb::InvalidCall);
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result))
        throw vb::VbError(vb::Overflow);
    return result;
}

double squareRoot(double value)
{
    // The negated comparison also rejects NaN, which is neither above nor below 0.
    if (!(value >= 0))
        throw vb::VbError(vb::InvalidCall);
    return std::sqrt(value);
}

float toSingle(double value)
{
    // The negated test also sends NaN and infinities to Overflow.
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
    // Goes through divide, so a zero divisor throws DivisionByZero rather than giving an infinity.
    return toSingle(divide(a, b));
}

CosineAndSine cosineAndSineOfDegrees(double degrees)
{
    if (!std::isfinite(degrees))
        return { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN() };
    // std::remainder and the quarter-turn steps below are exact.
    const double turn = std::remainder(degrees, 360.0);
    // turn lies within ±180, so quarters is one of −2 to 2. For 450°, turn is 90, quarters is 1,
    // rest is 0, and case 3 gives (0, 1).
    const double quarters = std::nearbyint(turn / 90.0);
    const double rest = (turn - 90.0 * quarters) * (std::numbers::pi / 180.0);
    // + 0.0 turns a negative zero into 0, which texts show unsigned.
    const double c = std::cos(rest) + 0.0;
    const double s = std::sin(rest) + 0.0;
    // Offset by 2, so cases 0 and 4 are the two half turns, at −180 and 180.
    switch (int(quarters) + 2) {
    case 0: // half a turn back
    case 4: // half a turn on
        return { -c + 0.0, -s + 0.0 };
    case 1: // a quarter back
        return { s, -c + 0.0 };
    case 3: // a quarter on
        return { -s + 0.0, c };
    default:
        return { c, s };
    }
}
