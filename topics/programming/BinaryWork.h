#pragma once
// The arithmetic of the number-base conversions, without a window: bits of
// whole numbers and fractions, splitting a number text at its point, grouping
// bits into octal or hexadecimal digits, digit values. Every loop is bounded.

#include <QString>
#include <array>

// Entry i: the hexadecimal digit of i followed by i in four bits ("A1010").
extern const std::array<QString, 16> DigitTable;

// Binary digits of a whole value by repeated halving, most significant first;
// a value below 1 gives "0". At most `maxBits` digits are worked out.
QString integerBits(double value, int maxBits = 64);

// Binary digits of the fractional part of `fraction` by repeated doubling,
// until the doubled fraction is 0 or `maxBits` digits are written.
QString fractionBits(float fraction, int maxBits = 160);

// A number text split at its first point.
struct SplitNumber {
    QString integer; // everything before the point (all of it without one)
    QString fraction; // everything after the point
    bool hasPoint = false;
};
SplitNumber splitAtPoint(const QString& text);

// Bits grouped in `groupSize` (3 or 4) from the right and looked up in
// DigitTable. Zeros go in front (whole part) or after (fraction) up to a
// multiple of the group size.
struct BitGroups {
    QString groups; // each group with a blank in front: " 011 001"
    QString digits; // "31"
};
BitGroups groupBits(const QString& bits, int groupSize, bool zerosAfter);

// The value of one digit character: 0-9 their value, A-F 10 to 15 when
// `lettersCount`, anything else 0.
int digitValue(QChar digit, bool lettersCount);
