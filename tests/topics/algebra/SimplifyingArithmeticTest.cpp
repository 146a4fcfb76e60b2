// The values of the six Simplifying expressions, and none beyond a Single.
#include "topics/algebra/SimplifyingArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(SimplifyingArithmeticTest, ValuesOfTheExpressions)
{
    using E = SimplifyingExpression;
    const struct {
        E expression;
        float a, b, c;
        std::optional<float> expected;
    } cases[] = {
        // The defaults.
        { E::RemovingBrackets1, 5, 7, 3, 350.0f },
        { E::RemovingBrackets2, 5, 7, 3, -138.0f },
        { E::RemovingBrackets3, 5, 7, 3, 120.0f },
        { E::Factorising1, 5, 7, 3, -10.0f },
        { E::Factorising2, 5, 7, 3, 78.0f },
        { E::Factorising3, 5, 7, 3, 14.0f },
        // The examples the drawings suggest.
        { E::RemovingBrackets1, 2, 0, 8, -80.0f }, // 208 + 32 - 320
        { E::RemovingBrackets2, 8, 2, 0, 276.0f }, // 84 + 192
        { E::RemovingBrackets3, 0, 0, 6, 462.0f },
        { E::Factorising1, 3, 2, 0, 5.0f },
        { E::Factorising2, 7, 3, 0, 48.0f },
        { E::Factorising3, 23, 31, -19, 322.0f },
        // Negatives and decimals.
        { E::RemovingBrackets1, -2, 0, 3, -91.0f },
        { E::RemovingBrackets3, 0.5f, 0, -1, 0.0f },
        { E::Factorising2, 0.1f, 0.2f, 0, 2.1f },
        // Beyond the Single range: 8a², a product, a sum.
        { E::RemovingBrackets1, 1e20f, 0, 0, std::nullopt },
        { E::RemovingBrackets3, 0, 0, 1e20f, std::nullopt },
        { E::Factorising2, 3e38f, 3e38f, 0, std::nullopt },
        { E::Factorising3, 0, 0, -1e38f, std::nullopt },
        // Within it only in double on the way.
        { E::Factorising1, 3e38f, 3e38f, 0, 0.0f },
    };
    for (const auto& c : cases) {
        const std::optional<float> got = simplifyingValue(c.expression, c.a, c.b, c.c);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << int(c.expression) << " " << c.a;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.expected) << int(c.expression) << " " << c.a << " " << c.b << " " << c.c;
        }
    }
}

} // namespace

} // namespace TEST_FILE
