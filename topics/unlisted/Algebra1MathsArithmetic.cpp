/*
 * Evaluates the values of the terms examples in double and narrows the result to Single, turning a
 * result beyond the Single range into none.
 */
#include "topics/unlisted/Algebra1MathsArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

namespace {

// Each in the order the expression is written, in double.
double termsValueInDouble(TermsValue value, double a, double b, double c, double d)
{
    switch (value) {
    case TermsValue::TenA:
        return 10 * a;
    case TermsValue::ThirtyA:
        return 30 * a;
    case TermsValue::MinusTwentyA:
        return -20 * a;
    case TermsValue::TwoA:
        return 2 * a;
    case TermsValue::MinusTwelveB:
        return -12 * b;
    case TermsValue::FifteenC:
        return 15 * c;
    case TermsValue::TwelveD:
        return 12 * d;
    case TermsValue::PlusBeforeBracket:
        return a + (b - c + d);
    case TermsValue::PlusBracketRemoved:
        return a + b - c + d;
    case TermsValue::MinusBeforeBracket:
        return a - (b + c - d);
    case TermsValue::MinusBracketRemoved:
        return a - b - c + d;
    }
    // Reached only for a value outside the listed enumerators.
    return 0;
}

} // namespace

std::optional<float> termsValue(TermsValue value, const TermsValues& values)
{
    try {
        // E.g. TenA with a = 1e38 gives 1e39 in double, beyond Single, so toSingle throws and the
        // catch below returns none.
        return toSingle(termsValueInDouble(value, values.a, values.b, values.c, values.d));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}
