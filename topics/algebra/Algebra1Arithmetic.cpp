/*
 * Evaluates the Algebra 1 example expressions in double from single inputs, then narrows the
 * result with toSingle. A VbError thrown there becomes an empty result instead of propagating.
 */
#include "topics/algebra/Algebra1Arithmetic.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

namespace {

// Each in the order the expression is written, in double.
double compute(Algebra1Value value, double a, double b)
{
    switch (value) {
    case Algebra1Value::Area:
        return a * b;
    case Algebra1Value::EightAPlusFiveB:
        return 8 * a + 5 * b;
    case Algebra1Value::SevenBLessNineB:
        return 7 * b - 9 * b;
    case Algebra1Value::MinusTwoB:
        return -2 * b;
    case Algebra1Value::SevenA:
        return 7 * a;
    case Algebra1Value::ElevenALessTwoB:
        // Written in the order the panel shows it, not folded to 11a - 2b; with a = 9 and b = 6
        // this gives 63 - 12 + 36 = 87.
        return 7 * a - 2 * b + 4 * a;
    }
    return 0;
}

} // namespace

std::optional<float> algebra1Value(Algebra1Value value, float a, float b)
{
    try {
        return toSingle(compute(value, a, b));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}
