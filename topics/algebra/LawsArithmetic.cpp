/*
 * Works out the Laws answers in double precision, choosing the formula by LawValue, then narrows
 * each one to a Single where a Single holds it.
 */
#include "topics/algebra/LawsArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

#include <cmath>
#include <limits>

namespace {

double compute(LawValue value, double a, double b, double c)
{
    switch (value) {
    case LawValue::Sum:
        return a + b + c;
    case LawValue::Product:
        return a * b * c;
    case LawValue::SubtractDifference:
        return a - (b - c);
    case LawValue::DifferenceLessC:
        return (a - b) - c;
    case LawValue::CLessALessB:
        return c - a - b;
    case LawValue::DivideByQuotient:
        return divide(a, divide(b, c));
    case LawValue::QuotientByC:
        return divide(divide(a, b), c);
    case LawValue::QuotientCByBByA:
        return divide(divide(c, b), a);
    case LawValue::DistributedProduct:
        return (b + c) * a;
    }
    return 0;
}

} // namespace

std::optional<double> lawValue(LawValue value, float a, float b, float c)
{
    // Starts at 0 so that an error inside compute leaves a value that fails the range test below
    // and gives no value.
    double worked = 0;
    try {
        worked = compute(value, a, b, c);
        // For example, a, b and c of 1e15 give a product of 1e45. If narrowing it fails, the
        // Double is kept in the handler below.
        return toSingle(worked);
    } catch (const vb::VbError&) {
        // Past a Single the Double holds it still; a zero divisor has no value.
        if (std::isfinite(worked) && std::fabs(worked) > double(std::numeric_limits<float>::max()))
            return worked;
        return std::nullopt;
    }
}
