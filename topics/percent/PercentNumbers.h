#pragma once
// Number rules of the percentage and ratio working. Values are Singles formed
// in double precision; a result beyond a Single, a division by zero and an
// amount beyond the currency type are the old runtime's errors, so the
// statement that meets one is skipped and a drawn text never shows an
// infinity or "not a number". No widgets.

#include <QString>

namespace percent {

// The value held as a Single: Overflow beyond its range or for no number.
float single(double value);
// Rounded to currency (four decimals, halves to even) and held as a Single;
// Overflow beyond the currency type.
float currency(float value);

// Texts of a value; each fails with Overflow for a value that is no finite number.
QString strText(float value); // Str: a leading blank for a value that is not negative
QString plainText(float value); // Str without the blank, with a 0 before the point
QString resultText(float value); // FormatResult
QString numberText(float value, bool rounded); // FormatNumber
QString lengthText(float centimetres); // FormatLength

} // namespace percent
