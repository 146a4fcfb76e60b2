// The values of the Laws worked lines: single precision, the Double beyond a
// Single's range, and none where a divisor is zero.
#include "topics/algebra/LawsArithmetic.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

namespace {

// Each case names a worked-line value and three Singles a, b and c. The expected value is either a
// number or nullopt. Nullopt marks a chain with a zero divisor anywhere, such as 12 ÷ (3 ÷ 0), or
// 0 as the last divisor in c ÷ b ÷ a.
TEST(LawsArithmeticTest, ValuesOfTheWorkedLines)
{
    // Expected is a double so that the last four cases can hold results past the Single range. For
    // example, 1e15f cubed is about 1e45, far beyond the float maximum of about 3.4e38.
    const struct {
        LawValue value;
        float a, b, c;
        std::optional<double> expected;
    } cases[] = {
        { LawValue::Sum, 12, 3, 4, 19.0f },
        { LawValue::Product, 12, 3, 4, 144.0f },
        { LawValue::SubtractDifference, 12, 3, 4, 13.0f },
        { LawValue::DifferenceLessC, 12, 3, 4, 5.0f },
        { LawValue::CLessALessB, 12, 3, 4, -11.0f },
        { LawValue::DivideByQuotient, 12, 3, 4, 16.0f },
        { LawValue::QuotientByC, 12, 3, 4, 1.0f },
        { LawValue::QuotientCByBByA, 12, 3, 4, 4.0f / 3.0f / 12.0f },
        { LawValue::DistributedProduct, 12, 3, 4, 84.0f },
        { LawValue::DistributedProduct, 2.5f, -1, 0.5f, -1.25f },
        // A zero divisor anywhere in the chain.
        { LawValue::DivideByQuotient, 12, 3, 0, std::nullopt },
        { LawValue::DivideByQuotient, 12, 0, 4, std::nullopt },
        { LawValue::QuotientByC, 12, 3, 0, std::nullopt },
        { LawValue::QuotientByC, 12, 0, 4, std::nullopt },
        { LawValue::QuotientCByBByA, 0, 3, 4, std::nullopt },
        { LawValue::QuotientByC, 0, 0, 4, std::nullopt },
        // Beyond the Single range: the Double of the Singles' arithmetic.
        { LawValue::Product, 1e15f, 1e15f, 1e15f, double(1e15f) * double(1e15f) * double(1e15f) },
        { LawValue::Sum, 3e38f, 3e38f, 0, double(3e38f) + double(3e38f) },
        { LawValue::DistributedProduct, -1e30f, 1e10f, 1e10f, (double(1e10f) + double(1e10f)) * double(-1e30f) },
        { LawValue::QuotientByC, 1e30f, 1e-10f, 1e-10f, double(1e30f) / double(1e-10f) / double(1e-10f) },
    };
    for (const auto& c : cases) {
        const std::optional<double> got = lawValue(c.value, c.a, c.b, c.c);
        // ASSERT ends the test at the first case where presence differs, so the dereferences below
        // never touch a nullopt expected.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << int(c.value) << " " << c.a << " " << c.b << " " << c.c;
        if (got) {
            // Results that fit a Single are compared as floats within a few ULPs, so 4 ÷ 3 ÷ 12
            // need not match bit for bit. Larger results would turn into infinity if cast to
            // float, so they are compared as doubles.
            if (std::fabs(*c.expected) <= double(std::numeric_limits<float>::max())) {
                EXPECT_FLOAT_EQ(float(*got), float(*c.expected)) << int(c.value);
            } else {
                EXPECT_DOUBLE_EQ(*got, *c.expected) << int(c.value);
            }
        }
    }
}

} // namespace

} // namespace TEST_FILE
