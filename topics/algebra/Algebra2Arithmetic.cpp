/*
 * Computes the four worked-example answers in double and narrows each one to a float with
 * toSingle. A VbError from divide, toSingle or readNumberText becomes an empty optional instead of
 * propagating.
 */
#include "topics/algebra/Algebra2Arithmetic.h"

#include "common/Arithmetic.h"
#include "common/NumberTextReading.h"
#include "platform/vbrt.h"

namespace {

double compute(Algebra2Value value, double a, double b, double c)
{
    switch (value) {
    case Algebra2Value::MinusSixtyFourABC:
        return -64 * a * b * c;
    case Algebra2Value::TwoAB:
        return 2 * a * b;
    case Algebra2Value::NineASquaredOverTen:
        // With a = 2 this gives 2 × 2 × 9 / 10 = 3.6.
        return a * a * 9 / 10;
    case Algebra2Value::EightOverNineAB:
        // This is 2 ÷ (9ab ÷ 4) = 8 / (9ab). With a = 2 and b = 4 it is 2 ÷ 18 ≈ 0.111.
        return divide(4.0 / 2.0, divide(9 * a * b, 4));
    }
    return 0;
}

} // namespace

std::optional<float> algebra2Value(Algebra2Value value, double a, double b, double c)
{
    try {
        return toSingle(compute(value, a, b, c));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

std::optional<float> twoABFromTexts(const QString& a, const QString& b)
{
    try {
        return algebra2Value(Algebra2Value::TwoAB, readNumberText(a), readNumberText(b), 0);
    } catch (const vb::VbError&) {
        return std::nullopt; // a text that is no number of ours
    }
}
