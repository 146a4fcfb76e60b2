/*
 * Checks the hex and binary text helpers: reading a hex text as a 64-bit value, writing a value as
 * upper-case hex, padding or cutting to a digit count, and keeping only the hex digits of a text.
 * Binary digits come from a number's magnitude, keeping its low bits.
 */
#include "simulator/core/HexText.h"
#include "tests/simulator/core/MachineTestSupport.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

// Surrounding spaces are ignored and lower case reads the same as upper case.
TEST(HexText, ValueOfText)
{
    const struct {
        const char* text;
        int64_t value;
    } cases[] = {
        { "", 0 }, { "0504", 1284 }, { " ff ", 255 }, { "1FF", 511 },
        { "FFFFFFFE", 4294967294 }, // a borrowing subtract's text: far above 255, not -2
        { "1G", 16 }, // a stray character counts 0 at its place
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

// A negative value is written as its 32-bit two's complement, so -2 gives FFFFFFFE. Positive
// values get no leading zeros.
TEST(HexText, TextOfValue)
{
    const struct {
        int64_t value;
        const char* text;
    } cases[] = { { 0, "0" }, { 10, "A" }, { 256, "100" }, { -2, "FFFFFFFE" }, { -256, "FFFFFF00" } };
    for (const auto& c : cases)
        EXPECT_EQ(hexText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(HexText, LastDigitsPadsOrCuts)
{
    EXPECT_EQ(lastDigits(QStringLiteral("5"), 4), QStringLiteral("0005"));
    EXPECT_EQ(lastDigits(QStringLiteral("12345"), 4), QStringLiteral("2345"));
    EXPECT_EQ(lastDigits(QString(), 2), QStringLiteral("00"));
    EXPECT_EQ(lastDigits(QStringLiteral("FFFFFFFE"), 2), QStringLiteral("FE"));
}

// The sign is dropped, so -139 gives the bits of 139, which is 10001011.
TEST(HexText, BinaryDigitsOfMagnitude)
{
    const struct {
        int64_t number;
        int width;
        const char* bits;
    } cases[] = {
        { 5, 8, "00000101" },
        { -139, 8, "10001011" },
        { 0, 8, "00000000" },
        { 65536, 16, "0000000000000000" },
        { 0x12345, 16, "0010001101000101" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(binaryDigits(c.number, c.width), QString::fromLatin1(c.bits)) << c.number;
}

} // namespace TEST_FILE

namespace TEST_FILE {

// Hex digits are kept and made upper case, and everything else is dropped. The e of "-1e30" is
// therefore kept as a digit and the minus sign is lost.
TEST(HexText, DigitsOnly)
{
    const struct {
        const char* text;
        const char* digits;
    } cases[] = { { "", "" }, { "0504", "0504" }, { "-1e30", "1E30" }, { " ab.CD ", "ABCD" }, { "xyz", "" },
        { "4.9e-324", "49E324" } };
    for (const auto& c : cases)
        EXPECT_EQ(hexDigitsOnly(QString::fromLatin1(c.text)), QString::fromLatin1(c.digits)) << c.text;
}

} // namespace TEST_FILE
