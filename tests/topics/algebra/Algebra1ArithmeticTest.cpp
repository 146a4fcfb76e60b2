// The values of the Algebra 1 worked examples: single precision, none beyond it.
#include "topics/algebra/Algebra1Arithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Each case gives the input pair and the single-precision result algebra1Value must return, or no
// value when the result is out of range. For example, Area with 1e20 by 1e20 gives 1e40, past the
// Single limit of about 3.4e38, so no value is expected. In the last case 9b is 9e38 on its own,
// but 7b − 9b is −2e38, which fits, so the table expects range to be judged on the whole
// expression.
TEST(Algebra1ArithmeticTest, ValuesOfTheExamples)
{
    const struct {
        Algebra1Value value;
        float a, b;
        std::optional<float> expected;
    } cases[] = {
        { Algebra1Value::Area, 9, 6, 54.0f },
        { Algebra1Value::Area, 9, 3.5f, 31.5f },
        { Algebra1Value::Area, -9, 6, -54.0f },
        { Algebra1Value::EightAPlusFiveB, 9, 6, 102.0f },
        { Algebra1Value::SevenBLessNineB, 9, 6, -12.0f },
        { Algebra1Value::SevenBLessNineB, 9, -3, 6.0f },
        { Algebra1Value::MinusTwoB, 9, -3, 6.0f },
        { Algebra1Value::SevenA, 9, 6, 63.0f },
        { Algebra1Value::SevenA, 2.5f, 6, 17.5f },
        { Algebra1Value::ElevenALessTwoB, 9, 6, 87.0f },
        { Algebra1Value::ElevenALessTwoB, 0.1f, 0, 1.1f },
        // Beyond the Single range.
        { Algebra1Value::Area, 1e20f, 1e20f, std::nullopt },
        { Algebra1Value::EightAPlusFiveB, 3e38f, 0, std::nullopt },
        { Algebra1Value::SevenBLessNineB, 0, -3e38f, std::nullopt },
        { Algebra1Value::ElevenALessTwoB, 3e38f, 0, std::nullopt },
        // Terms that cancel inside the double stay in range.
        { Algebra1Value::SevenBLessNineB, 0, 1e38f, -2e38f },
    };
    for (const auto& c : cases) {
        const std::optional<float> got = algebra1Value(c.value, c.a, c.b);
        // Presence is asserted first, so *c.expected is only read when both sides hold a value;
        // the kind is printed as its int.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << int(c.value) << " " << c.a << " " << c.b;
        if (got) {
            // EXPECT_FLOAT_EQ allows a few units in the last place, so 11 × 0.1f may round
            // differently from 1.1f and still pass.
            EXPECT_FLOAT_EQ(*got, *c.expected) << int(c.value);
        }
    }
}

} // namespace

} // namespace TEST_FILE
