/*
 * Turns a key code into the decimal, hexadecimal, binary and character texts of the listing, and
 * turns the binary text into the bit strings that the serial pictures draw, working only on
 * strings of '0' and '1'.
 */
#include "topics/hardware/CharacterCodes.h"

#include "common/BaseTexts.h"
#include "platform/vbrt.h"

#include <algorithm>

QString codeBinaryText(int code)
{
    return NumberToBinary(QString::number(code), 8);
}

QString codeHexText(int code)
{
    return QString::number(code, 16).toUpper();
}

QString codeDecimalText(int code)
{
    return QString::number(code);
}

QString codeCharacterText(int code)
{
    return vb::Chr(code);
}

QString oddParityFrame(const QString& binary)
{
    QString dataBits = binary;
    std::reverse(dataBits.begin(), dataBits.end());
    // The nine bits hold an odd number of ones; so even a null character gives a pulse.
    const bool evenOnes = binary.count(QLatin1Char('1')) % 2 == 0;
    // For "01000001" (two ones) this gives "0" + "10000010" + "1" + "1"; with an odd count of ones
    // the parity bit is "0".
    return QLatin1Char('0') + dataBits + QLatin1Char(evenOnes ? '1' : '0') + QLatin1Char('1');
}

QString invertedFrame(const QString& frame)
{
    QString out = frame;
    for (QChar& bit : out)
        bit = bit == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

QString drawnSerialFrame(const QString& binary)
{
    return QLatin1Char('1') + binary + QLatin1Char('0');
}
