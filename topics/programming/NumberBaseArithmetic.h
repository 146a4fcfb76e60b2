#pragma once
// The arithmetic of the number-base conversions, without a window: bits of
// whole numbers and fractions, splitting a number text at its point, grouping
// bits into octal or hexadecimal digits, digit values. Every loop is bounded.

#include <QChar>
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

// The binary places of a value's fraction as its rounded label writes it
// (FormatNumber, two decimals, three below 0.1): no places without a point;
// otherwise at most 17 places less the integer part's digit count.
QString roundedFractionBits(float value);

// Bits with zeros put in front up to `width` digits (a longer string stays).
QString zerosInFront(const QString& bits, int width);

// Adds binary one in place, the library's step (a final carry lengthens it).
void addOneToBits(QString& bits);

// Two digit strings added column by column from the right with the binary
// rules; the shorter has zeros put in front first. A final carry puts "1" in
// front of the sum. `carries` holds, at each column, the carry out of it:
// `carryMark` for a carry, `noCarryMark` for none.
struct ColumnSum {
    QString sum;
    QString carries;
};
ColumnSum addColumns(const QString& a, const QString& b, QChar carryMark, QChar noCarryMark);

// The value of one digit character: 0-9 their value, A-F 10 to 15 when
// `lettersCount`, anything else 0.
int digitValue(QChar digit, bool lettersCount);
