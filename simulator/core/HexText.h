#pragma once
// The machine keeps its registers as hexadecimal text; these read and write
// that text and give the binary digits its boxes show. Nothing here fails.

#include <QString>
#include <cstdint>

// Value of a hexadecimal text: blanks around it ignored, lower case allowed,
// any other character counts 0 at its place, the empty text 0. 64 bits wide,
// so the eight-digit text a borrowing subtraction leaves ("FFFFFFFE") reads as
// the large positive value it is, not as -2.
int64_t hexValue(const QString& text);

// Upper-case digits without leading zeros (255 -> "FF", 0 -> "0"); a negative
// value gives the eight digits of its 32-bit two's complement (-2 -> "FFFFFFFE").
QString hexText(int64_t value);

// The last `count` characters of the text with zeros put in front: "5" -> "05",
// "12345" -> "2345" for four, "" -> "00" for two.
QString lastDigits(const QString& text, int count);

// Binary digits of the magnitude, exactly `width` of them: zeros put in front
// or the high digits dropped (65536 -> sixteen zeros).
QString binaryDigits(int64_t number, int width);

// The hexadecimal digits of a text in capitals, in their order, every other
// character dropped: what the value entry's keys let through ("-1e3" -> "1E3").
QString hexDigitsOnly(const QString& text);
