/*
 * Works on bits as text for the base-conversion drawings. Whole numbers become bits by halving and
 * fractions by doubling, both with a cap on the digit count. A number text is split at its point,
 * and bit strings are padded, grouped and looked up in DigitTable. Column addition builds the sum
 * and carry strings together, from the right.
 */
#include "topics/programming/NumberBaseArithmetic.h"

#include "common/BaseTexts.h"
#include "common/NumberTexts.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>

const std::array<QString, 16> DigitTable
    = { QStringLiteral("00000"), QStringLiteral("10001"), QStringLiteral("20010"), QStringLiteral("30011"),
          QStringLiteral("40100"), QStringLiteral("50101"), QStringLiteral("60110"), QStringLiteral("70111"),
          QStringLiteral("81000"), QStringLiteral("91001"), QStringLiteral("A1010"), QStringLiteral("B1011"),
          QStringLiteral("C1100"), QStringLiteral("D1101"), QStringLiteral("E1110"), QStringLiteral("F1111") };

QString integerBits(double value, int maxBits)
{
    double v = std::floor(value);
    // Writing !(v >= 1) also sends NaN to "0". For example, 0.7 gives "0", and 6 gives "110".
    if (!(v >= 1))
        return QStringLiteral("0");
    QString bits;
    for (int i = 0; i < maxBits && v >= 1; ++i) {
        bits.prepend(std::fmod(v, 2.0) >= 1 ? QLatin1Char('1') : QLatin1Char('0'));
        v = std::floor(v / 2);
    }
    return bits;
}

QString fractionBits(float fraction, int maxBits)
{
    QString bits;
    float f = fraction;
    for (int i = 0; i < maxBits; ++i) {
        f = f - std::floor(f);
        // Infinity minus its floor is NaN, so a non-finite start ends with no bits.
        if (!std::isfinite(f) || f + f == 0)
            break;
        bits += f + f >= 1 ? QLatin1Char('1') : QLatin1Char('0');
        f = f + f;
    }
    return bits;
}

SplitNumber splitAtPoint(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return { text, QString(), false };
    return { text.left(point), text.mid(point + 1), true };
}

BitGroups groupBits(const QString& bits, int groupSize, bool zerosAfter)
{
    QString g = bits.trimmed();
    // Example: "11001" with groups of 3 is padded in front to "011001", or after to "110010" for a
    // fraction.
    while (g.size() % groupSize != 0)
        zerosAfter ? g.append(QLatin1Char('0')) : g.prepend(QLatin1Char('0'));
    // Only the first 8 or 16 entries are searched, matching on their last groupSize bits.
    const int entries = 1 << groupSize;
    BitGroups out;
    while (!g.isEmpty()) {
        const QString group = g.right(groupSize);
        g.chop(groupSize);
        out.groups.prepend(QLatin1Char(' ') + group);
        for (int i = 0; i < entries; ++i)
            if (DigitTable[size_t(i)].right(groupSize) == group) {
                out.digits.prepend(DigitTable[size_t(i)].at(0));
                break;
            }
    }
    return out;
}

int digitValue(QChar digit, bool lettersCount)
{
    if (digit >= QLatin1Char('0') && digit <= QLatin1Char('9'))
        return digit.unicode() - '0';
    if (lettersCount && digit >= QLatin1Char('A') && digit <= QLatin1Char('F'))
        return digit.unicode() - 'A' + 10;
    return 0;
}

QString roundedFractionBits(float value)
{
    QString text;
    FormatNumber(value, text, vb::True);
    const SplitNumber parts = splitAtPoint(text);
    if (!parts.hasPoint)
        return {};
    // Example: 5.25 has the whole-part bits "101", so at most 14 fraction places are kept.
    const int places = 17 - int(integerBits(vb::Val(parts.integer)).size());
    return fractionBits(float(vb::Val(QLatin1Char('.') + parts.fraction)), std::max(places, 0));
}

QString zerosInFront(const QString& bits, int width)
{
    if (bits.size() >= width)
        return bits;
    return QString(width - bits.size(), QLatin1Char('0')) + bits;
}

void addOneToBits(QString& bits)
{
    AddOneToBinary(bits);
}

ColumnSum addColumns(const QString& a, const QString& b, QChar carryMark, QChar noCarryMark)
{
    const int width = int(std::max(a.size(), b.size()));
    const QString top = zerosInFront(a, width);
    const QString bottom = zerosInFront(b, width);
    ColumnSum out;
    int carry = 0;
    for (int i = width - 1; i >= 0; --i) {
        // Example: 1 + 1 with a carry in counts 3, which writes 1 and carries 1.
        const int ones = (top[i] == QLatin1Char('1')) + (bottom[i] == QLatin1Char('1')) + carry;
        out.sum.prepend(ones % 2 ? QLatin1Char('1') : QLatin1Char('0'));
        carry = ones / 2;
        out.carries.prepend(carry ? carryMark : noCarryMark);
    }
    // Example: "11" + "1" pads to "01", both columns carry, and the final 1 gives "100".
    if (carry)
        out.sum.prepend(QLatin1Char('1'));
    return out;
}
