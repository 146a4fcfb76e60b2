// The values the Algebra Rules answers end with, and none beyond a Single.
#include "common/AlgebraRulesArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(AlgebraRulesArithmeticTest, ValuesOfTheRules)
{
    const struct {
        int rule;
        float a, b;
        std::optional<float> expected;
    } cases[] = {
        { 1, 6, 7, std::nullopt },
        { 2, 6, 7, std::nullopt },
        { 3, 6, 7, 3.0f },
        { 4, 6, 7, 42.0f },
        { 5, 6, 7, 1296.0f },
        { 6, 6, 7, 36.0f },
        { 7, 6, 7, 144.0f },
        { 8, 6, 7, 882.0f },
        { 9, 6, 7, 1.5650846f },
        { 10, 6, 7, 12.0f },
        { 11, 6, 7, 108.0f },
        { 12, 6, 7, 210.0f },
        { 9, 16, 0, 2.0f },
        { 8, 1.3f, 2.8f, 30.576f },
        { 0, 6, 7, std::nullopt },
        { 13, 6, 7, std::nullopt },
        // A step beyond a Single: 4a before × a, and a⁴.
        { 7, 1e19f, 0, std::nullopt },
        { 5, 1e10f, 0, std::nullopt },
        { 12, 1e30f, 1e10f, std::nullopt },
        // Left to right: 3 × a overflows already, though 3 × (a × b × b) would not.
        { 8, 3e38f, 0.5f, std::nullopt },
        // A root of a negative a has no real value.
        { 9, -16, 0, std::nullopt },
    };
    for (const auto& c : cases) {
        const std::optional<float> got = algebraRuleValue(c.rule, c.a, c.b);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.rule << " " << c.a << " " << c.b;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.expected) << c.rule;
        }
    }
}

} // namespace

} // namespace TEST_FILE
