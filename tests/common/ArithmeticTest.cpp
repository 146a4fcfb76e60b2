/*
 * Checks the arithmetic helpers and the runtime errors they raise. It covers division, powers,
 * conversion to Single, single-precision steps, and the cosine and sine of an angle in degrees.
 * Each test feeds fixed inputs and compares the value where a call should return. Where a call
 * should fail, it catches vb::VbError and compares its number with the expected error code. The
 * power and Single-step tables pair an expected value with an error code, and 0 means the call
 * must return.
 */
#include "common/Arithmetic.h"

#include "platform/vbrt.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

TEST(ArithmeticTest, DivisionByZeroIsTheRuntimeError)
{
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so these quotients must equal the
    // plain double division of the two operands.
    EXPECT_DOUBLE_EQ(divide(21, 40), 0.525);
    EXPECT_DOUBLE_EQ(divide(-6, 4), -1.5);
    // Zero, positive and negative numerators must all raise the error; a quotient that came back
    // as NaN or a signed infinity would reach ADD_FAILURE instead of the catch.
    for (double a : { 1.0, 0.0, -3.0 }) {
        try {
            divide(a, 0);
            ADD_FAILURE() << a << " / 0 gave a value";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::DivisionByZero);
        }
    }
}

namespace {

struct PowerCase {
    double base, exponent;
    // Used only when error is 0; error holds the expected vb error number.
    double expected; // when error is 0
    int error;
};

class PowerCases : public ::testing::TestWithParam<PowerCase> { };

TEST_P(PowerCases, ValueOrRuntimeError)
{
    const PowerCase& k = GetParam();
    try {
        const double value = power(k.base, k.exponent);
        EXPECT_EQ(k.error, 0) << k.base << " ^ " << k.exponent << " gave " << value;
        // The tolerance is relative, 1e-14 of the expected size; for the 0 ^ 3 case it is zero, so
        // that value must be exactly 0.
        EXPECT_NEAR(value, k.expected, std::fabs(k.expected) * 1e-14);
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), k.error) << k.base << " ^ " << k.exponent;
    }
}

// 0 ^ 0 is 1 and 0 ^ -1 is a division by zero. A negative base with a fractional exponent (-8 ^
// 1/3) is an invalid call, not the real cube root, even though 125 ^ 1/3 gives 5. Both 1e300
// squared and 10 ^ 400 pass the double range and are overflows.
INSTANTIATE_TEST_SUITE_P(Table, PowerCases,
    ::testing::Values(PowerCase { 7, 4, 2401, 0 }, PowerCase { 7, -3, 1.0 / 343, 0 }, PowerCase { 0, 0, 1, 0 },
        PowerCase { 0, 3, 0, 0 }, PowerCase { -2, 3, -8, 0 }, PowerCase { 125, 1.0 / 3, 5, 0 },
        PowerCase { 0, -1, 0, vb::DivisionByZero }, PowerCase { -8, 1.0 / 3, 0, vb::InvalidCall },
        PowerCase { 1e300, 2, 0, vb::Overflow }, PowerCase { 10, 400, 0, vb::Overflow }));

TEST(ArithmeticTest, ASingleResultBeyondItsRangeIsTheOverflowError)
{
    EXPECT_FLOAT_EQ(toSingle(-750), -750.0f);
    EXPECT_FLOAT_EQ(toSingle(1e38), 1e38f);
    EXPECT_FLOAT_EQ(toSingle(-3.4e38), -3.4e38f);
    // 3.5e38 lies just past the largest Single, while -3.4e38 above is held; infinity and NaN are
    // overflows as well, so no non-finite Single comes out.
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

// One Single operation: step is the function under test, name labels the failure message, and
// error is the expected vb error number, 0 when expected must come back.
struct SingleStepCase {
    const char* name;
    float (*step)(float, float);
    float a, b;
    float expected; // when error is 0
    int error;
};

// Each step is worked exactly and then held as a Single: 5.6 x 100 is 560, not
// the 559.99998 of the exact product.
const SingleStepCase SingleSteps[] = {
    { "5.6 x 100", singleProduct, 5.6f, 100, 560.0f, 0 },
    { "3e38 x 10", singleProduct, 3e38f, 10, 0, vb::Overflow },
    { "1 + 2", singleSum, 1, 2, 3.0f, 0 },
    { "3e38 + 3e38", singleSum, 3e38f, 3e38f, 0, vb::Overflow },
    { "1 - 3", singleDifference, 1, 3, -2.0f, 0 },
    { "-3e38 - 3e38", singleDifference, -3e38f, 3e38f, 0, vb::Overflow },
    { "7 / 2", singleQuotient, 7, 2, 3.5f, 0 },
    { "560 / 5.6", singleQuotient, 560, 5.6f, 100.0f, 0 },
    { "1 / 0", singleQuotient, 1, 0, 0, vb::DivisionByZero },
    { "3e38 / 0.01", singleQuotient, 3e38f, 0.01f, 0, vb::Overflow },
};

TEST(ArithmeticTest, SingleStepsHoldTheirResultAsASingleOrRaiseTheRuntimeError)
{
    for (const SingleStepCase& c : SingleSteps) {
        try {
            const float value = c.step(c.a, c.b);
            EXPECT_EQ(c.error, 0) << c.name << " gave " << value;
            // Exact float equality, not a tolerance, because rounding the result to Single is what
            // the table checks.
            EXPECT_EQ(value, c.expected) << c.name;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), c.error) << c.name;
        }
    }
}

// Whole turns and quarter turns come out exact, however many turns; other
// angles as the double functions give them.
struct TurnCase {
    // The expected results; a cosine of 0 or ±1 marks a quarter-turn case that is compared
    // exactly.
    double degrees;
    double cosine, sine;
};

// -1e7 * 90 is nine hundred million degrees, 2.5 million whole turns, so it must still give
// exactly 1 and 0. 390 and 30 share one expected pair.
const TurnCase Turns[] = {
    { 0, 1, 0 },
    { 90, 0, 1 },
    { 180, -1, 0 },
    { 270, 0, -1 },
    { 360, 1, 0 },
    { -90, 0, -1 },
    { 450, 0, 1 },
    { 3600, 1, 0 },
    { -1e7 * 90, 1, 0 },
    { 30, 0.8660254037844387, 0.5 },
    { 390, 0.8660254037844387, 0.5 },
    { -135, -0.7071067811865476, -0.7071067811865476 },
};

TEST(ArithmeticTest, CosineAndSineOfDegreesAreExactAtEveryQuarterTurn)
{
    for (const TurnCase& c : Turns) {
        const CosineAndSine turn = cosineAndSineOfDegrees(c.degrees);
        // Quarter turns must match exactly and carry no negative zero; the other angles get a
        // 1e-15 tolerance.
        if (c.cosine == 0 || std::fabs(c.cosine) == 1) {
            EXPECT_EQ(turn.cosine, c.cosine) << c.degrees;
            EXPECT_EQ(turn.sine, c.sine) << c.degrees;
            // signbit tells -0.0 from 0.0, which EXPECT_EQ cannot, since -0.0 == 0.0.
            EXPECT_FALSE(std::signbit(turn.cosine) && turn.cosine == 0) << c.degrees << ": a negative zero";
            EXPECT_FALSE(std::signbit(turn.sine) && turn.sine == 0) << c.degrees << ": a negative zero";
        } else {
            EXPECT_NEAR(turn.cosine, c.cosine, 1e-15) << c.degrees;
            EXPECT_NEAR(turn.sine, c.sine, 1e-15) << c.degrees;
        }
    }
    // Infinity names no angle, so the sine must come out NaN rather than any exact quarter-turn
    // value.
    EXPECT_TRUE(std::isnan(cosineAndSineOfDegrees(std::numeric_limits<double>::infinity()).sine));
}

} // namespace

} // namespace TEST_FILE
