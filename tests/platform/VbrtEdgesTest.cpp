// The runtime rules at the edges of the number types: not-a-number, the
// infinities, subnormals, the largest values, and digit counts and pictures
// beyond what a double holds. Each gives a defined text or the old runtime's
// overflow error; run under the sanitizers, none reads past a buffer.
#include "platform/vbrt.h"

#include <gtest/gtest.h>
#include <limits>

namespace TEST_FILE {

using namespace vb;

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double DoubleMax = std::numeric_limits<double>::max();
const double SmallestSubnormal = std::numeric_limits<double>::denorm_min();
const float SingleMax = std::numeric_limits<float>::max();
const float SingleSubnormal = std::numeric_limits<float>::denorm_min();

QString zeros(int count)
{
    return QString(count, QLatin1Char('0'));
}

} // namespace

TEST(FormatEdges, EveryValueGivesADefinedText)
{
    const struct {
        double value;
        QString pattern;
        QString text;
    } cases[] = {
        // Values that are not finite read past the digit buffer once.
        { Inf, "0.00", "Infinity" },
        { NaN, "0.00", "NaN" },
        { -Inf, "0.00", "-Infinity" },
        { Inf, "0.00E+00", "Infinity" },
        { -Inf, QStringLiteral("£#0.00"), QStringLiteral("£-Infinity") },
        { NaN, "0.0#######", "NaN" },
        { Inf, "0%", "Infinity%" },
        // The smallest subnormal once divided by a power of ten that is 0.
        { SmallestSubnormal, "0.00E+00", "4.94E-324" },
        { SmallestSubnormal, "0.00", "0.00" },
        { -SmallestSubnormal, "0.00", "0.00" },
        // Times 100 for the percent sign once went beyond the double.
        { 1e307, "0%", "1" + zeros(309) + "%" },
        { 0.125, "0.0%", "12.5%" },
        { DoubleMax, "0.00E+00", "1.80E+308" },
        { -DoubleMax, "0", "-179769313486232" + zeros(294) },
        { double(SingleMax), "#,##0", "340,282,346,638,529,000,000,000,000,000,000,000,000" },
        // Several hundred integer places in a scientific picture once scaled the
        // value beyond the double.
        { 1.5, zeros(400) + "E+00", "15" + zeros(398) + "E-399" },
        { 9.99999, "0.00E+00", "1.00E+01" },
        { 0.0, "0.00E+00", "0.00E+00" },
        { 2.5, "0." + zeros(500), "2.5" + zeros(499) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern.left(20).toStdString();
}

TEST(GeneralTextEdges, DigitCountsAndValuesBeyondTheDouble)
{
    const struct {
        double value;
        int digits;
        QString text;
    } cases[] = {
        // A digit count beyond the double's 17 once overran the digit buffer.
        { 1.5, 400, "1.5" },
        { 0.1, 1000, "0.10000000000000001" },
        { 1.5, 0, "2" },
        { 1.5, -7, "2" },
        { DoubleMax, 15, "1.79769313486232E+308" },
        { -DoubleMax, 15, "-1.79769313486232E+308" },
        { SmallestSubnormal, 15, "4.94065645841247E-324" },
        { Inf, 15, "Infinity" },
        { -Inf, 7, "-Infinity" },
        { NaN, 7, "NaN" },
        { -0.0, 7, "0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalText(c.value, c.digits, true), c.text) << c.value << " " << c.digits;
    EXPECT_EQ(CStr(SingleMax), "3.402823E+38");
    EXPECT_EQ(CStr(SingleSubnormal), "1.401298E-45");
    EXPECT_EQ(Str(-SingleMax), "-3.402823E+38");
    EXPECT_EQ(Str(float(Inf)), " Infinity");
    EXPECT_EQ(Str(float(NaN)), "NaN");
    EXPECT_EQ(Str(SmallestSubnormal), " 4.94065645841247E-324");
}

TEST(ConversionEdges, BeyondTheIntegerIsTheOverflowError)
{
    for (double bad : { NaN, Inf, -Inf, DoubleMax, -DoubleMax, 1e39, 2147483647.5 }) {
        try {
            CLng(bad);
            ADD_FAILURE() << "CLng " << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), Overflow);
        }
        try {
            CInt(bad);
            ADD_FAILURE() << "CInt " << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), Overflow);
        }
    }
    EXPECT_EQ(CInt(SmallestSubnormal), 0);
    EXPECT_EQ(CLng(-SmallestSubnormal), 0);
    EXPECT_EQ(CLng(-2147483648.0), std::numeric_limits<int32_t>::min());
}

TEST(RoundingEdges, DecimalsBeyondTheDouble)
{
    EXPECT_DOUBLE_EQ(roundHalfEven(1.25, 400), 1.25);
    EXPECT_DOUBLE_EQ(roundHalfEven(DoubleMax, 3), DoubleMax);
    EXPECT_DOUBLE_EQ(roundHalfEven(1e300, -400), 0);
    EXPECT_DOUBLE_EQ(roundHalfEven(SmallestSubnormal, 3), 0);
    EXPECT_TRUE(std::isnan(roundHalfEven(NaN, 3)));
    EXPECT_EQ(roundHalfEven(-Inf, 3), -Inf);
}

TEST(LeadingNumberEdges, BeyondTheDoubleReadsAsInfinity)
{
    EXPECT_EQ(Val("1e309"), Inf);
    EXPECT_EQ(Val("-1e309"), -Inf);
    EXPECT_EQ(Val("1e-400"), 0);
    EXPECT_EQ(Val("4.9e-324"), SmallestSubnormal);
    EXPECT_EQ(Val("1" + zeros(400)), Inf);
    EXPECT_EQ(Val("1E"), 1);
    EXPECT_EQ(Val("-."), 0);
    EXPECT_EQ(Val("E"), 0);
}

// Texts of far more digits than a double holds read as the nearest double,
// however many digits they have: the ones beyond what the rounding needs
// decide a tie (2^53 + 1 lies halfway between two doubles), and the written
// exponent still counts with them.
TEST(LeadingNumberEdges, ManyDigitsReadAsTheNearestDouble)
{
    const QString halfway = QStringLiteral("9007199254740993");
    const struct {
        QString text;
        double value;
    } cases[] = {
        { halfway, 9007199254740992.0 }, // the tie goes to the even double
        { halfway + zeros(1000) + QStringLiteral("e-1000"), 9007199254740992.0 },
        { halfway + zeros(1000) + QStringLiteral("1e-1001"), 9007199254740994.0 },
        { halfway + QStringLiteral(".") + zeros(999990) + QStringLiteral("1"), 9007199254740994.0 },
        { QStringLiteral("-") + halfway + QStringLiteral(".") + zeros(5000), -9007199254740992.0 },
        { QStringLiteral("1") + zeros(5000) + QStringLiteral("e-5000"), 1.0 },
        { QStringLiteral("0.") + zeros(5000) + QStringLiteral("15e5001"), 1.5 },
        { QStringLiteral("0.") + zeros(999990) + QStringLiteral("7"), 0.0 },
        { QString(999999, QLatin1Char('7')), Inf },
        { QStringLiteral("7e") + zeros(999990) + QStringLiteral("2"), 700.0 },
        { QStringLiteral("7e-") + QString(999990, QLatin1Char('9')), 0.0 },
    };
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_TRUE(parseWholeNumber(c.text, value)) << c.text.left(40).toStdString();
        EXPECT_EQ(value, c.value) << c.text.left(40).toStdString() << " (" << c.text.size() << " characters)";
        EXPECT_EQ(Val(c.text), c.value) << c.text.left(40).toStdString();
    }
}

} // namespace TEST_FILE
