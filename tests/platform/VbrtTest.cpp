/*
 * Checks the runtime's number and text functions against fixed expectations. Val reads the longest
 * leading number and ignores the rest, while parseWholeNumber accepts a text only if all of it,
 * apart from blanks, is one number. CInt and CLng round halves to even and raise Overflow once the
 * rounded value leaves their range. CStr, Str and generalText show 7 significant digits for a
 * Single and 15 for a Double. Format rounds halves away from zero under a picture, and Mid and
 * InStr count characters from 1.
 */
#include "platform/vbrt.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

using namespace vb;

// Reading stops at the first character that cannot continue the number: "1.2.3" stops at the
// second point, and "1e" with no exponent digits reads as 1.
TEST(LeadingNumber, ReadsAsFarAsTheNumberGoes)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        { "1.2.3", 1.2 },
        { ".", 0 },
        { "-", 0 },
        { "", 0 },
        { "  42abc", 42 },
        { "5d5", 500000 },
        { "2.5E6", 2.5e6 },
        { "1e", 1 },
        { "-.25", -0.25 },
        { "abc", 0 },
        { "+7", 7 },
        { "3e-2x", 0.03 },
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so 1.2 and 0.03 need not match to the
    // bit.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(WholeNumber, AcceptsOnlyOneNumberWithBlanks)
{
    double v = 0;
    EXPECT_TRUE(parseWholeNumber(" 4.7 ", v));
    EXPECT_DOUBLE_EQ(v, 4.7);
    // A trailing letter rejects the whole text; Val would read 4.7 from it.
    EXPECT_FALSE(parseWholeNumber("4.7u", v));
    EXPECT_FALSE(parseWholeNumber("", v));
    // An empty text and a lone point are not numbers here, although Val reads both as 0.
    EXPECT_FALSE(parseWholeNumber(".", v));
}

TEST(IntegerConversion, RoundsHalfToEvenAndOverflows)
{
    // Ties go to the even integer: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(40.5), 40);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768), -32768);
    // 32767.5 rounds to 32768 (even), one past the Integer range, so it overflows although it is
    // below 32768.
    for (double bad : { 32768.0, -32769.0, 1e30, 32767.5 }) {
        try {
            CInt(bad);
            ADD_FAILURE() << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), Overflow);
        }
    }
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_THROW(CLng(2147483648.0), VbError);
}

TEST(GeneralText, SingleAndDoubleDigits)
{
    EXPECT_EQ(CStr(0.36f), "0.36");
    EXPECT_EQ(CStr(0.36), "0.36");
    // Widened to a Double, 0.36f shows its binary error in 15 digits, while as a Single it rounds
    // back to 0.36 in 7.
    EXPECT_EQ(CStr(double(0.36f)), "0.360000014305115");
    // Below 0.0001 the text switches to E notation with a two-digit exponent.
    EXPECT_EQ(CStr(0.00004), "4E-05");
    EXPECT_EQ(CStr(0.0000047f), "4.7E-06");
    EXPECT_EQ(CStr(-0.00004), "-4E-05");
    EXPECT_EQ(CStr(0.0004), "0.0004");
    // 12345678 needs 8 digits, more than a Single's 7, so it is shown in E notation rounded to
    // 1.234568.
    EXPECT_EQ(CStr(12345678.0f), "1.234568E+07");
    EXPECT_EQ(CStr(1234567.0f), "1234567");
    EXPECT_EQ(CStr(0.0f), "0");
    EXPECT_EQ(CStr(100.0), "100");
    // With false as the last argument the leading zero before the point is dropped.
    EXPECT_EQ(generalText(0.0004, 7, false), ".0004");
    // Str puts a blank before a value that is not negative, where the minus sign would go.
    EXPECT_EQ(Str(30.0f), " 30");
    EXPECT_EQ(Str(0.5f), " .5");
    EXPECT_EQ(Str(-0.5f), "-.5");
}

TEST(FormatPattern, RoundsHalvesAwayFromZero)
{
    // 2.125 is exact in binary, so it is a true tie, and 2.13 shows the half rounded away from
    // zero; 2.5 under "0" likewise gives 3, where CInt(2.5) gives 2.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        { 2.125, "0.00", "2.13" },
        { 2.0, "0.00", "2.00" },
        { -2.125, "0.00", "-2.13" },
        { 0.5, "0.0#######", "0.5" },
        { 1.0 / 3, "0.0#######", "0.33333333" },
        { 12.0, "0.0#######", "12.0" },
        { 3.14159, "#0.00", "3.14" },
        { 0.005, "#0.00", "0.01" },
        { 1234.5, "#,##0.00", "1,234.50" },
        { 0.0, "#0.00", "0.00" },
        { -0.001, "0.00", "0.00" },
        { 99.995, "0.00", "100.00" },
        { 12345.0, "0.00E+00", "1.23E+04" },
        { 0.000123, "0.0E+00", "1.2E-04" },
        { 7.0, "0", "7" },
        { 2.5, "0", "3" },
    };
    // -0.001 rounds to zero under "0.00" and so loses its minus sign.
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.value << " " << c.pattern;
    // Characters outside the picture's codes, here a pound sign, are copied into the text
    // unchanged.
    EXPECT_EQ(Format(3.5, QStringLiteral("£#0.00")), QStringLiteral("£3.50"));
}

TEST(Rounding, DecimalsHalfToEven)
{
    // 0.0625 is an exact tie at three decimals and goes to the even last digit, 0.062.
    EXPECT_DOUBLE_EQ(roundHalfEven(0.0625, 3), 0.062);
    EXPECT_DOUBLE_EQ(roundHalfEven(0.0949, 3), 0.095);
    // Without a decimal count the value rounds to a whole number, 2.5 to the even 2.
    EXPECT_DOUBLE_EQ(roundHalfEven(2.5), 2);
}

TEST(TextFunctions, OldRuntimeRules)
{
    // Mid starts at position 2 counted from 1 and takes 3 characters.
    EXPECT_EQ(Mid("Brelmark", 2, 3), "rel");
    // A start past the end gives an empty text rather than an error.
    EXPECT_EQ(Mid("abc", 5), "");
    // A start of 0 is outside the 1-based positions and raises a VbError.
    EXPECT_THROW(Mid("abc", 0), VbError);
    // InStr answers a 1-based position, with 0 meaning not found.
    EXPECT_EQ(InStr("abc", "c"), 3);
    EXPECT_EQ(InStr("abc", "z"), 0);
    // Chr(176) gives the character whose code point is 0xB0.
    EXPECT_EQ(Chr(176), QString(QChar(0xB0)));
    EXPECT_EQ(Trim("  a b  "), "a b");
}

} // namespace TEST_FILE
