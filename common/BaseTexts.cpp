/*
 * Converts hexadecimal and binary digit strings to 32-bit values and numbers to fixed-width binary
 * digits, edits binary strings in place, and builds the value entry's binary, octal and
 * hexadecimal texts. Parsing adds up in uint32_t, so an overlong text wraps to its low 32 bits
 * before the bits are read back as int32_t. FormatOctal rests on SignedDigitsText, which rests on
 * PlainDigitsText, and only FormatHexPadded reads Shared.
 */
#include "common/BaseTexts.h"

#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>

namespace {

// Expects capitals, as HexToNumber upper-cases first; any other character counts 0 but still
// shifts the total one digit left.
int hexDigitValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return 0; // not a digit: counts nothing
}

} // namespace

// Texts longer than eight digits keep the low 32 bits, as the register
// patterns they come from would.
int32_t HexToNumber(const QString& Hex)
{
    const QString t = vb::Trim(Hex).toUpper();
    uint32_t total = 0;
    // Unsigned arithmetic wraps: "1FFFFFFFF" keeps FFFFFFFF, which the cast turns into -1.
    for (QChar c : t)
        total = total * 16u + uint32_t(hexDigitValue(c));
    return int32_t(total);
}

int32_t BinaryToNumber(const QString& Bits)
{
    uint32_t total = 0;
    const qsizetype n = Bits.size();
    // Position k from the right weighs 2^k and only the last 32 characters count, so the shift
    // stays below 32.
    for (qsizetype k = 0; k < n && k < 32; ++k) {
        const QChar c = Bits[n - 1 - k];
        const uint32_t d = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? uint32_t(c.unicode() - '0') : 0u;
        total += d << k;
    }
    return int32_t(total);
}

QString NumberToBinary(const QString& Number, vb::Integer Width)
{
    const double read = vb::Val(Number);
    const double magnitude = (read >= -2147483648.0 && read <= 2147483647.0) ? vb::roundHalfEven(std::fabs(read)) : 0;
    uint64_t n = uint64_t(magnitude);
    QString digits;
    do {
        digits.prepend(QLatin1Char(n % 2 ? '1' : '0'));
        n /= 2;
    } while (n > 0);
    // A negative width counts as 0 and gives the empty text; with Width 4, 5 ("101") becomes
    // "0101" and 18 ("10010") becomes "0010".
    const qsizetype width = std::max<qsizetype>(Width.value(), 0);
    if (digits.size() >= width)
        return digits.right(width);
    return QString(width - digits.size(), QLatin1Char('0')) + digits;
}

void AddOneToBinary(QString& Bits)
{
    // Clears the trailing run of 1s and sets the digit before it: "1011" becomes "1100", "11"
    // becomes "100" and the empty text becomes "1".
    qsizetype i = Bits.size() - 1;
    while (i >= 0 && Bits[i] == QLatin1Char('1')) {
        Bits[i] = QLatin1Char('0');
        --i;
    }
    if (i < 0)
        Bits.prepend(QLatin1Char('1'));
    else
        Bits[i] = QLatin1Char('1');
}

void AddOneToBinaryB(QString& Bits)
{
    AddOneToBinary(Bits);
}

void InvertBits(QString& Bits)
{
    for (QChar& c : Bits)
        c = QLatin1Char(c == QLatin1Char('1') ? '0' : '1');
}

void PrintBinaryDigits(int16_t X, int16_t Y, const QString& Bits, int32_t Colour)
{
    // With X 100 the digits of "101" print at x 92, 83 and 74, the last digit first.
    int x = int(X) - 8;
    for (qsizetype i = Bits.size() - 1; i >= 0; --i, x -= 9) {
        PrintText(vb::toInteger(x), Y, QString(Bits[i]), Colour, 8, vb::True, TextStylePlain);
    }
}

void PadBinary8(int32_t Value, QString& Out)
{
    // Nine zeros go in front and the last eight characters stay, so 101 gives "00000101" and a
    // longer number keeps only its last eight digits.
    const int32_t v = std::min<int32_t>(Value, 1111111111);
    Out = vb::Right(QStringLiteral("000000000") + vb::CStr(int(v)), 8);
}

void RightDigits14(const QString& Digits, QString& Out)
{
    Out = vb::Right(Digits, 14);
}

QString PlainDigitsText(double Value)
{
    // Not a pattern at all: the number's own text ("NaN", "Infinity").
    if (!std::isfinite(Value))
        return vb::CStr(Value);
    if (Value == 0)
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(Value))));
    // The decimals keep 15 significant digits: 1101.101 (magnitude 3) gets 11 and 0.00001
    // (magnitude -5) gets 19.
    const int decimals = std::clamp(14 - magnitude, 0, 40);
    QString text = QString::number(Value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString SignedDigitsText(double Value)
{
    QString digits = PlainDigitsText(std::fabs(Value));
    if (!std::isfinite(Value))
        return vb::Str(Value);
    // 0.5 loses its leading 0 here and then gets the sign blank, giving " .5".
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (Value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

void FormatOctal(double Value, QString& Out)
{
    Out = SignedDigitsText(Value) + QLatin1Char('o');
}

void FormatHex(const QString& Hex, QString& Out)
{
    Out = Hex.toUpper() + QLatin1Char('h');
}

// Pads to the full digit count of the register (four digits show 5 as 0005h).
// Without a digit count the digits are shown as typed.
void FormatHexPadded(const QString& Hex, QString& Out)
{
    const qsizetype count = Shared.HexDigitCount;
    QString digits = Hex.toUpper();
    // A count of 0 or less leaves the digits as typed; with 4, "5" becomes "0005" and "12345"
    // becomes "2345".
    if (count > 0)
        digits
            = digits.size() >= count ? digits.right(count) : QString(count - digits.size(), QLatin1Char('0')) + digits;
    Out = digits + QLatin1Char('h');
}
