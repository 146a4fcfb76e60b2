// The arithmetic of the number-base conversions, without a window.
#include "topics/programming/NumberBaseArithmetic.h"
#include "common/BaseTexts.h"

#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TEST_FILE {

namespace {

// The whole part is written in binary. A fraction is dropped, so 0.5 gives "0", and zero gives "0"
// rather than an empty string. For example, 25 halves with remainders 1, 0, 0, 1, 1, which read
// backwards give "11001".
TEST(NumberBaseArithmetic, WholeNumbersByRepeatedHalving)
{
    const struct {
        double value;
        const char* bits;
    } cases[] = {
        { 0, "0" },
        { 0.5, "0" },
        { 1, "1" },
        { 25, "11001" },
        { 125, "1111101" },
        { 255, "11111111" },
        { 1000, "1111101000" },
        { 87, "1010111" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(integerBits(c.value), QString::fromLatin1(c.bits)) << c.value;
}

TEST(NumberBaseArithmetic, HalvingIsBoundedForAnyValue)
{
    // The second argument caps the digit count. 1e300 needs far more than 64 bits, and infinity
    // never halves down to zero, yet both stop at the cap. NaN gives "0".
    EXPECT_EQ(integerBits(1e300, 64).size(), 64);
    EXPECT_EQ(integerBits(std::numeric_limits<double>::infinity(), 10).size(), 10);
    EXPECT_EQ(integerBits(std::nan("")), QStringLiteral("0"));
}

// Each doubling takes off the integer part as the next bit. For example, 0.625 becomes 1.25 (bit
// 1), then 0.5 (bit 0), then 1.0 (bit 1), giving "101". Zero gives an empty string, and the whole
// part of 3.75 is ignored.
TEST(NumberBaseArithmetic, FractionsByRepeatedDoubling)
{
    const struct {
        float fraction;
        int maxBits;
        const char* bits;
    } cases[] = {
        { 0.5f, 160, "1" },
        { 0.625f, 160, "101" },
        { 0.25f, 160, "01" },
        { 0, 160, "" },
        // Only the fractional part counts.
        { 3.75f, 160, "11" },
        // 0.48 does not end in twelve places; the cut keeps the first twelve.
        { 0.48f, 12, "011110101110" },
        { 0.1f, 12, "000110011001" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fractionBits(c.fraction, c.maxBits), QString::fromLatin1(c.bits)) << c.fraction;
    // A single-precision fraction ends within its own digits.
    EXPECT_LE(fractionBits(0.48f).size(), 40);
    EXPECT_TRUE(fractionBits(std::numeric_limits<float>::quiet_NaN()).isEmpty());
}

// Only the first point splits, so "1.2.3" leaves "2.3" as the fraction. With no point the fraction
// is empty and hasPoint is false; a leading point gives an empty integer part.
TEST(NumberBaseArithmetic, SplittingAtThePoint)
{
    const struct {
        const char* text;
        const char* integer;
        const char* fraction;
        bool hasPoint;
    } cases[] = {
        { "25.48", "25", "48", true },
        { "1000", "1000", "", false },
        { ".11", "", "11", true },
        { "AA23.16", "AA23", "16", true },
        { "1.2.3", "1", "2.3", true },
    };
    for (const auto& c : cases) {
        const SplitNumber split = splitAtPoint(QString::fromLatin1(c.text));
        EXPECT_EQ(split.integer, QString::fromLatin1(c.integer)) << c.text;
        EXPECT_EQ(split.fraction, QString::fromLatin1(c.fraction)) << c.text;
        EXPECT_EQ(split.hasPoint, c.hasPoint) << c.text;
    }
}

// Bits are padded to a multiple of the group size: on the left for whole bits, and on the right
// when zerosAfter is set. Each group is written after a space and looked up as one digit. For
// example, "11001" in threes becomes " 011 001", which gives "31", the octal form of 25.
TEST(NumberBaseArithmetic, GroupsLookedUpInTheDigitTable)
{
    const struct {
        const char* bits;
        int size;
        bool zerosAfter;
        const char* groups;
        const char* digits;
    } cases[] = {
        { "11001", 3, false, " 011 001", "31" },
        { "11001", 4, false, " 0001 1001", "19" },
        { "1111101000", 3, false, " 001 111 101 000", "1750" },
        { "1111101000", 4, false, " 0011 1110 1000", "3E8" },
        { "0", 3, false, " 000", "0" },
        // Fraction bits are filled on the right.
        { "1", 3, true, " 100", "4" },
        { "1", 4, true, " 1000", "8" },
        { "101010", 3, true, " 101 010", "52" },
        { "", 3, true, "", "" },
    };
    for (const auto& c : cases) {
        const BitGroups g = groupBits(QString::fromLatin1(c.bits), c.size, c.zerosAfter);
        EXPECT_EQ(g.groups, QString::fromLatin1(c.groups)) << c.bits << " " << c.size;
        EXPECT_EQ(g.digits, QString::fromLatin1(c.digits)) << c.bits << " " << c.size;
    }
}

// Each entry is the digit character followed by its four bits.
TEST(NumberBaseArithmetic, DigitTableHoldsEachDigitWithItsFourBits)
{
    EXPECT_EQ(DigitTable[0], QStringLiteral("00000"));
    EXPECT_EQ(DigitTable[7], QStringLiteral("70111"));
    EXPECT_EQ(DigitTable[10], QStringLiteral("A1010"));
    EXPECT_EQ(DigitTable[15], QStringLiteral("F1111"));
}

// Letters count only when letters is true, so 'A' gives 0 without the flag. Characters outside the
// allowed digits, such as 'G' and '-', give 0.
TEST(NumberBaseArithmetic, DigitValues)
{
    const struct {
        char digit;
        bool letters;
        int value;
    } cases[] = {
        { '7', false, 7 },
        { 'A', false, 0 },
        { 'A', true, 10 },
        { 'F', true, 15 },
        { 'G', true, 0 },
        { '-', true, 0 },
        { 'E', false, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(digitValue(QLatin1Char(c.digit), c.letters), c.value) << c.digit;
}

// Digit patterns are printed in fixed notation with no exponent and no trailing zeros. For
// example, 1000000000 stays whole and 0.00001 keeps its leading zeros.
TEST(NumberBaseArithmetic, DigitPatternsWrittenPositionally)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 1101.101, "1101.101" },
        { 111.11111111, "111.11111111" },
        { 1000000000, "1000000000" },
        { 0.00001, "0.00001" },
        { 0.11, "0.11" },
        { 0, "0" },
        { 11111111111, "11111111111" },
        { 10101.0101010101, "10101.0101010101" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainDigitsText(c.value), QString::fromLatin1(c.text)) << c.value;
}

} // namespace

} // namespace TEST_FILE
