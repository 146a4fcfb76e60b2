/*
 * Gives the final value of each Algebra Rules answer from 3 to 12. Each product is built step by
 * step through singleProduct, so every intermediate is checked against the Single range.
 */
#include "common/AlgebraRulesArithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

namespace {

std::optional<float> compute(int rule, float a, float b)
{
    switch (rule) {
    case 3:
        return singleProduct(a, 0.5f);
    case 4:
        return singleProduct(a, b);
    case 5:
        return toSingle(power(a, 4));
    case 6:
        return toSingle(power(a, 2));
    case 7:
        // (4 × a) × a, with the constant taken first as the answers show it.
        return singleProduct(singleProduct(4, a), a);
    case 8:
        return singleProduct(singleProduct(singleProduct(3, a), b), b);
    case 9:
        // power throws for a negative a raised to ¼; the catch below turns that into none.
        return toSingle(power(a, 0.25));
    case 10:
        return singleProduct(2, a);
    case 11:
        return singleProduct(singleProduct(3, a), a);
    case 12:
        return singleProduct(singleProduct(5, a), b);
    // Rules 1 and 2 end with a itself, so they give none, as does any number outside 3 to 12.
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<float> algebraRuleValue(int rule, float a, float b)
{
    try {
        return compute(rule, a, b);
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}
