/*
 * Checks the conversions between numbers and hex, binary and octal texts, and the texts used for
 * value entries. Most tests pass a table through one function. The binary-step routines change
 * their QString argument in place, so each is given a fresh copy. HexPaddedTest sets
 * Shared.HexDigitCount before each call, because that is where the padded width comes from.
 * BinaryDigitsTest reads the texts the figure fixture recorded to check where each digit was
 * placed.
 */
#include "common/BaseTexts.h"
#include "FigureFixture.h"
#include "common/SharedState.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

TEST(BaseTexts, HexToNumber)
{
    const struct {
        const char* hex;
        int32_t value;
    } cases[] = { { "ff", 255 }, { " FF ", 255 }, { "0", 0 }, { "", 0 }, { "1A2B", 6699 }, { "FFFFFFFF", -1 } };
    // Blanks around the digits are ignored, an empty text is 0, and eight F digits wrap to -1 in
    // the signed 32-bit result.
    for (const auto& c : cases)
        EXPECT_EQ(HexToNumber(QString::fromLatin1(c.hex)), c.value) << c.hex;
}

TEST(BaseTexts, BinaryToNumber)
{
    const struct {
        const char* bits;
        int32_t value;
    } cases[] = { { "00000101", 5 }, { "", 0 }, { "12", 4 }, { "1x1", 5 }, { "11111111", 255 } };
    // Any character but 1 counts as 0, so "12" reads as binary 10 (4) and "1x1" as 101 (5).
    for (const auto& c : cases)
        EXPECT_EQ(BinaryToNumber(QString::fromLatin1(c.bits)), c.value) << c.bits;
    // Long strings keep the low 32 bits instead of failing.
    EXPECT_EQ(BinaryToNumber(QString(40, QLatin1Char('1'))), -1);
}

TEST(BaseTexts, NumberToBinary)
{
    const struct {
        const char* number;
        int16_t width;
        const char* bits;
    } cases[] = {
        { "5", 8, "00000101" },
        { "-5", 8, "00000101" },
        { "256", 8, "00000000" },
        { "0", 1, "0" },
        { "2.5", 2, "10" },
        { "3.5", 3, "100" },
        { "abc", 4, "0000" },
        { "1e12", 4, "0000" },
        { "255", 0, "" },
        { "2147483647", 32, "01111111111111111111111111111111" },
    };
    // The sign is dropped (-5 gives the bits of 5), and only the low width bits are kept (256 in 8
    // bits is all zeros). A fraction rounds half to even, so 2.5 gives 10 and 3.5 gives 100. Text
    // that is no number gives zeros, as does 1e12, and width 0 gives an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(NumberToBinary(QString::fromLatin1(c.number), c.width), QString::fromLatin1(c.bits)) << c.number;
}

TEST(BaseTexts, StepsOnBinaryStrings)
{
    const struct {
        const char* before;
        const char* plusOne;
        const char* inverted;
    } cases[] = {
        { "0110", "0111", "1001" },
        { "0111", "1000", "1000" },
        { "11", "100", "00" },
        { "1111", "10000", "0000" },
    };
    // The add-one routines and InvertBits all work in place, so each starts from c.before again;
    // adding one to all ones grows the text by a digit (11 to 100).
    for (const auto& c : cases) {
        QString bits = QString::fromLatin1(c.before);
        AddOneToBinary(bits);
        EXPECT_EQ(bits, QString::fromLatin1(c.plusOne)) << c.before;
        bits = QString::fromLatin1(c.before);
        AddOneToBinaryB(bits);
        EXPECT_EQ(bits, QString::fromLatin1(c.plusOne)) << c.before;
        bits = QString::fromLatin1(c.before);
        InvertBits(bits);
        EXPECT_EQ(bits, QString::fromLatin1(c.inverted)) << c.before;
    }
    // Any character but "1" inverts to "1", the point included.
    QString mixed = QStringLiteral("10.1");
    InvertBits(mixed);
    EXPECT_EQ(mixed, QStringLiteral("0110"));
}

TEST(BaseTexts, ValueEntryTexts)
{
    // One output string is reused; each call below must overwrite it, not append.
    QString out;
    const struct {
        int32_t value;
        const char* text;
    } pads[] = { { 0, "00000000" }, { 101, "00000101" }, { 11111111, "11111111" }, { 101010101, "01010101" },
        { 1111111111, "11111111" }, { 2000000000, "11111111" } };
    // Values shorter than eight decimal digits are padded with zeros on the left (101 to
    // 00000101).
    for (const auto& c : pads) {
        PadBinary8(c.value, out);
        EXPECT_EQ(out, QString::fromLatin1(c.text)) << c.value;
    }
    // Only the last fourteen characters are kept; a shorter text is copied whole.
    RightDigits14(QStringLiteral("123456789012345678"), out);
    EXPECT_EQ(out, QStringLiteral("56789012345678"));
    RightDigits14(QStringLiteral("101"), out);
    EXPECT_EQ(out, QStringLiteral("101"));
    // A positive value gets a leading blank and a negative one its minus sign, then the letter o;
    // FormatHex upper-cases the digits and appends h.
    FormatOctal(17, out);
    EXPECT_EQ(out, QStringLiteral(" 17o"));
    FormatOctal(-7, out);
    EXPECT_EQ(out, QStringLiteral("-7o"));
    FormatHex(QStringLiteral("1f"), out);
    EXPECT_EQ(out, QStringLiteral("1Fh"));
}

class HexPaddedTest : public ProgramTest { };

TEST_F(HexPaddedTest, PadsToTheFullDigitCount)
{
    const struct {
        int32_t count;
        const char* hex;
        const char* text;
    } cases[] = {
        { 2, "5", "05h" },
        { 2, "a3", "A3h" },
        { 2, "", "00h" },
        { 4, "1a2", "01A2h" },
        { 4, "5", "0005h" },
        { 4, "", "0000h" },
        { 4, "ABCDE", "BCDEh" },
        { 0, "1f", "1Fh" },
    };
    // Shorter texts get leading zeros up to the count, and longer ones keep their last digits
    // (ABCDE in 4 gives BCDE). A count of 0 leaves the text unpadded.
    for (const auto& c : cases) {
        Shared.HexDigitCount = c.count;
        QString out;
        FormatHexPadded(QString::fromLatin1(c.hex), out);
        EXPECT_EQ(out, QString::fromLatin1(c.text)) << c.count << " " << c.hex;
    }
}

class BinaryDigitsTest : public FigureFixture { };

TEST_F(BinaryDigitsTest, DigitsLineUpAtTheRight)
{
    PrintBinaryDigits(100, 20, QStringLiteral("101"), 4);
    const auto printed = texts();
    ASSERT_EQ(printed.size(), 3u);
    const double xs[] = { 92, 83, 74 }; // last digit first
    // With x 100 the digits come back last first, at 92, 83 and 74: each stands 9 left of the one
    // after it.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(printed[i].p1, QPointF(xs[i], 20)) << i;
        EXPECT_TRUE(printed[i].font.bold);
    }
    EXPECT_EQ(printed[2].text, QStringLiteral("1"));
}

} // namespace TEST_FILE
