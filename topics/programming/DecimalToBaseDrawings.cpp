/*
 * Draws the working of a BinaryNumbers window's DecimalValue converted to binary, octal or
 * hexadecimal. Binary gets its own layout: one row per halving of the whole part, then one row per
 * doubling of the fraction, each ending with the bits read off. Octal and hexadecimal share
 * drawBaseConversion, which a BaseConversion record steers with group size, columns, colours and
 * labels. That function draws the digit table and then the integer and fraction bits, grouped and
 * looked up through NumberBaseArithmetic. All text is placed with binarytext's at, right and
 * after.
 */
#include "topics/programming/DecimalToBaseDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/NumberTexts.h"
#include "common/Signs.h"
#include "topics/programming/BinaryDrawingText.h"
#include "topics/programming/BinaryNumbers.h"
#include "topics/programming/NumberBaseArithmetic.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows of the integer division; the value is at most 1000 (ten rows).
constexpr int MostDivisionRows = 64;
// Fraction rows stop after the first row drawn at this y or lower.
constexpr int LastFractionRowY = 260;
// Fraction doublings worked out, whatever the rows show.
constexpr int MostDoublings = 160;

// What the octal and hexadecimal conversions differ in.
struct BaseConversion {
    // Three for octal and four for hexadecimal. This is both the bit-group width and the number of
    // bits taken from each DigitTable entry.
    int groupSize;
    struct Heading {
        int x;
        const char* text;
        int colour;
    };
    Heading headings[3];
    // The number of DigitTable entries listed: 8 for octal and 16 for hexadecimal. Rows sit at y =
    // 40 + 10i, so the last row is at 110 or 190.
    int tableRows;
    int numberRight; // the decimal number of a table row, right-aligned
    int digitX; // the digit, right-aligned
    int digitColour;
    int groupX; // the bit group
    int groupColour;
    bool groupRightArial; // right-aligned in Arial (hexadecimal) or from groupX
    const char* groupsLabel;
    const char* digitsLabel;
    const char* equivalentLabel;
    int equivalentColour;
    const char* fractionBitsLabel;
    const char* fractionGroupsLabel;
    bool fractionGroupsTrimmed; // the fraction groups without their leading blank
    const char* fractionDigitsLabel;
    int fractionDigitsColour;
    const char* stringLabel;
    int stringColour;
};

// Fields in declaration order: octal groups three bits, lists eight table rows, and draws each
// group from x 480 without Arial or trimming.
const BaseConversion OctalConversion { 3, { { 400, "Dec.", 9 }, { 430, "Octal.", 1 }, { 480, "Binary.", 6 } }, 8, 415,
    445, 1, 480, 6, false, "Integer Oct Groups = ", "Octal (Integer part) = ", "Octal Equivalent = ", 8,
    "Fractional Binary = ", "Fractional Oct Groups = ", false, "Octal (fractional part) = 0.", 2,
    "Octal string = ", 12 };

// Hexadecimal groups four bits, lists all sixteen rows, and draws groups right-aligned in Arial.
// Its fraction labels already end in "0.", so the groups lose their leading blank.
const BaseConversion HexConversion { 4, { { 445, "Dec.", 9 }, { 475, "Hex.", 12 }, { 510, "Binary.", 8 } }, 16, 460,
    490, 12, 540, 8, true, "Integer Hex Groups = ", "Hexadecimal (Integer part) = ", "Hexadecimal Equivalent = ", 2,
    "Fractional Binary = 0.", "Fractional Hex Groups = 0.", true, "Hexadecimal (fractonal part) = 0.", 8,
    "Hexadecimal string = ", 8 };

QString twoDecimals(float v)
{
    return vb::Format(v, QStringLiteral("0.00"));
}

void drawBaseConversion(BinaryNumbers& window, const BaseConversion& base)
{
    using namespace binarytext;
    for (const auto& heading : base.headings)
        at(heading.x, 20, QString::fromLatin1(heading.text), heading.colour, 8, false);
    for (int i = 0; i < base.tableRows; ++i) {
        const int y = 10 * i + 40;
        // An entry such as "50101" gives the digit "5". Octal takes mid(2, 3), which is "101", the
        // low three of the four bits. Hexadecimal takes the last four bits.
        const QString& entry = DigitTable[size_t(i)];
        right(base.numberRight, y, signedText(float(i)), 9, 8, false);
        right(base.digitX, y, entry.left(1), base.digitColour, 8, false);
        if (base.groupRightArial) {
            int16_t bold = vb::False;
            vb::skip([&] { PrintTextArial(base.groupX, y, entry.right(base.groupSize), base.groupColour, 8, bold); });
        } else {
            int16_t bold = vb::False;
            vb::skip([&] { PrintTextStyled(base.groupX, y, entry.mid(2, 3), base.groupColour, 8, bold, 0); });
        }
    }
    QString t;
    vb::skip([&] { FormatNumber(window.DecimalValue, t, vb::False); });
    at(20, 30, QStringLiteral("Decimal Number = ") + t, 9, 10, true);
    // Worked example, 25.5: the whole part "25" gives the bits "11001". In octal these become the
    // groups " 011 001" and the digits "31". In hexadecimal they become " 0001 1001" and "19".
    const SplitNumber parts = splitAtPoint(t);
    const QString bits = integerBits(vb::Val(parts.integer));
    at(20, 60, QStringLiteral("Integer Binary = ") + bits, 6, 8, true);
    const BitGroups whole = groupBits(bits, base.groupSize, false);
    at(20, 80, QString::fromLatin1(base.groupsLabel) + whole.groups, 4, 8, true);
    at(20, 100, QString::fromLatin1(base.digitsLabel) + whole.digits, 1, 8, true);
    const QString equivalent = QString::fromLatin1(base.equivalentLabel);
    // This line is drawn for whole numbers as well. When there is a fraction, it is written again
    // at the same spot with the point and the fraction digits.
    at(50, 230, equivalent + whole.digits, base.equivalentColour, 10, true);
    if (!parts.hasPoint)
        return;
    // The fraction part text counts its point.
    const QString fractionText = QLatin1Char('.') + parts.fraction;
    const QString fraction
        = fractionBits(float(vb::Val(fractionText)), MostDoublings).left(3 * int(fractionText.size()));
    at(20, 120, QString::fromLatin1(base.fractionBitsLabel) + fraction, 5, 8, true);
    const BitGroups part = groupBits(fraction, base.groupSize, true);
    const QString groups = base.fractionGroupsTrimmed ? part.groups.mid(1) : part.groups;
    at(20, 140, QString::fromLatin1(base.fractionGroupsLabel) + groups, 0, 8, true);
    at(20, 160, QString::fromLatin1(base.fractionDigitsLabel) + part.digits.trimmed(), base.fractionDigitsColour, 8,
        true);
    // The string joins the padded whole groups, a point, and the fraction groups as they were
    // shown.
    at(20, 180, QString::fromLatin1(base.stringLabel) + whole.groups + QLatin1Char('.') + groups, base.stringColour, 8,
        true);
    at(50, 230, equivalent + whole.digits + QLatin1Char('.') + part.digits, base.equivalentColour, 10, true);
}

// The right edge of the quotients, at 160 unless the first (widest) quotient
// would run back into the division sign at 105: then a space clear of it.
int quotientColumnRight(const QString& divideByTwo, const QString& widestQuotient)
{
    // Worked example: if the text would end at 150, the column stays at 160. If it would end at
    // 163.2, the column moves to ceil(167.2) = 168.
    constexpr double SpaceWidth = 4;
    const double touching = 105 + PrintedLineWidth(divideByTwo, 8, true) + PrintedLineWidth(widestQuotient, 8, true);
    return touching <= 160 ? 160 : int(std::ceil(touching + SpaceWidth));
}

} // namespace

void DrawDecimalToBinary(BinaryNumbers& window)
{
    using namespace binarytext;
    QString t;
    vb::skip([&] { FormatNumber(window.DecimalValue, t, vb::True); });
    at(340, 5, QStringLiteral("rounded to two decimal places"), 8, 8, false);
    at(250, 20, QStringLiteral("Decimal Number = ") + t, 9, 10, true);
    const SplitNumber parts = splitAtPoint(t);
    double v = vb::Val(parts.integer);
    QString bits;
    int y = 40;
    int rows = 0;
    // The first quotient, floor(v / 2), is the widest one, so it alone decides where the quotient
    // column goes.
    const QString divideByTwo = QString(Symbol::Divide) + QStringLiteral(" 2 = ");
    const int quotientRight = quotientColumnRight(divideByTwo, signedText(float(std::floor(v / 2))));
    // A do-loop is used so that a whole part of 0 still gets one row and the bits "0". Worked
    // example, 6: 6 ÷ 2 = 3 R0, 3 ÷ 2 = 1 R1, 1 ÷ 2 = 0 R1, and prepending each remainder gives
    // "110".
    do {
        y += 12;
        const double r = std::fmod(v, 2.0);
        const double q = std::floor(v / 2);
        right(95, y, trimmedText(float(v)), 2, 8, true);
        at(105, y, divideByTwo, 12, 8, true);
        right(quotientRight, y, signedText(float(q)), 6, 8, true);
        at(195, y, QStringLiteral(" Remainder ") + trimmedText(float(r)), 1, 8, true);
        bits.prepend(trimmedText(float(r)));
        v = q;
    } while (v >= 1 && ++rows < MostDivisionRows);
    int x = after();
    at(x + 10, y - 12, QStringLiteral("Integer part = "), 0, 8, false);
    {
        int16_t bold = vb::False;
        const int bitsX = after(10);
        vb::skip([&] { PrintTextStyled(bitsX, y - 12, bits, 0, 8, bold, 0); });
    }
    at(x + 10, y, QStringLiteral("(Read bottom to top)"), 0, 8, false);
    at(200, 295, QStringLiteral("Binary Equivalent = ") + bits, 1, 10, true);
    // x2 is taken just after the binary equivalent, so the fraction bits at the bottom carry on
    // from it.
    const int x2 = after();
    if (!parts.hasPoint)
        return;
    y += 20;
    // The fraction is worked in float, the same as fractionBits, so the rows drawn match the bits
    // that function would give.
    float f = float(vb::Val(QLatin1Char('.') + parts.fraction));
    QString fraction;
    // Worked example, .75: 0.75 × 2 = 1.50 gives Binary 1, then 0.50 × 2 = 1.00 gives Binary 1,
    // then the fraction left is 0, so the loop stops with "11". Rows also stop once a row is drawn
    // at y 260 or lower.
    for (int i = 0; i < MostDoublings; ++i) {
        y += 12;
        f = f - std::floor(f);
        if (f + f == 0)
            break;
        const bool one = f + f >= 1;
        right(95, y, twoDecimals(f), 2, 8, true);
        at(105, y, QStringLiteral(" ") + Symbol::Times + QStringLiteral(" 2 = "), 12, 8, true);
        at(145, y, twoDecimals(f + f), 6, 8, true);
        at(220, y, one ? QStringLiteral("Binary 1") : QStringLiteral("Binary 0"), 4, 8, true);
        x = after();
        fraction += one ? QLatin1Char('1') : QLatin1Char('0');
        f = f + f;
        if (y >= LastFractionRowY)
            break;
    }
    // y - 12 is the last doubling row, and x is the end of that row's "Binary" text.
    at(x + 10, y - 12, QStringLiteral("Fractional Part = "), 0, 8, false);
    {
        int16_t bold = vb::False;
        const int bitsX = after(10);
        vb::skip([&] { PrintTextStyled(bitsX, y - 12, QStringLiteral("0.") + fraction, 0, 8, bold, 0); });
    }
    at(x + 10, y, QStringLiteral("(Read top to bottom)"), 0, 8, false);
    at(x2 + 5, 295, QStringLiteral(".") + fraction, 4, 10, true);
}

void DrawDecimalToOctal(BinaryNumbers& window)
{
    drawBaseConversion(window, OctalConversion);
}

void DrawDecimalToHexadecimal(BinaryNumbers& window)
{
    drawBaseConversion(window, HexConversion);
}
