#pragma once
// The arithmetic of the binary-arithmetic drawings, without a window: a signed
// decimal split into its sign, whole-part bits and fraction bits, and a
// decimal mantissa and exponent written into the 16-bit floating-point
// register (a sign bit and nine fraction bits, a sign bit and five exponent
// bits), then normalised. Every loop is bounded.

#include <QString>
#include <optional>

// Whole-part bits stop here: the part must read as a 32-bit integer.
constexpr double LargestWholePart = 2147483647.0;
// Fraction bits of a signed decimal: at most twelve places.
constexpr int SignedFractionPlaces = 12;

struct SignedDecimalParts {
    bool negative = false;
    QString text; // the signed text without its minus (a blank in front when not negative)
    // Bits of the whole part; none from 2^31 up, where it cannot be read.
    std::optional<QString> wholeBits;
    bool hasFraction = false; // the text has a point (or, in exponent form, the value a fraction)
    QString fractionBits;
};

// The signed text split at its point. A text in exponent form has no point to
// split at; its parts are then taken from the value itself.
SignedDecimalParts signedDecimalParts(float value);

// The register's cells as strings of "0"/"1".
struct RegisterBits {
    QString mantissaSign; // one digit
    QString mantissa; // nine digits
    QString exponentSign; // one digit
    QString exponent; // five digits (the low five bits of the magnitude)
};

struct FloatingPointWork {
    QString sign; // "-" for a negative mantissa, else empty
    QString mantissaText; // trimmed signed text of the mantissa's magnitude (Single)
    QString exponentText; // trimmed signed text of the exponent
    QString ordinaryText; // plain text of |mantissa| x 10^exponent (Double)
    int scaledExponent = 0; // the exponent after the mantissa is scaled below 1
    QString scaledMantissaText; // plain text of the scaled mantissa
    QString scaledExponentText;
    RegisterBits converted;
    int shifts = 0; // normalising shifts
    int normalisedExponent = 0;
    RegisterBits normalised;
};

FloatingPointWork floatingPointWork(double mantissa, float exponent);

// The exponent cells of a register: sign bit and five bits in two's complement.
void exponentCells(int exponent, QString& signBit, QString& bits);
