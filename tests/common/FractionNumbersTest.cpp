// The number work of fraction examples, without a window: common multiples,
// cancelling, the fraction of a decimal's digits and the whole-part split.
#include "common/FractionNumbers.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

using namespace fractions;

struct MultipleCase {
    double d1, d2;
    double a, b;
    bool found;
};

void expectMultiple(const CommonMultiple& got, const MultipleCase& c)
{
    EXPECT_DOUBLE_EQ(got.a, c.a) << c.d1 << ", " << c.d2;
    EXPECT_DOUBLE_EQ(got.b, c.b) << c.d1 << ", " << c.d2;
    EXPECT_EQ(got.found, c.found) << c.d1 << ", " << c.d2;
}

TEST(FractionNumbersTest, SearchWithMultipliersUpToAHundred)
{
    const MultipleCase cases[] = {
        { 5, 8, 40, 40, true },
        { 4, 4, 4, 4, true },
        { 6, 4, 12, 12, true },
        { 1, 100, 100, 100, true },
        { 100, 1, 100, 100, true },
        // The lowest common multiple needs a multiplier above 100: the last multiples tried.
        { 101, 103, 10100, 10300, false },
        { 1, 101, 100, 10100, false },
        { 0, 8, 0, 800, false },
        { 0, 0, 0, 0, true },
        { 5, -8, 500, -800, false },
        { -5, -8, -40, -40, true },
    };
    for (const auto& c : cases)
        expectMultiple(searchCommonMultiple(c.d1, c.d2, SearchMultiplierCap), c);
}

TEST(FractionNumbersTest, LowestCommonMultipleWhateverTheMultipliers)
{
    const MultipleCase cases[] = {
        { 5, 8, 40, 40, true },
        { 12, 18, 36, 36, true },
        { 29, 30, 870, 870, true },
        { 101, 103, 10403, 10403, true },
        { 1000, 1, 1000, 1000, true },
        { 1, 1000, 1000, 1000, true },
        { 32767, 32749, 1073086483, 1073086483, true },
        // Zero and negative denominators: the capped search, as reported elsewhere.
        { 0, 8, 0, 800, false },
        { -3, 5, -300, 500, false },
        { -5, -8, -40, -40, true },
    };
    for (const auto& c : cases)
        expectMultiple(lowestCommonMultiple(c.d1, c.d2), c);
}

TEST(FractionNumbersTest, CancelledByTheLastCommonDivisorUpToAThousand)
{
    const struct {
        double n, d;
        double cn, cd;
        int32_t factor;
    } cases[] = {
        { 25, 100, 1, 4, 25 },
        { 4625, 1000, 37, 8, 125 },
        { 6, 8, 3, 4, 2 },
        { 21, 40, 21, 40, 1 },
        { 1, 1000, 1, 1000, 1 },
        // The highest common factor 3125 is above the cap: 625 is the last divisor found.
        { 3125, 100000, 5, 160, 625 },
        { 0, 10, 0, 1, 10 },
        { -6, 9, -2, 3, 3 },
    };
    for (const auto& c : cases) {
        const Cancelled got = cancelByCommonDivisor(c.n, c.d);
        EXPECT_DOUBLE_EQ(got.numerator, c.cn) << c.n << "/" << c.d;
        EXPECT_DOUBLE_EQ(got.denominator, c.cd) << c.n << "/" << c.d;
        EXPECT_EQ(got.factor, c.factor) << c.n << "/" << c.d;
    }
}

TEST(FractionNumbersTest, CancellingBeyondTheLongRangeIsOverflow)
{
    for (const auto& [n, d] : { std::pair { 3.0e9, 10.0 }, { 10.0, -3.0e9 } }) {
        try {
            cancelByCommonDivisor(n, d);
            ADD_FAILURE() << n << "/" << d << " was cancelled";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::Overflow);
        }
    }
}

TEST(FractionNumbersTest, FractionReadFromTheDecimalsDigits)
{
    const struct {
        QString text;
        bool hasPoint;
        QString wholeText;
        double whole;
        float numerator, denominator;
    } cases[] = {
        { "1.25", true, "1", 1, 25, 100 },
        { "0.25", true, "0", 0, 25, 100 },
        { "4.625", true, "4", 4, 625, 1000 },
        { " 0.03125 ", true, "0", 0, 3125, 100000 },
        { "0.00000001", true, "0", 0, 1, 1e8f },
        { "3", false, "3", 3, 0, 1 },
        // A bracketed negative reads as its texts do: no whole part, "25)" is 25.
        { "(-1.25)", true, "(-1", 0, 25, 1000 },
    };
    for (const auto& c : cases) {
        const DecimalFraction got = fractionOfDecimalText(c.text);
        EXPECT_EQ(got.hasPoint, c.hasPoint) << c.text.toStdString();
        EXPECT_EQ(got.wholeText, c.wholeText) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(got.whole, c.whole) << c.text.toStdString();
        EXPECT_FLOAT_EQ(got.numerator, c.numerator) << c.text.toStdString();
        EXPECT_FLOAT_EQ(got.denominator, c.denominator) << c.text.toStdString();
    }
    // Digits a Single cannot hold are the overflow error, never an infinity.
    EXPECT_THROW(fractionOfDecimalText(QStringLiteral("0.") + QString(40, QLatin1Char('9'))), vb::VbError);
}

TEST(FractionNumbersTest, SplitIntoWholePartAndRemainder)
{
    const struct {
        double n, d;
        QString quotient;
        bool isWhole;
        QString wholeText;
        double whole, remainder;
    } cases[] = {
        { 35, 8, "4.38", false, "4", 4, 3 },
        { 6, 8, "0.75", false, "", 0, 6 },
        { 6, 4, "1.50", false, "1", 1, 2 },
        { 16, 8, "2", true, "", 0, 0 },
        { 3125, 100000, "0.031", false, "", 0, 3125 },
        // A quotient that rounds to a whole number at two decimals counts as whole.
        { 3999, 1000, "4", true, "", 0, 0 },
        { 204, 10403, "0.02", false, "", 0, 204 },
        // Below 0.0001 the quotient's text is in exponent form: its leading
        // digit is no whole part.
        { 1, 30000, "3.333333E-05", false, "", 0, 1 },
        { 2, 30000, "6.666667E-05", false, "", 0, 2 },
    };
    for (const auto& c : cases) {
        const MixedNumber got = splitWholeAndRemainder(c.n, c.d);
        EXPECT_EQ(got.quotientText, c.quotient) << c.n << "/" << c.d;
        EXPECT_EQ(got.isWhole, c.isWhole) << c.n << "/" << c.d;
        EXPECT_EQ(got.wholeText, c.wholeText) << c.n << "/" << c.d;
        EXPECT_DOUBLE_EQ(got.whole, c.whole) << c.n << "/" << c.d;
        EXPECT_DOUBLE_EQ(got.remainder, c.remainder) << c.n << "/" << c.d;
    }
    try {
        splitWholeAndRemainder(3, 0);
        ADD_FAILURE() << "3/0 was split";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::DivisionByZero);
    }
}

} // namespace

} // namespace TEST_FILE
