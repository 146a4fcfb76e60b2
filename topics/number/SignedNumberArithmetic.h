#pragma once
// The number work of the signed-number examples of Number Systems, without
// widgets: bar scales, the decimal-places method of multiplication, the
// divisor made whole, and the quotient as a whole part and a remainder. The
// drawings place the results; tests check them as tables.
//
// Values are Single as the examples compute them; a result beyond the Single
// range is the overflow error, and a division by zero the division-by-zero
// error, so that the drawings skip that statement as they skip any other.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace signedwork {

// A Double result stored as a Single; beyond the Single range, or not a
// finite number at all, it is the overflow error.
float toSingle(double value);

// FormatNumber's unrounded form: whole numbers plain, others to up to eight
// decimals; negatives as (-x).
QString eightDecimalsText(float value);

// The scale that makes the sum of the values' magnitudes `length` long: a bar
// of value v is then scale x v long. All values zero: division by zero.
float barScale(float length, std::initializer_list<float> values);

// A value's Str text with its point taken out, and how many decimal places
// followed the point: 63.2 gives " 632" and 1, -1.25 gives "-125" and 2, 0.5
// gives " 5" and 1. `digits` is itself the Str text of the digit string's value.
struct DecimalDigits {
    QString digits;
    int places = 0;
};
// None when the Str text has no point, or is in exponent form (1.5E-05): its
// characters after the point are no decimal places.
std::optional<DecimalDigits> decimalDigits(float value);

// The digits of the two decimal-places texts multiplied as whole numbers.
float digitProduct(const DecimalDigits& a, const DecimalDigits& b);

// Dividend and divisor multiplied by ten to the divisor's decimal places, so
// that the divisor is whole; the dividend may keep decimals.
struct ScaledDivision {
    float dividend = 0;
    float divisor = 0;
    double power = 1; // 10 to the places
};
ScaledDivision scaleToWholeDivisor(float dividend, float divisor, int places);

// The quotient as how many whole times the divisor goes into the dividend and
// what is left, so that divisor x whole + remainder = dividend. A quotient that
// is not negative takes its floor; a negative one is truncated towards zero, so
// the remainder keeps the dividend's sign (-6.5 / 2: -3 and -0.5).
struct WholeAndRemainder {
    float quotient = 0;
    float whole = 0;
    float remainder = 0;
};
WholeAndRemainder wholeAndRemainder(float dividend, float divisor);

// "Put another way, ..." for the quotient of dividend by divisor: the values
// as eight-decimal texts, the whole part as its Str text (bracketed like any
// other negative value when the quotient is negative) and the remainder as a
// result text.
QString quotientSentence(float dividend, float divisor);

} // namespace signedwork
