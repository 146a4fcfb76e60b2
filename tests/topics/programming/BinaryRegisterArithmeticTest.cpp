// The arithmetic of the binary-arithmetic window, without a window: column
// addition with its carries, the rounded fraction bits of the register, a
// signed decimal's parts and the floating-point register.
#include "topics/programming/BinaryRegisterArithmetic.h"
#include "topics/programming/NumberBaseArithmetic.h"

#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TEST_FILE {

namespace {

// Checks the arithmetic helpers in turn: column addition with a row of carry marks, adding one to
// a bit string, left padding with zeros, the rounded fraction bits of a value, a signed decimal
// split into sign, text and bits, and the floating-point register's conversion and normalisation.
// Every test is table driven: each case's inputs go through one function, and every result field
// is compared, with the input echoed on failure. The register tests require fixed cell widths (one
// sign bit, nine mantissa bits, one exponent sign bit, five exponent bits) and at most ten
// normalising shifts, even for NaN, infinite and out-of-range input.
TEST(BinaryRegisterArithmetic, ColumnAdditionWithCarries)
{
    // Arguments are the two operands, the mark for a carried column and the mark for a column
    // without a carry; carries holds one mark per column. 251 + 37 = 288 = 100100000, carrying out
    // of all eight columns. The 251 − 37 case adds the complement 11011011 and gets 111010110,
    // whose low eight bits 11010110 are 214.
    const struct {
        const char* a;
        const char* b;
        char noCarry;
        const char* sum;
        const char* carries;
    } cases[] = {
        { "11111011", "00100101", '0', "100100000", "11111111" }, // 251 + 37
        { "11001", "01000", '0', "100001", "11000" }, // 25 + 8
        { "11111011", "11011011", ' ', "111010110", "11111 11" }, // 251 - 37 in twos complement
        { "00100101", "11011011", ' ', "100000000", "11111111" }, // 37 - 37
        { "0101", "0010", '0', "0111", "0000" }, // no carry at all
        { "1", "111", '0', "1000", "111" }, // the shorter gets zeros in front
        { "0", "0", ' ', "0", " " },
    };
    for (const auto& c : cases) {
        const ColumnSum sum
            = addColumns(QString::fromLatin1(c.a), QString::fromLatin1(c.b), QLatin1Char('1'), QLatin1Char(c.noCarry));
        EXPECT_EQ(sum.sum, QString::fromLatin1(c.sum)) << c.a << " + " << c.b;
        EXPECT_EQ(sum.carries, QString::fromLatin1(c.carries)) << c.a << " + " << c.b;
    }
}

TEST(BinaryRegisterArithmetic, AddingOneAndPadding)
{
    // Bits are changed in place, and a run of ones grows by one digit, so 111111111 becomes
    // 1000000000.
    const struct {
        const char* bits;
        const char* plusOne;
    } cases[] = {
        { "10101000", "10101001" },
        { "11111110", "11111111" },
        { "00000000", "00000001" },
        { "111111111", "1000000000" }, // an all-zero mantissa complemented grows to ten digits
        { "0111", "1000" },
    };
    for (const auto& c : cases) {
        QString bits = QString::fromLatin1(c.bits);
        addOneToBits(bits);
        EXPECT_EQ(bits, QString::fromLatin1(c.plusOne)) << c.bits;
    }
    // Padding is on the left up to the width and never cuts a longer string; an empty string
    // becomes all zeros.
    EXPECT_EQ(zerosInFront(QStringLiteral("101"), 4), QStringLiteral("0101"));
    EXPECT_EQ(zerosInFront(QStringLiteral("11001"), 4), QStringLiteral("11001"));
    EXPECT_EQ(zerosInFront(QString(), 2), QStringLiteral("00"));
}

TEST(BinaryRegisterArithmetic, FractionBitsOfTheRoundedLabel)
{
    // Conversion stops early once the fraction ends, so 0.5 gives 1. A value that rounds to a
    // whole number, such as 0.996, gives no bits. 0.1's bits are cut at sixteen places.
    const struct {
        float value;
        const char* bits;
    } cases[] = {
        { 0.233678f, "0011101011100001" }, // rounded to 0.23, sixteen places
        { 0.05f, "0000110011001100" }, // three decimals below 0.1
        { 0.1f, "0001100110011001" }, { 0.5f, "1" }, // ends in binary: no further places
        { 0.996f, "" }, // rounds to 1: no point
        { 0, "" }, { 12.5f, "1" }, // four integer digits leave thirteen places
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundedFractionBits(c.value), QString::fromLatin1(c.bits)) << c.value;
    // These bounds fit seventeen places less the integer part's binary digits: 0.3 keeps at most
    // 16 and 2.3 (10) at most 15.
    EXPECT_LE(roundedFractionBits(0.3f).size(), 16);
    EXPECT_LE(roundedFractionBits(2.3f).size(), 15);
}

TEST(BinaryRegisterArithmetic, SignedDecimalParts)
{
    // text drops the minus sign, keeps a leading blank for positives, omits a 0 before the point
    // and uses exponent form for large values. 56 = 111000 and .125 = .001. Fraction bits stop at
    // twelve places, so 1e-5 keeps twelve zeros and still has a fraction. 2147483520, the largest
    // Single below 2^31, still gets whole bits; 2^31 and beyond get none.
    const struct {
        float value;
        bool negative;
        const char* text;
        const char* whole; // nullptr: no bits
        bool hasFraction;
        const char* fraction;
    } cases[] = {
        { -56.125f, true, "56.125", "111000", true, "001" },
        { 0, false, " 0", "0", false, "" },
        { 0.1f, false, " .1", "0", true, "000110011001" }, // cut after twelve places
        { 5, false, " 5", "101", false, "" },
        { -0.5f, true, ".5", "0", true, "1" },
        { 1.5e7f, false, " 1.5E+07", "111001001110000111000000", false, "" },
        { 2147483520.0f, false, " 2.147484E+09", "1111111111111111111111110000000", false, "" },
        { 2147483648.0f, false, " 2.147484E+09", nullptr, false, "" },
        { -1e20f, true, "1E+20", nullptr, false, "" },
        { 1e-5f, false, " 1E-05", "0", true, "000000000000" },
    };
    for (const auto& c : cases) {
        const SignedDecimalParts parts = signedDecimalParts(c.value);
        EXPECT_EQ(parts.negative, c.negative) << c.value;
        EXPECT_EQ(parts.text, QString::fromLatin1(c.text)) << c.value;
        if (c.whole) {
            ASSERT_TRUE(parts.wholeBits.has_value()) << c.value;
            EXPECT_EQ(*parts.wholeBits, QString::fromLatin1(c.whole)) << c.value;
        } else {
            EXPECT_FALSE(parts.wholeBits.has_value()) << c.value;
        }
        EXPECT_EQ(parts.hasFraction, c.hasFraction) << c.value;
        EXPECT_EQ(parts.fractionBits, QString::fromLatin1(c.fraction)) << c.value;
    }
}

TEST(BinaryRegisterArithmetic, FloatingPointRegister)
{
    // Each case gives the typed mantissa and exponent, the texts, the mantissa scaled below 1 with
    // its exponent, and the register as converted and as normalised. 233.678 E 9 scales to
    // 0.233678 E 12. Its bits 001110101 shift left twice to 111010100, while the exponent drops
    // from 12 = 01100 to 10 = 01010.
    const struct {
        double mantissa;
        float exponent;
        const char* texts[4]; // sign, mantissa, exponent, ordinary form
        const char* scaled[2]; // mantissa below 1, its exponent
        const char* first[4]; // the converted register's cells
        int shifts;
        const char* normalised[4];
    } cases[] = {
        { 233.678, 9, { "", "233.678", "9", "233678000000" }, { "0.233678", "12" }, { "0", "001110101", "0", "01100" },
            2, { "0", "111010100", "0", "01010" } },
        { -233.678, 9, { "-", "233.678", "9", "233678000000" }, { "0.233678", "12" },
            { "1", "110001011", "0", "01100" }, 0, { "1", "110001011", "0", "01100" } },
        { 0.05, 0, { "", ".05", "0", "0.05" }, { "0.05", "0" }, { "0", "000011001", "0", "00000" }, 4,
            { "0", "110010000", "1", "11100" } },
        { 0.5, 0, { "", ".5", "0", "0.5" }, { "0.5", "0" }, { "0", "100000000", "0", "00000" }, 0,
            { "0", "100000000", "0", "00000" } },
        { 0, 9, { "", "0", "9", "0" }, { "0", "9" }, { "0", "000000000", "0", "01001" }, 10,
            { "0", "000000000", "1", "11111" } },
        { 0.5, -12, { "", ".5", "-12", "5E-13" }, { "0.5", "-12" }, { "0", "100000000", "1", "10100" }, 0,
            { "0", "100000000", "1", "10100" } },
        // Rounds to 1 in the label: no fraction places, like a zero mantissa.
        { 0.996, 0, { "", ".996", "0", "0.996" }, { "0.996", "0" }, { "0", "000000000", "0", "00000" }, 10,
            { "0", "000000000", "1", "10110" } },
        // An exponent of 33 keeps its low five bits (twenty-one Single
        // divisions leave the scaled mantissa a little off 0.5).
        { 5e20, 12, { "", "5E+20", "12", "5E+32" }, { nullptr, "33" }, { "0", "100000000", "0", "00001" }, 0,
            { "0", "100000000", "0", "00001" } },
        // Beyond a Single the conversion fails and the working goes on from 0.
        { 1e300, 3, { "", "0", "3", "0" }, { "0", "3" }, { "0", "000000000", "0", "00011" }, 10,
            { "0", "000000000", "1", "11001" } },
    };
    // Negative values go into the cells in twos complement. The mantissa 001110101 becomes
    // 110001011. A zero mantissa shifts the full ten times, taking exponent 9 to −1 = 11111.
    for (const auto& c : cases) {
        const FloatingPointWork w = floatingPointWork(c.mantissa, c.exponent);
        const std::string at = QStringLiteral("%1 E %2").arg(c.mantissa).arg(c.exponent).toStdString();
        EXPECT_EQ(w.sign, QString::fromLatin1(c.texts[0])) << at;
        EXPECT_EQ(w.mantissaText, QString::fromLatin1(c.texts[1])) << at;
        EXPECT_EQ(w.exponentText, QString::fromLatin1(c.texts[2])) << at;
        EXPECT_EQ(w.ordinaryText, QString::fromLatin1(c.texts[3])) << at;
        // A null scaled mantissa skips this check; the 5e20 case's Single divisions leave that
        // text inexact.
        if (c.scaled[0]) {
            EXPECT_EQ(w.scaledMantissaText, QString::fromLatin1(c.scaled[0])) << at;
        }
        EXPECT_EQ(w.scaledExponentText, QString::fromLatin1(c.scaled[1])) << at;
        const QStringList first
            = { w.converted.mantissaSign, w.converted.mantissa, w.converted.exponentSign, w.converted.exponent };
        const QStringList normalised
            = { w.normalised.mantissaSign, w.normalised.mantissa, w.normalised.exponentSign, w.normalised.exponent };
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(first[i], QString::fromLatin1(c.first[i])) << at << " cell " << i;
            EXPECT_EQ(normalised[i], QString::fromLatin1(c.normalised[i])) << at << " cell " << i;
        }
        EXPECT_EQ(w.shifts, c.shifts) << at;
    }
}

TEST(BinaryRegisterArithmetic, HostileRegisterValuesStayInTheCells)
{
    // Every pairing of non-finite, huge and tiny mantissas with out-of-range or NaN exponents must
    // still fill fixed-width cells, shift at most ten times and keep inf and nan out of the
    // ordinary text.
    const double mantissas[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), -1e300, 3.4e38, -3.4e38, 1e-45 };
    const float exponents[] = { 0, 12, -12, 40000, -40000, std::numeric_limits<float>::quiet_NaN() };
    for (double m : mantissas)
        for (float e : exponents) {
            const FloatingPointWork w = floatingPointWork(m, e);
            for (const RegisterBits* bits : { &w.converted, &w.normalised }) {
                EXPECT_EQ(bits->mantissaSign.size(), 1) << m << " " << e;
                EXPECT_EQ(bits->mantissa.size(), 9) << m << " " << e;
                EXPECT_EQ(bits->exponentSign.size(), 1) << m << " " << e;
                EXPECT_EQ(bits->exponent.size(), 5) << m << " " << e;
            }
            EXPECT_LE(w.shifts, 10);
            EXPECT_FALSE(w.ordinaryText.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << m << " " << e;
            EXPECT_FALSE(w.ordinaryText.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << m << " " << e;
        }
    // A whole exponent is rounded halves to even; one beyond 16 bits is left at 0.
    EXPECT_EQ(floatingPointWork(0.5, 2.5f).exponentText, QStringLiteral("2"));
    EXPECT_EQ(floatingPointWork(0.5, 3.5f).exponentText, QStringLiteral("4"));
    EXPECT_EQ(floatingPointWork(0.5, 40000).exponentText, QStringLiteral("0"));
}

} // namespace

} // namespace TEST_FILE
