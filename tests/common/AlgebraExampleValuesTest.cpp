// The values of the algebra 1 worked examples: single precision, none beyond it.
#include "common/AlgebraExampleValues.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(AlgebraExampleValuesTest, ValuesOfTheExamples)
{
    // An empty `expected` means the value lies beyond a Single, and the function must then give no
    // value at all.
    const struct {
        AlgebraExampleValue value;
        float a, b;
        std::optional<float> expected;
    } cases[] = {
        { AlgebraExampleValue::Area, 9, 6, 54.0f },
        { AlgebraExampleValue::Area, 9, 3.5f, 31.5f },
        { AlgebraExampleValue::Area, -9, 6, -54.0f },
        { AlgebraExampleValue::EightAPlusFiveB, 9, 6, 102.0f },
        { AlgebraExampleValue::SevenBLessNineB, 9, 6, -12.0f },
        { AlgebraExampleValue::SevenBLessNineB, 9, -3, 6.0f },
        { AlgebraExampleValue::MinusTwoB, 9, -3, 6.0f },
        { AlgebraExampleValue::SevenA, 9, 6, 63.0f },
        { AlgebraExampleValue::SevenA, 2.5f, 6, 17.5f },
        { AlgebraExampleValue::ElevenALessTwoB, 9, 6, 87.0f },
        { AlgebraExampleValue::ElevenALessTwoB, 0.1f, 0, 1.1f },
        // Beyond the Single range.
        { AlgebraExampleValue::Area, 1e20f, 1e20f, std::nullopt },
        { AlgebraExampleValue::EightAPlusFiveB, 3e38f, 0, std::nullopt },
        { AlgebraExampleValue::SevenBLessNineB, 0, -3e38f, std::nullopt },
        { AlgebraExampleValue::ElevenALessTwoB, 3e38f, 0, std::nullopt },
        // Terms that cancel inside the double stay in range.
        { AlgebraExampleValue::SevenBLessNineB, 0, 1e38f, -2e38f },
    };
    for (const auto& c : cases) {
        const std::optional<float> got = algebraExampleValue(c.value, c.a, c.b);
        // Stops the case on a mismatch, so `*c.expected` below is read only when both hold a
        // value.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << int(c.value) << " " << c.a << " " << c.b;
        if (got) {
            // Four units in the last place are allowed, so 11 × 0.1f, which is not exactly 1.1f,
            // still passes.
            EXPECT_FLOAT_EQ(*got, *c.expected) << int(c.value);
        }
    }
}

} // namespace

} // namespace TEST_FILE
