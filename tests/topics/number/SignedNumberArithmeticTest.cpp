// The number work of the signed examples, without a window: decimal places,
// the divisor made whole, whole times and remainder, bar scales.
#include "tests/support/TestSupport.h"

#include "platform/vbrt.h"
#include "topics/number/SignedNumberArithmetic.h"

#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

namespace {

using namespace signedwork;

struct DigitsCase {
    float value;
    // The digits string holds the value with the point taken out, headed by its sign column.
    // places counts the digits that were after the point.
    std::optional<QString> digits; // none: no decimal-places method
    int places;
};

class DecimalDigitsTable : public ::testing::TestWithParam<DigitsCase> { };

TEST_P(DecimalDigitsTable, PointTakenOutAndPlacesCounted)
{
    const DigitsCase& c = GetParam();
    const auto d = decimalDigits(c.value);
    ASSERT_EQ(d.has_value(), c.digits.has_value()) << vb::Str(c.value).toStdString();
    if (d) {
        EXPECT_EQ(d->digits, *c.digits);
        EXPECT_EQ(d->places, c.places);
    }
}

// The first character is a space for a positive value and "-" for a negative one. 63.2 gives "
// 632" with 1 place, and 0.0001234 gives " 1234" with 7 places. Whole numbers, 0 and values
// printed in exponent form have no method.
INSTANTIATE_TEST_SUITE_P(Values, DecimalDigitsTable,
    ::testing::Values(DigitsCase { 63.2f, " 632", 1 }, DigitsCase { 51.723f, " 51723", 3 },
        DigitsCase { 0.5f, " 5", 1 }, DigitsCase { -1.25f, "-125", 2 }, DigitsCase { 2.5f, " 25", 1 },
        DigitsCase { 0.0001234f, " 1234", 7 }, DigitsCase { 12, std::nullopt, 0 }, DigitsCase { 0, std::nullopt, 0 },
        DigitsCase { -100, std::nullopt, 0 },
        // Exponent form: "1.5E-05" has a point but no decimal places to count.
        DigitsCase { 0.000015f, std::nullopt, 0 }, DigitsCase { -0.0000275f, std::nullopt, 0 }));

TEST(SignedNumberArithmetic, DigitsMultipliedAsWholeNumbers)
{
    // Only the digits are multiplied: 632 × 51723 = 32688936, and -125 × 4 = -500.
    EXPECT_FLOAT_EQ(digitProduct({ " 632", 1 }, { " 51723", 3 }), 32688936.0f);
    EXPECT_FLOAT_EQ(digitProduct({ "-125", 2 }, { " 4", 1 }), -500.0f);
}

struct ScaleCase {
    float a, b;
    int places;
    float a2, b2;
    double power;
};

class ScaledDivisionTable : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(ScaledDivisionTable, DivisorMadeWhole)
{
    const ScaleCase& c = GetParam();
    // Both numbers are multiplied by ten to the divisor's places. Comparing the printed dividend
    // as well catches float noise that equal-looking values might still show.
    const ScaledDivision s = scaleToWholeDivisor(c.a, c.b, c.places);
    EXPECT_EQ(s.dividend, c.a2);
    EXPECT_EQ(s.divisor, c.b2);
    EXPECT_EQ(s.power, c.power);
    EXPECT_EQ(vb::Str(s.dividend), vb::Str(c.a2));
}

// 63.2 and 51.723 with 3 places are multiplied by 1000, giving 63200 and 51723. 1.125 with 1 place
// keeps decimals as 11.25.
INSTANTIATE_TEST_SUITE_P(Values, ScaledDivisionTable,
    ::testing::Values(ScaleCase { 63.2f, 51.723f, 3, 63200, 51723, 1000 }, ScaleCase { -6.3f, 0.7f, 1, -63, 7, 10 },
        // The dividend may keep decimals: only the divisor's places count.
        ScaleCase { 1.125f, 0.5f, 1, 11.25f, 5, 10 }, ScaleCase { 0, 2.5f, 1, 0, 25, 10 }));

struct QuotientCase {
    float a, b;
    float whole, remainder;
    QString sentence;
};

class WholeAndRemainderTable : public ::testing::TestWithParam<QuotientCase> { };

TEST_P(WholeAndRemainderTable, WholeTimesAndRemainderMakeUpTheDividend)
{
    const QuotientCase& c = GetParam();
    const WholeAndRemainder w = wholeAndRemainder(c.a, c.b);
    EXPECT_FLOAT_EQ(w.whole, c.whole);
    EXPECT_FLOAT_EQ(w.remainder, c.remainder);
    // Whatever the signs, the whole part times the divisor plus the remainder must give back the
    // dividend.
    EXPECT_FLOAT_EQ(c.b * w.whole + w.remainder, c.a);
    EXPECT_EQ(quotientSentence(c.a, c.b), QStringLiteral("Put another way, ") + c.sentence);
}

// -6.5 / 2 = -3.25 truncates to -3, leaving -6.5 - 2 × (-3) = -0.5. A non-negative whole is quoted
// with a leading space (' 3'). Negatives are bracketed, and a fractional remainder is printed with
// two decimals.
INSTANTIATE_TEST_SUITE_P(Values, WholeAndRemainderTable,
    ::testing::Values(
        QuotientCase { 7, 2, 3, 1, "2 can be divided into 7   ' 3'   times leaving a remainder of   '1'." },
        QuotientCase { -7, -2, 3, -1, "(-2) can be divided into (-7)   ' 3'   times leaving a remainder of   '(-1)'." },
        QuotientCase { 0, 2.5f, 0, 0, "2.5 can be divided into 0   ' 0'   times leaving a remainder of   '0'." },
        // A negative quotient: truncated towards zero, the remainder with the dividend's sign.
        QuotientCase {
            -6.5f, 2, -3, -0.5f, "2 can be divided into (-6.5)   '(-3)'   times leaving a remainder of   '(-0.50)'." },
        QuotientCase {
            6.5f, -2, -3, 0.5f, "(-2) can be divided into 6.5   '(-3)'   times leaving a remainder of   '0.50'." },
        QuotientCase {
            -0.5f, 2, 0, -0.5f, "2 can be divided into (-0.5)   '0'   times leaving a remainder of   '(-0.50)'." },
        QuotientCase { 6, -2, -3, 0, "(-2) can be divided into 6   '(-3)'   times leaving a remainder of   '0'." }));

TEST(SignedNumberArithmetic, DivisionByZeroIsTheRuntimeError)
{
    try {
        // A zero divisor must throw VbError carrying DivisionByZero; if the call returns, the test
        // fails.
        wholeAndRemainder(3, 0);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::DivisionByZero);
    }
}

TEST(SignedNumberArithmetic, BarScaleOverTheSumOfMagnitudes)
{
    // The scale is the length over the sum of magnitudes: 220 / (5 + 20 + 15) = 5.5, and 120 /
    // (100 + 100) = 0.6. All-zero values throw instead of dividing by zero.
    EXPECT_FLOAT_EQ(barScale(80, { 23.6f, 13.5f }), 80 / 37.1f);
    EXPECT_FLOAT_EQ(barScale(220, { 5, 20, -15 }), 5.5f);
    EXPECT_FLOAT_EQ(barScale(120, { -100, 100 }), 0.6f);
    EXPECT_THROW(barScale(80, { 0, 0 }), vb::VbError);
    // Magnitudes beyond the Single range are the overflow error, not infinity.
    try {
        barScale(80, { 3e38f, 3e38f });
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::Overflow);
    }
}

TEST(SignedNumberArithmetic, SingleResultBeyondRangeOverflows)
{
    // toSingle narrows a double to a Single. Beyond the Single range in either direction, and for
    // infinity, it throws VbError.
    EXPECT_FLOAT_EQ(toSingle(1.5), 1.5f);
    EXPECT_THROW(toSingle(1e39), vb::VbError);
    EXPECT_THROW(toSingle(-1e39), vb::VbError);
    EXPECT_THROW(toSingle(std::numeric_limits<double>::infinity()), vb::VbError);
}

} // namespace

} // namespace TEST_FILE
