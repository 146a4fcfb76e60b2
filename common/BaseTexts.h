#pragma once
// Conversions between numbers and binary, octal and hexadecimal digit strings,
// in-place steps on binary strings, and the texts the value entry writes for
// the binary, octal and hexadecimal input kinds, and a column printer for
// binary digits. No state; nothing here shows an error to the student.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

// Value of a hexadecimal digit string; blanks around it and lower case allowed,
// the empty text gives 0.
int32_t HexToNumber(const QString& Hex);
// Value of a binary digit string; each character is weighted by its decimal
// value (so "12" gives 4), any non-digit counts 0.
int32_t BinaryToNumber(const QString& Bits);
// Binary digits of the rounded absolute value of a decimal text, exactly
// `Width` digits: high bits dropped or zeros put in front.
QString NumberToBinary(const QString& Number, vb::Integer Width);

// Adds binary one in place; a carry out of the first digit lengthens the text.
void AddOneToBinary(QString& Bits);
void AddOneToBinaryB(QString& Bits);
// Ones' complement in place: "1" becomes "0", every other character "1".
void InvertBits(QString& Bits);

// Prints the digits right-aligned: the last one's left edge at X - 8, each
// earlier one 9 units further left, at size 8, bold.
void PrintBinaryDigits(int16_t X, int16_t Y, const QString& Bits, int32_t Colour);

// Value-entry texts.
// Eight digits of a bit pattern typed as decimal digits (101 -> "00000101").
void PadBinary8(int32_t Value, QString& Out);
// The last 14 characters of `Digits`.
void RightDigits14(const QString& Digits, QString& Out);
// " 17o", "-7o", " 1234.5677o": the signed digits text and "o".
void FormatOctal(double Value, QString& Out);
// A digit pattern held as a number, written positionally and never in
// exponent form: 15 significant digits, trailing fraction zeros dropped, a 0
// before the point below 1 (1000000000, 0.00001, 1101.101).
QString PlainDigitsText(double Value);
// The same digits as a signed number text: a blank (or the minus) in front and
// no 0 before the point (" 1234.5677", " .5", "-7").
QString SignedDigitsText(double Value);
// "1Fh".
void FormatHex(const QString& Hex, QString& Out);
// The last Shared.HexDigitCount characters of the digits padded with zeros, in
// capitals, followed by "h" ("0005h" with four digits, "05h" with two).
void FormatHexPadded(const QString& Hex, QString& Out);
