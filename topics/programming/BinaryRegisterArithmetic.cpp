/*
 * Works the numbers the signed and floating-point drawings show. signedDecimalParts splits a
 * Single's text at its point into whole-part bits and fraction bits; when the text is in exponent
 * form it takes the parts from the value instead. floatingPointWork takes a mantissa and an
 * exponent through three steps: scaling the mantissa below 1, filling the nine-bit mantissa and
 * five-bit exponent cells, then normalising. exponentCells writes both the scaled and the
 * normalised exponent.
 */
#include "topics/programming/BinaryRegisterArithmetic.h"

#include "common/BaseTexts.h"
#include "platform/vbrt.h"
#include "topics/programming/NumberBaseArithmetic.h"

#include <cfloat>
#include <cmath>

namespace {

// A Single holds magnitudes below 10^39: the scaling ends well before this.
constexpr int MostDecimalShifts = 64;
constexpr int RegisterMantissaBits = 9;
constexpr int RegisterExponentBits = 5;

// The digits of a whole value as the 32-bit read of its text gives them.
std::optional<QString> wholePartBits(double whole)
{
    // The test is written as a negated less-than so that a NaN whole part also gives no bits.
    if (!(whole < LargestWholePart + 0.5))
        return std::nullopt;
    return integerBits(double(vb::CLng(whole)));
}

} // namespace

SignedDecimalParts signedDecimalParts(float value)
{
    SignedDecimalParts out;
    out.negative = value < 0;
    out.text = vb::Str(value);
    if (out.negative)
        out.text = out.text.mid(1);
    // A text such as "1E+10" has no point to split at. The whole part and the fraction then come
    // from the magnitude itself.
    if (out.text.contains(QLatin1Char('E'))) {
        const double magnitude = std::fabs(double(value));
        const double whole = std::floor(magnitude);
        out.wholeBits = wholePartBits(whole);
        const float fraction = float(magnitude - whole);
        out.hasFraction = fraction > 0;
        if (out.hasFraction)
            out.fractionBits = fractionBits(fraction, SignedFractionPlaces);
        return out;
    }
    const SplitNumber parts = splitAtPoint(out.text);
    out.wholeBits = wholePartBits(vb::Val(parts.integer));
    out.hasFraction = parts.hasPoint;
    if (parts.hasPoint)
        out.fractionBits = fractionBits(float(vb::Val(QLatin1Char('.') + parts.fraction)), SignedFractionPlaces);
    return out;
}

void exponentCells(int exponent, QString& signBit, QString& bits)
{
    signBit = exponent < 0 ? QStringLiteral("1") : QStringLiteral("0");
    bits = NumberToBinary(vb::Str(exponent), RegisterExponentBits);
    if (exponent < 0) {
        InvertBits(bits);
        AddOneToBinaryB(bits);
        // Adding one can carry past the fifth bit. Keeping only the right five digits drops that
        // carry.
        bits = bits.right(RegisterExponentBits);
    }
}

FloatingPointWork floatingPointWork(double mantissa, float exponent)
{
    FloatingPointWork out;
    // A mantissa beyond a Single fails to convert and the working goes on from 0.
    float m = 0;
    if (std::isfinite(mantissa) && std::fabs(mantissa) <= double(FLT_MAX))
        m = float(mantissa);
    int e = 0;
    vb::skip([&] { e = vb::CInt(exponent); });
    out.sign = m < 0 ? QStringLiteral("-") : QString();
    m = std::fabs(m);
    out.mantissaText = vb::Trim(vb::Str(m));
    out.exponentText = vb::Trim(vb::Str(e));
    // For example, a mantissa of 2.5 with exponent 3 gives the plain text 2500.
    out.ordinaryText = vb::CStr(vb::Val(vb::CStr(vb::Val(out.mantissaText) * std::pow(10.0, e))));

    int k = 0;
    // Dividing by ten until the mantissa is below 1 raises the exponent once for each step. For
    // example, 25.6 with exponent 2 becomes 0.256 with exponent 4. A mantissa of exactly 1 becomes
    // 0.1.
    while (m >= 1 && k < MostDecimalShifts) {
        m = m / 10;
        ++k;
    }
    out.scaledExponent = e + k;
    out.scaledMantissaText = vb::CStr(m);
    out.scaledExponentText = vb::Trim(vb::Str(out.scaledExponent));

    RegisterBits& first = out.converted;
    // The sign is taken from the double argument, not from m. So a negative mantissa that failed
    // to convert still gets sign bit 1, and its zero bits are still complemented.
    first.mantissaSign = mantissa < 0 ? QStringLiteral("1") : QStringLiteral("0");
    // The ten padding zeros make sure a short bit string still fills all nine cells.
    first.mantissa = (roundedFractionBits(m) + QStringLiteral("0000000000")).left(RegisterMantissaBits);
    if (mantissa < 0) {
        InvertBits(first.mantissa);
        addOneToBits(first.mantissa);
        first.mantissa = first.mantissa.left(RegisterMantissaBits);
    }
    exponentCells(out.scaledExponent, first.exponentSign, first.exponent);

    QString bits = first.mantissa;
    // Each leading 0 shifted out lowers the exponent by one. For example, 001000000 takes two
    // shifts to become 100000000. An all-zero mantissa stops only when the count reaches 10.
    while (!bits.isEmpty() && bits[0] == QLatin1Char('0') && out.shifts <= RegisterMantissaBits) {
        ++out.shifts;
        bits = bits.mid(1) + QLatin1Char('0');
    }
    out.normalisedExponent = out.scaledExponent - out.shifts;
    out.normalised.mantissaSign = first.mantissaSign;
    out.normalised.mantissa = bits;
    exponentCells(out.normalisedExponent, out.normalised.exponentSign, out.normalised.exponent);
    return out;
}
