#include "common/Arithmetic.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>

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
