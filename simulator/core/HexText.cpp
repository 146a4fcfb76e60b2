/*
 * Converts between the hexadecimal texts the machine keeps and numbers. hexValue reads such a text
 * and hexText writes one. lastDigits fixes a text's width, binaryDigits gives the bits the boxes
 * show, and hexDigitsOnly filters typed keys.
 */
#include "simulator/core/HexText.h"

#include "platform/vbrt.h"

namespace {

// Only digits and capital A to F count here; hexValue upper-cases the text first, so "b" reads as
// 11 there.
uint64_t digitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return uint64_t(c.unicode() - '0');
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return uint64_t(c.unicode() - 'A' + 10);
    return 0;
}

} // namespace

int64_t hexValue(const QString& text)
{
    // Unsigned arithmetic: a text longer than sixteen digits wraps instead of
    // overflowing (the machine never holds one).
    uint64_t total = 0;
    for (QChar c : vb::Trim(text).toUpper())
        total = total * 16u + digitValue(c);
    return int64_t(total);
}

QString hexText(int64_t value)
{
    if (value < 0)
        return QString::number(uint32_t(uint64_t(value)), 16).toUpper();
    return QString::number(value, 16).toUpper();
}

QString lastDigits(const QString& text, int count)
{
    if (text.size() >= count)
        return text.right(count);
    return QString(count - text.size(), QLatin1Char('0')) + text;
}

QString binaryDigits(int64_t number, int width)
{
    // Negating in unsigned arithmetic gives the magnitude even for the lowest int64_t value; -5
    // gives the digits 101 before padding.
    uint64_t magnitude = number < 0 ? 0u - uint64_t(number) : uint64_t(number);
    QString digits;
    // The do-loop runs at least once, so zero yields "0" rather than an empty text.
    do {
        digits.prepend(QLatin1Char(magnitude % 2 ? '1' : '0'));
        magnitude /= 2;
    } while (magnitude > 0);
    return lastDigits(digits, width);
}

QString hexDigitsOnly(const QString& text)
{
    QString digits;
    for (QChar c : text.toUpper())
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            digits += c;
    return digits;
}
