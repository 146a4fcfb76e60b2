// The values of the extended algebra 1 window's terms examples: single
// precision, none beyond it.
#include "topics/unlisted/Algebra1MathsArithmetic.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

TEST(Algebra1MathsArithmeticTest, ValuesOfTheTermsExamples)
{
    const TermsValues defaults { 9, 6, 2, 3 };
    const TermsValues negativeB { 9, -2, 2, 3 };
    const struct {
        TermsValue value;
        TermsValues values;
        std::optional<float> expected;
    } cases[] = {
        { TermsValue::TenA, defaults, 90.0f },
        { TermsValue::ThirtyA, defaults, 270.0f },
        { TermsValue::MinusTwentyA, defaults, -180.0f },
        { TermsValue::TwoA, defaults, 18.0f },
        { TermsValue::MinusTwelveB, defaults, -72.0f },
        { TermsValue::FifteenC, defaults, 30.0f },
        { TermsValue::TwelveD, defaults, 36.0f },
        // A plus sign before the bracket changes nothing; a minus sign changes every sign inside.
        { TermsValue::PlusBeforeBracket, negativeB, 8.0f },
        { TermsValue::PlusBracketRemoved, negativeB, 8.0f },
        { TermsValue::MinusBeforeBracket, negativeB, 12.0f },
        { TermsValue::MinusBracketRemoved, negativeB, 12.0f },
        { TermsValue::MinusBeforeBracket, defaults, 4.0f },
        { TermsValue::TenA, { 0.35f, 0, 0, 0 }, 3.5f },
        // Beyond the Single range.
        { TermsValue::ThirtyA, { 3e38f, 0, 0, 0 }, std::nullopt },
        { TermsValue::PlusBracketRemoved, { 3e38f, 3e38f, 0, 0 }, std::nullopt },
    };
    for (const auto& c : cases) {
        const std::optional<float> got = termsValue(c.value, c.values);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << int(c.value);
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.expected) << int(c.value);
        }
    }
}

} // namespace

} // namespace TEST_FILE
