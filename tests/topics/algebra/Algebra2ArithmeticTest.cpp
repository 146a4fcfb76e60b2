// The answers of the Algebra 2 worked examples, and 2ab from the texts shown.
#include "topics/algebra/Algebra2Arithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Each row names an expression, the three inputs and the float expected, or no value when there is
// none; for example MinusSixtyFourABC at 2, 4, 6 gives -64 × 2 × 4 × 6 = -3072, and
// EightOverNineAB at 8, 2 gives 8 / (9 × 8 × 2) = 8/144.
TEST(Algebra2ArithmeticTest, AnswersOfTheExamples)
{
    const struct {
        Algebra2Value value;
        double a, b, c;
        std::optional<float> expected;
    } cases[] = {
        { Algebra2Value::MinusSixtyFourABC, 2, 4, 6, -3072.0f },
        { Algebra2Value::MinusSixtyFourABC, -2, 4, 6, 3072.0f },
        { Algebra2Value::TwoAB, 2, 4, 6, 16.0f },
        { Algebra2Value::TwoAB, 2.345, 4, 6, 18.76f },
        { Algebra2Value::NineASquaredOverTen, 2, 4, 6, 3.6f },
        { Algebra2Value::NineASquaredOverTen, -3, 4, 6, 8.1f },
        { Algebra2Value::EightOverNineAB, 2, 4, 6, 8.0f / 72.0f },
        { Algebra2Value::EightOverNineAB, 8, 2, 6, 8.0f / 144.0f },
        { Algebra2Value::EightOverNineAB, -8, 2, 6, -8.0f / 144.0f },
        // A zero divisor; beyond a Single.
        { Algebra2Value::EightOverNineAB, 0, 4, 6, std::nullopt },
        { Algebra2Value::EightOverNineAB, 2, 0, 6, std::nullopt },
        { Algebra2Value::EightOverNineAB, 1e-30, 1e-30, 6, std::nullopt },
        { Algebra2Value::MinusSixtyFourABC, 1e20, 1e20, 6, std::nullopt },
        { Algebra2Value::TwoAB, 3e38, 1, 0, std::nullopt },
        { Algebra2Value::NineASquaredOverTen, 1e20, 0, 0, std::nullopt },
    };
    for (const auto& c : cases) {
        const std::optional<float> got = algebra2Value(c.value, c.a, c.b, c.c);
        // ASSERT rather than EXPECT: when the presence of a value differs the test stops, so an
        // empty expected value is never dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << int(c.value) << " " << c.a << " " << c.b;
        if (got) {
            // EXPECT_FLOAT_EQ allows a few units in the last place, so 8/72 computed by the code
            // need not match the literal bit for bit.
            EXPECT_FLOAT_EQ(*got, *c.expected) << int(c.value) << " " << c.a << " " << c.b;
        }
    }
}

// The texts may carry brackets around a negative number: (-2.50) and (-4) give 2 × -2.5 × -4 = 20,
// while an empty text, a non-number or a product past the float range gives no value.
TEST(Algebra2ArithmeticTest, TwoABFromTheTextsShown)
{
    const struct {
        const char* a;
        const char* b;
        std::optional<float> expected;
    } cases[] = {
        { "2", "4", 16.0f },
        { "2.35", "4", 18.8f },
        { "(-2)", "4", -16.0f },
        { "(-2.50)", "(-4)", 20.0f },
        { "", "4", std::nullopt },
        { "2", "x", std::nullopt },
        { "3E+38", "3E+38", std::nullopt },
    };
    for (const auto& c : cases) {
        const std::optional<float> got = twoABFromTexts(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.a << " " << c.b;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.expected) << c.a << " " << c.b;
        }
    }
}

} // namespace

} // namespace TEST_FILE
