/*
 * Computes the widget-free arithmetic used by the error-check pages. It covers the weighted digit
 * sum behind a modulus-11 check digit, the choice of a stored number whose check digit is a single
 * digit, padding an entry to the stored number's length, the parity bit and texts for three parity
 * modes, and a packet's squared-byte checksum. None of the functions keeps state; results depend
 * only on their arguments and on the number source passed in.
 */
#include "topics/data/ErrorChecks.h"

#include "common/NumberTexts.h"

#include <iterator>

int32_t weightedDigitSum(const QString& digits)
{
    int32_t sum = 0;
    const int n = int(digits.size());
    // k counts from the right, so the rightmost digit weighs 1. For "352": 2×1 + 5×2 + 3×3 = 21.
    for (int k = 1; k <= n; ++k) {
        const QChar c = digits.at(n - k);
        if (c.isDigit())
            sum += k * c.digitValue();
    }
    return sum;
}

QString storedNumberText(int32_t number)
{
    QString out;
    FormatNumber(float(number), out, 1);
    return out;
}

int32_t acceptableStoredNumber(const std::function<int32_t()>& drawNumber)
{
    // A remainder of 10 could not be shown as one check digit, so only numbers whose weighted sum
    // leaves 0 to 9 are accepted.
    const auto remainder = [](int32_t number) { return weightedDigitSum(storedNumberText(number)) % 11; };
    int32_t number = 0;
    for (int draw = 0; draw < MostStoredNumberDraws; ++draw) {
        number = drawNumber();
        if (remainder(number) != 10)
            return number;
    }
    // Reached only after every draw left remainder 10. The last drawn number is then stepped up by
    // 1 until it qualifies.
    while (remainder(number) == 10)
        ++number;
    return number;
}

QString enteredDigits(float entry, int length)
{
    // Ten zeros are put in front, then the last `length` characters are kept. Entry 123 with
    // length 5 gives "00123", and a longer entry keeps only its rightmost digits.
    return (QStringLiteral("0000000000") + FormatResult(entry).trimmed()).right(length);
}

namespace {

constexpr ParityRow ParityRows[] = {
    { "Even Parity Selected.", "Odd Parity", "For Even Parity, Parity Bit set to ", ", is Even" },
    { "Odd Parity Selected.", "No Parity", "For Odd Parity, Parity Bit set to ", ", is Odd" },
    { "No Parity Selected.", "Even Parity", "", "" },
};

} // namespace

const ParityRow& parityRow(int mode)
{
    // Any mode outside 0 to 2 falls back to row 0, the even-parity row.
    return ParityRows[mode >= 0 && mode < int(std::size(ParityRows)) ? mode : 0];
}

QString parityBit(int mode, int ones)
{
    // With 3 ones, even parity sends "1" (4 ones in total) and odd parity sends "0" (3 in total).
    // With 2 ones the answers swap.
    const bool odd = ones % 2 == 1;
    if (mode == int(ParityMode::Even))
        return odd ? QStringLiteral("1") : QStringLiteral("0");
    if (mode == int(ParityMode::Odd))
        return odd ? QStringLiteral("0") : QStringLiteral("1");
    // The no-parity mode, and any other value, sends no bit.
    return QString();
}

int countOnes(const QString& bits)
{
    return int(bits.count(QLatin1Char('1')));
}

QString withBitInverted(const QString& bits, int bit)
{
    // Bit 0 is the last character, so in "00000101" bit 2 is at index 5. A negative `at` means the
    // text is shorter than bit + 1 characters.
    const int at = bits.size() - 1 - bit;
    if (bit < 0 || bit > 7 || at < 0)
        return bits;
    QString out = bits;
    out[at] = out.at(at) == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    return out;
}

QString oddOrEven(int total)
{
    return total % 2 == 1 ? QStringLiteral("Odd") : QStringLiteral("Even");
}

// Each byte is squared and multiplied by the coefficient, and the results are summed as floats.
// With coefficient 3 and bytes 2 and 4: 3×4 + 3×16 = 60.
float packetChecksum(int coefficient, std::span<const int16_t> bytes)
{
    float sum = 0;
    for (int16_t b : bytes)
        sum += float(coefficient) * float(b) * float(b);
    return sum;
}
