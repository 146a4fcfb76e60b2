#pragma once
// The number texts of computed values in worked examples. Each is the overflow
// error for a value that is no finite number, so the statement printing it
// fails and no "inf" or "nan" ever reaches a picture.

#include "platform/vbrt.h"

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
// The signed conversion: a blank before a number that is not negative, no 0
// before the point (" .5"), 7 significant digits for a Single and 15 for a
// Double, the exponent form beyond them.
QString signedText(float value);
QString signedText(double value);
// The same without the blank before a number that is not negative (".5").
QString unspacedText(float value);
QString unspacedText(double value);

// The text a computation gives, or none where it fails with the old runtime's
// error (a division by zero, a value beyond its type): a row naming a value
// with no text is skipped, as the statement printing it failed.
template <class Compute> std::optional<QString> textOf(Compute compute)
{
    std::optional<QString> text;
    vb::skip([&] { text = compute(); });
    return text;
}

// The same for a value that may be missing, by one of the conversions above.
std::optional<QString> textOf(std::optional<float> value, QString (*convert)(float));

} // namespace checked
