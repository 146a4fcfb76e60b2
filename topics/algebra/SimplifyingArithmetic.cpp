/*
 * Evaluates the six fixed Simplifying expressions for given a, b and c in double, then narrows the
 * result to a float that may be absent.
 */
#include "topics/algebra/SimplifyingArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

namespace {

double compute(SimplifyingExpression expression, double a, double b, double c)
{
    switch (expression) {
    case SimplifyingExpression::RemovingBrackets1:
        // The expanded form of 8a(a + c) + 5c(a - c). With a = 5 and c = 3 it gives 195 + 200 - 45
        // = 350, as the bracketed form does.
        return 13 * c * a + 8 * (a * a) - 5 * (c * c);
    case SimplifyingExpression::RemovingBrackets2:
        return 7 * b * (a - b) - 4 * a * (b - a);
    case SimplifyingExpression::RemovingBrackets3:
        return (3 * c + 3) * (4 * c - 2);
    case SimplifyingExpression::Factorising1:
        return 5 * a - 5 * b;
    case SimplifyingExpression::Factorising2:
        return 3 * a + 9 * b;
    case SimplifyingExpression::Factorising3:
        return 2 * a + 4 * b - 8 * c;
    }
    return 0;
}

} // namespace

std::optional<float> simplifyingValue(SimplifyingExpression expression, float a, float b, float c)
{
    try {
        return toSingle(compute(expression, a, b, c));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}
