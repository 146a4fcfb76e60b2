/*
 * Computes each worked example's value from a and b in double, then narrows it to a Single, giving
 * none where it does not fit.
 */
#include "common/AlgebraExampleValues.h"

#include "common/Arithmetic.h"
#include "platform/vbrt.h"

namespace {

// Each in the order the expression is written, in double.
double exampleValueInDouble(AlgebraExampleValue value, double a, double b)
{
    switch (value) {
    case AlgebraExampleValue::Area:
        return a * b;
    case AlgebraExampleValue::EightAPlusFiveB:
        return 8 * a + 5 * b;
    case AlgebraExampleValue::SevenBLessNineB:
        return 7 * b - 9 * b;
    case AlgebraExampleValue::MinusTwoB:
        return -2 * b;
    case AlgebraExampleValue::SevenA:
        return 7 * a;
    case AlgebraExampleValue::ElevenALessTwoB:
        // Worked in the order the expression is written, 7a, then less 2b, then plus 4a.
        return 7 * a - 2 * b + 4 * a;
    }
    return 0;
}

} // namespace

std::optional<float> algebraExampleValue(AlgebraExampleValue value, float a, float b)
{
    // toSingle throws for a value beyond the Single range: with a = b = 1e20 the area is 1e40, so
    // the result is none.
    try {
        return toSingle(exampleValueInDouble(value, a, b));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}
