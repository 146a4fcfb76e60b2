/*
 * Draws the working for each binary arithmetic sub-topic from the window's values. Sign and
 * magnitude and ones complement use SignedDecimal, the eight-bit twos complement uses
 * SignedInteger, the BCD digit groups use BcdNumber, and column addition and twos-complement
 * subtraction use NumberA and NumberB. Each draw function reads its values and builds bit strings
 * with the shared number-base helpers (integerBits, zerosInFront, InvertBits, addColumns). It then
 * places text, lines and arrowheads at fixed screen positions through binarytext. The anonymous
 * namespace holds only constants and wrappers, so each drawing is rebuilt from the current values
 * on every call.
 */
#include "topics/programming/BinaryArithmeticDrawings.h"

#include "common/BaseTexts.h"
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "topics/programming/BinaryArithmetic.h"
#include "topics/programming/BinaryDrawingText.h"
#include "topics/programming/BinaryRegisterArithmetic.h"
#include "topics/programming/NumberBaseArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// One line of rule text: its y position and Latin-1 text, drawn at a shared x by drawRuleRows.
struct ArithmeticTextRow {
    int y;
    const char* text;
};

// The addition rules beside the twos complement (colour 0, rows 12 apart)
// and beside addition and subtraction (colour 1, rows 15 apart, three ones too).
const std::array<ArithmeticTextRow, 5> ComplementRules { { { 20, "Binary Addition Rules." }, { 32, "0 + 0 = 0" },
    { 44, "0 + 1 = 1" }, { 56, "1 + 0 = 1" }, { 68, "1 + 1 = 0 carry 1" } } };
const std::array<ArithmeticTextRow, 6> AdditionRules { { { 20, "Binary Addition Rules." }, { 35, "0 + 0 = 0" },
    { 50, "0 + 1 = 1" }, { 65, "1 + 0 = 1" }, { 80, "1 + 1 = 0 carry 1" }, { 95, "1 + 1 + 1 = 1 carry 1" } } };

// The headings over the decimal digits of a BCD number, by place.
const std::array<const char*, 5> PlaceHeadings { "(10000's)", "(1000's)", "(100's)", "(10's)", "(1's)" };
// Left x of each place heading. Each lies just left of the digit drawn at 90k - 5 for k = j + 1,
// for example 60 over 85 and 445 over 445.
const std::array<int, 5> PlaceHeadingX { 60, 160, 255, 350, 445 };

// Bit strings are long only for hostile values; the BCD digits are at most
// the characters of a Single's text.
constexpr int MostBcdDigits = 16;

// Every rule row is drawn at x = 430, size 8, in the given colour, so both rule blocks fill one
// column on the right.
template <size_t N> void drawRuleRows(const std::array<ArithmeticTextRow, N>& rows, int colour)
{
    for (const auto& row : rows)
        binarytext::at(430, row.y, QString::fromLatin1(row.text), colour, 8, false);
}

void bitsAt(int x, int y, const QString& bits, int colour)
{
    vb::skip(PrintBinaryDigits, x, y, bits, colour);
}

void arrowhead(int x, int y, float angle, int colour)
{
    vb::skip(DrawArrowheadAt, x, y, angle, colour, 8);
}

// Builds "(Negative kind)" or "(Positive kind)" and picks the colour by sign. Passing the same
// colour twice, as the twos complement does, draws both cases in one colour.
void signText(bool negative, const char* kind, int x, int y, int positiveColour, int negativeColour)
{
    const QString text = QStringLiteral("(%1 %2)").arg(
        negative ? QStringLiteral("Negative") : QStringLiteral("Positive"), QString::fromLatin1(kind));
    binarytext::at(x, y, text, negative ? negativeColour : positiveColour, 10, true);
}

QString bitOf(bool one)
{
    return one ? QStringLiteral("1") : QStringLiteral("0");
}

// In place of the bits of a whole part from 2^31 up, which the example's
// 32-bit form (a sign bit and 31 bits of magnitude) cannot hold.
const QString TooLargeForTheForm = QStringLiteral("Too large to show: the magnitude needs more than 31 bits.");

} // namespace

void DrawSignAndMagnitude(BinaryArithmetic& window)
{
    using namespace binarytext;
    const float value = window.SignedDecimal;
    at(300, 30, QStringLiteral("Decimal Value = ") + signedText(value), 9, 10, true);
    // The parts give the sign, the whole-part bits (absent when too large), the fraction bits and
    // a flag for whether there is a fraction.
    const SignedDecimalParts parts = signedDecimalParts(value);
    signText(parts.negative, "Decimal Number", 70, 70, 1, 6);
    // From 2^31 up the whole part has no bits (nor, in a Single, a fraction):
    // no binary lines to draw, and the line of the integer part says why.
    if (!parts.wholeBits) {
        at(70, 100, TooLargeForTheForm, 4, 8, true);
        return;
    }
    const QString& whole = *parts.wholeBits;
    const QString sign = bitOf(parts.negative);
    at(70, 100, QStringLiteral("Integer part = ") + whole, 4, 8, true);
    at(190, 150, QStringLiteral("Sign Bit"), 12, 8, true);
    // A leader line and arrowhead run from the "Sign Bit" label down to the sign digit at x 280.
    // The magnitude label gets its own pair pointing up to x 310.
    lineBy(250, 155, 30, 18, 12);
    arrowhead(280, 173, 125, 12);
    at(200, 210, QStringLiteral("Magnitude"), 5, 8, true);
    lineBy(270, 210, 40, -20, 5);
    arrowhead(310, 190, 195, 5);
    const auto binaryEquivalent = [&](const QString& magnitude) {
        at(100, 175, QStringLiteral("Binary Equivalent = "), 0, 10, true);
        at(280, 175, sign, 12, 10, true);
        at(295, 175, magnitude, 5, 10, true);
    };
    // The integer-only equivalent is drawn first. With a fraction, the call below draws the full
    // string over it at the same place; it starts with the same sign and whole bits, so those
    // characters land on themselves.
    binaryEquivalent(whole);
    if (!parts.hasFraction)
        return;
    at(70, 120, QStringLiteral("Fractional part = 0.") + parts.fractionBits, 6, 8, true);
    binaryEquivalent(whole + QLatin1Char('.') + parts.fractionBits);
}

void DrawOnesComplement(BinaryArithmetic& window)
{
    using namespace binarytext;
    const float value = window.SignedDecimal;
    at(300, 50, QStringLiteral("Decimal Number = ") + signedText(value), 9, 10, true);
    const SignedDecimalParts parts = signedDecimalParts(value);
    signText(parts.negative, "Decimal Number", 70, 270, 1, 5);
    if (!parts.wholeBits) {
        at(90, 90, TooLargeForTheForm, 4, 10, true);
        return;
    }
    // A copy, because the negative case inverts it in place below.
    QString whole = *parts.wholeBits;
    // A whole part with no one bit is shown without the leading zeros.
    if (whole.contains(QLatin1Char('1')))
        whole = zerosInFront(whole, 4);
    at(90, 90, QStringLiteral("Integer part = ") + whole, 4, 10, true);
    QString fraction = parts.fractionBits;
    if (parts.hasFraction)
        at(90, 110, QStringLiteral("Fractional part = 0.") + fraction, 6, 10, true);
    // A lambda rather than a string, so its second call below sees whole and fraction after
    // inversion.
    const auto joined = [&] { return parts.hasFraction ? whole + QLatin1Char('.') + fraction : whole; };
    const QString sign = bitOf(parts.negative);
    at(150, 150, parts.hasFraction ? QStringLiteral("Sign and Magnitude") : QStringLiteral("Sign and Magnitude "), 0,
        10, true);
    at(330, 150, sign, 12, 10, true);
    at(345, 150, joined(), 2, 10, true);
    // Only a negative number is inverted. For a positive one the 1's complement row repeats the
    // sign and magnitude row.
    if (parts.negative) {
        InvertBits(whole);
        InvertBits(fraction);
    }
    at(150, 175, parts.hasFraction ? QStringLiteral("1's Complement ") : QStringLiteral("1's Complement"), 0, 10, true);
    at(330, 175, sign, 12, 10, true);
    at(345, 175, joined(), 2, 10, true);
}

void DrawTwosComplement(BinaryArithmetic& window)
{
    using namespace binarytext;
    drawRuleRows(ComplementRules, 0);
    const float value = window.SignedInteger;
    const bool negative = value < 0;
    at(50, 20, QStringLiteral("Integer Number = ") + signedText(value), 4, 10, true);
    signText(negative, "Integer Number", 170, 290, 1, 1);
    const QString sign = bitOf(negative);
    // The magnitude as exactly eight bits: zeros in front, then the last eight kept. For -87,
    // 1010111 becomes 01010111.
    QString bits = (QStringLiteral("00000000") + integerBits(std::fabs(double(value)))).right(8);
    at(70, 70, QStringLiteral("Binary String ") + bits, 8, 8, true);
    at(70, 90, QStringLiteral("Sign and Magnitude "), 0, 8, true);
    at(265, 90, sign, 12, 8, true);
    bitsAt(350, 90, bits, 2);
    if (negative)
        InvertBits(bits);
    at(70, 110, QStringLiteral("1's Complement"), 0, 8, true);
    at(265, 110, sign, 12, 8, true);
    bitsAt(350, 110, bits, 6);
    // For -87 the inverted 10101000 plus 1 gives 10101001, which the 2's complement rows show. A
    // positive value skips these rows and keeps its bits.
    if (negative) {
        at(70, 130, QStringLiteral("Ignore sign bit "), 0, 8, true);
        bitsAt(350, 130, bits, 5);
        at(70, 150, QStringLiteral("Add 1"), 0, 8, true);
        bitsAt(350, 150, QStringLiteral("1"), 0);
        lineBy(350, 170, -80, 0, 0);
        AddOneToBinary(bits);
    }
    at(70, 175, QStringLiteral("2's Complement"), 0, 8, true);
    bitsAt(350, 175, bits, 8);
    if (negative)
        at(380, 175, QStringLiteral("Sum of above two rows."), 8, 8, false);
    at(70, 195, QStringLiteral("Restore sign bit"), 0, 8, true);
    at(265, 195, sign, 12, 8, true);
    bitsAt(350, 195, bits, 8);
    at(220, 240, QStringLiteral("Sign Bit"), 12, 8, true);
    at(265, 255, sign, 12, 8, true);
    bitsAt(350, 255, bits, 8);
    at(80, 255, QStringLiteral("2's Complement Number  "), 9, 8, true);
}

void DrawDecimalToBcd(BinaryArithmetic& window)
{
    using namespace binarytext;
    at(490, 20, QStringLiteral("Dec"), 9, 8, false);
    at(530, 20, QStringLiteral("Binary"), 2, 8, false);
    // Lookup table for 0 to 15. Rows from 10 up are drawn in colour 8 as redundant states, the
    // rest in colours 9 and 2.
    for (int i = 0; i < 16; ++i) {
        const int y = 40 + 10 * i;
        const bool redundant = i >= 10;
        right(505, y, signedText(float(i)), redundant ? 8 : 9, 8, false);
        int16_t bold = vb::False;
        // right(4) keeps the last four characters of each DigitTable entry as the group shown.
        vb::skip([&] { PrintTextArial(560, y, DigitTable[size_t(i)].right(4), redundant ? 8 : 2, 8, bold); });
    }
    at(450, 210, QStringLiteral("Decimal 10 - 15 are"), 8, 8, false);
    at(450, 225, QStringLiteral("redundant states."), 8, 8, false);

    const float value = window.BcdNumber;
    at(30, 30, QStringLiteral("Decimal Number = ") + signedText(value), 9, 10, true);
    // The digits come from the value's text, capped at MostBcdDigits characters, so each character
    // becomes one group.
    const QString t = trimmedText(value).left(MostBcdDigits);
    const int n = int(t.size());
    at(30, 50, QStringLiteral("Binary Equivalent = ") + integerBits(double(value)), 2, 8, true);
    at(30, 100, QStringLiteral("Binary Coded Decimal."), 8, 8, true);
    QString bcd;
    for (int k = 1; k <= n; ++k) {
        // Each digit indexes DigitTable through digitValue. The groups step 90 pixels right, from
        // x 70 to 430 for 45679, and bcd puts a space before each.
        const QString group = DigitTable[size_t(digitValue(t[k - 1], false))].right(4);
        at(90 * k - 20, 120, group, 0, 8, true);
        bcd += QLatin1Char(' ') + group;
    }
    // As many headings as digits, the last always "(1's)".
    const int shown = std::min(n, int(PlaceHeadings.size()));
    // Headings are taken from the end of PlaceHeadings. With n = 3, shown is 3 and j = 0..2 picks
    // entries 2 to 4, "(100's)" to "(1's)". Beyond five digits, only the first five columns get a
    // heading.
    for (int j = 0; j < shown; ++j)
        at(PlaceHeadingX[size_t(j)], 82, QString::fromLatin1(PlaceHeadings[PlaceHeadings.size() - size_t(shown - j)]),
            12, 8, true);
    // Each decimal digit sits 15 pixels right of its group's x, over that group.
    for (int k = 1; k <= n; ++k)
        at(90 * k - 5, 68, t.mid(k - 1, 1), 1, 8, true);
    at(30, 150, QStringLiteral("Binary for each decimal digit 0 - 9 found from table."), 5, 8, true);
    at(80, 250, QStringLiteral("BCD coded = ") + bcd, 6, 10, true);
}

void DrawBinaryAddition(BinaryArithmetic& window)
{
    using namespace binarytext;
    drawRuleRows(AdditionRules, 1);
    float a = window.NumberA;
    float b = window.NumberB;
    QString sA = signedText(a);
    QString sB = signedText(b);
    // The decimal check is drawn before the swap, so it shows A over B as entered; the sum does
    // not depend on the order.
    at(450, 135, QStringLiteral("Decimal Check"), 0, 8, true);
    right(500, 150, sA, 0, 8, true);
    right(500, 165, QStringLiteral("+") + sB, 0, 8, true);
    lineBy(500, 180, -50, 0, 0);
    vb::skip([&] {
        int16_t width = vb::True;
        PrintTextRight(500, 185, signedText(a + b), 0, 8, width);
        DrawBox(0, 500, 180, BoxRelative, -width, 0, 0, QString());
    });
    // With the larger number first, binA is the longer string, so padding binB to binA's length
    // lines up the columns.
    if (b > a) {
        std::swap(a, b);
        std::swap(sA, sB);
    }
    at(50, 30, QStringLiteral("Decimal Addition   ") + sA + QStringLiteral(" + ") + sB, 0, 8, true);
    const QString binA = zerosInFront(integerBits(double(a)), 4);
    QString binB = zerosInFront(integerBits(double(b)), 4);
    at(60, 50, QStringLiteral("Binary"), 8, 8, true);
    at(120, 50, QStringLiteral(" (") + sA + QLatin1Char(')'), 12, 8, true);
    bitsAt(300, 50, binA, 6);
    at(60, 70, QStringLiteral("Binary"), 8, 8, true);
    at(120, 70, QStringLiteral(" (") + sB + QLatin1Char(')'), 12, 8, true);
    bitsAt(300, 70, binB, 2);
    // For the start values, 251 is 11111011 and 37 padded to eight places is 00100101.
    binB = zerosInFront(binB, int(binA.size()));
    bitsAt(300, 125, binA, 6);
    bitsAt(300, 140, binB, 2);
    lineBy(300, 160, -80, 0, 0);
    // Carry and no carry come out as '1' and '0'. For 251 + 37 the sum is 100100000, that is 288,
    // which needs nine bits.
    const ColumnSum sum = addColumns(binA, binB, QLatin1Char('1'), QLatin1Char('0'));
    lineBy(300, 88, -80, 0, 8);
    lineBy(300, 105, -80, 0, 8);
    // The sum is shown twice: between the two lines at the top and under the worked addition.
    bitsAt(300, 91, sum.sum, 9);
    bitsAt(300, 170, sum.sum, 9);
    // Each carry one column left of the column that made it; the noughts in white.
    int x = 291;
    // Walks the carries from last to first, 9 pixels further left each time, so they are drawn
    // right to left from x 282.
    for (qsizetype i = sum.carries.size() - 1; i >= 0; --i) {
        x -= 9;
        const bool one = sum.carries[i] == QLatin1Char('1');
        at(x, 185, QString(sum.carries[i]), one ? 4 : 15, 8, true);
    }
    at(10, 125, QStringLiteral("1st Binary number."), 6, 8, true);
    at(10, 140, QStringLiteral("2nd Binary number."), 2, 8, true);
    at(10, 170, QStringLiteral("Addition Result."), 9, 8, true);
    at(10, 185, QStringLiteral("Carry digits."), 4, 8, true);
}

void DrawBinarySubtraction(BinaryArithmetic& window)
{
    using namespace binarytext;
    drawRuleRows(AdditionRules, 1);
    float a = window.NumberA;
    float b = window.NumberB;
    QString sA = signedText(a);
    QString sB = signedText(b);
    // The swap keeps A at least as large as B, so the difference and the decimal check never go
    // negative.
    if (b > a) {
        std::swap(a, b);
        std::swap(sA, sB);
    }
    const QString difference = signedText(a - b);
    at(450, 135, QStringLiteral("Decimal Check"), 0, 8, true);
    right(500, 150, sA, 0, 8, true);
    right(500, 165, QStringLiteral("-") + sB, 0, 8, true);
    lineBy(500, 180, -40, 0, 0);
    right(500, 185, difference, 0, 8, true);
    at(50, 30, QStringLiteral("Decimal Subtraction  ") + sA + QStringLiteral(" - ") + sB, 0, 8, true);
    // A is taken to eight bits, the width of the subtraction; the prompts keep A and B at most
    // 255, so right(8) drops nothing.
    const QString binA = (QStringLiteral("00000000") + integerBits(double(a))).right(8);
    QString binB = zerosInFront(integerBits(double(b)), int(binA.size()));
    at(40, 50, QStringLiteral("Binary"), 8, 8, true);
    at(120, 50, QStringLiteral(" (") + sA + QLatin1Char(')'), 12, 8, true);
    bitsAt(300, 50, binA, 6);
    at(40, 70, QStringLiteral("Binary"), 8, 8, true);
    at(120, 70, QStringLiteral(" (") + sB + QLatin1Char(')'), 12, 8, true);
    bitsAt(300, 70, binB, 2);
    // B becomes its twos complement: inverted, then 1 added. For 37, 00100101 becomes 11011010 and
    // then 11011011.
    InvertBits(binB);
    addOneToBits(binB);
    // Eight columns: a carry out of the complement itself (B = 0) is no column.
    binB = zerosInFront(binB, int(binA.size())).right(binA.size());
    bitsAt(300, 135, binA, 6);
    bitsAt(300, 150, binB, 2);
    lineBy(300, 172, -80, 0, 0);
    // Here no-carry columns are blank, unlike the addition's noughts. For 251 - 37, 11111011 +
    // 11011011 is 470, or 111010110, and its last eight bits, 11010110, are 214.
    const ColumnSum sum = addColumns(binA, binB, QLatin1Char('1'), QLatin1Char(' '));
    bitsAt(300, 175, sum.sum, 9);
    // The carry string starts 9 pixels left of the sum, one column over, as the addition's carries
    // do.
    bitsAt(291, 190, sum.carries, 4);
    at(10, 115, QStringLiteral("Add "), 0, 8, true);
    at(30, 135, QStringLiteral("Binary.  ") + QStringLiteral(" (") + sA + QLatin1Char(')'), 6, 8, true);
    at(30, 150, QStringLiteral("2's Complement.   ") + QStringLiteral(" (") + sB + QLatin1Char(')'), 2, 8, true);
    at(30, 175, QStringLiteral("Addition Result."), 9, 8, true);
    at(30, 190, QStringLiteral("Carry digits."), 4, 8, true);
    at(30, 225, QStringLiteral("Discard carry bit."), 5, 8, true);
    // Keeping the last eight bits drops the carry out of the top column, leaving A - B.
    bitsAt(300, 225, sum.sum.right(8), 5);
    at(355, 225, QStringLiteral(" = ") + difference, 5, 8, true);
    // A smaller "10", placed at after() and slightly lower, marks the difference as base ten.
    at(after(), 228, QStringLiteral("10"), 5, 7, true);
}
