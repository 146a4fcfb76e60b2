#include "common/Arithmetic.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>
#include <limits>

TEST(ArithmeticTest, DivisionByZeroIsTheRuntimeError)
{
    EXPECT_DOUBLE_EQ(divide(21, 40), 0.525);
    EXPECT_DOUBLE_EQ(divide(-6, 4), -1.5);
    for (double a : { 1.0, 0.0, -3.0 }) {
        try {
            divide(a, 0);
            ADD_FAILURE() << a << " / 0 gave a value";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::DivisionByZero);
        }
    }
}

TEST(ArithmeticTest, ASingleResultBeyondItsRangeIsTheOverflowError)
{
    EXPECT_FLOAT_EQ(toSingle(-750), -750.0f);
    EXPECT_FLOAT_EQ(toSingle(1e38), 1e38f);
    EXPECT_FLOAT_EQ(toSingle(-3.4e38), -3.4e38f);
    for (double value :
        { 3.5e38, -1e39, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        try {
            toSingle(value);
            ADD_FAILURE() << value << " was held";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::Overflow);
        }
    }
}
