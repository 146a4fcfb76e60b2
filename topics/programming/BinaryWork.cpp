/*
 * Works the bit strings the base conversions show. integerBits and fractionBits make the binary
 * digits, and groupBits turns them into octal or hexadecimal digits through DigitTable. The whole
 * part is padded in front and the fraction after.
 */
#include "topics/programming/BinaryWork.h"

#include <cmath>

const std::array<QString, 16> DigitTable
    = { QStringLiteral("00000"), QStringLiteral("10001"), QStringLiteral("20010"), QStringLiteral("30011"),
          QStringLiteral("40100"), QStringLiteral("50101"), QStringLiteral("60110"), QStringLiteral("70111"),
          QStringLiteral("81000"), QStringLiteral("91001"), QStringLiteral("A1010"), QStringLiteral("B1011"),
          QStringLiteral("C1100"), QStringLiteral("D1101"), QStringLiteral("E1110"), QStringLiteral("F1111") };

QString integerBits(double value, int maxBits)
{
    double v = std::floor(value);
    // The negated test also sends NaN here. Any value below 1, such as 0.7, gives "0".
    if (!(v >= 1))
        return QStringLiteral("0");
    QString bits;
    // For example, 25 gives the low bits 1, 0, 0, 1, 1, each put in front of the last, so the
    // result is 11001. When maxBits stops the loop, only the low digits are kept.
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
        // Each pass drops the whole part before doubling. For example, 0.625 gives 1, 0, 1 and
        // then stops, because the doubled fraction is 0.
        f = f - std::floor(f);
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
    // zerosAfter changes the value only for fractions. Whole "1" becomes "001" (octal 1), but
    // fraction "1" becomes "100" (octal 4). An empty or all-blank text gives empty groups and
    // digits.
    while (g.size() % groupSize != 0)
        zerosAfter ? g.append(QLatin1Char('0')) : g.prepend(QLatin1Char('0'));
    // Matching on the right groupSize characters of the table entries means entries 0 to 7 also
    // serve three-bit groups.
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
    // Lowercase letters and every other character count as 0; for example, 'a' gives 0 even when
    // lettersCount is true.
    return 0;
}
