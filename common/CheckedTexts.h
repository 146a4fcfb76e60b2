#pragma once
// The number texts of computed values in worked examples. Each is the overflow
// error for a value that is no finite number, so the statement printing it
// fails and no "inf" or "nan" ever reaches a picture.

#include <QString>
#include <optional>

namespace checked {

// The value itself; the overflow error when it is no finite number.
float finite(float value);

// FormatNumber with rounding on: 75, 2.30, (-30).
QString numberText(float value);
// FormatResult: 7, 2.30, 0.057, (-3.50).
QString resultText(float value);
// The plain conversion: a minus sign before a negative number, nothing before others.
QString plainText(float value);
// The signed conversion: a blank before a number that is not negative.
QString signedText(float value);

// The text of a computed value by one of the conversions above; none where
// there is no value or the conversion refuses it, so that a row naming the
// text is left out.
std::optional<QString> textOf(std::optional<float> value, QString (*convert)(float));

} // namespace checked
