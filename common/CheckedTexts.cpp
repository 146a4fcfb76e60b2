/*
 * Wraps the shared number formatters so each value first passes through finite, making infinity or
 * NaN the overflow error. The unspaced texts drop the blank that signedText puts before a number
 * that is not negative, and textOf turns a failing conversion into no text.
 */
#include "common/CheckedTexts.h"

#include "common/NumberTexts.h"
#include "platform/vbrt.h"

#include <cmath>

namespace checked {

float finite(float value)
{
    if (!std::isfinite(value))
        throw vb::VbError(vb::Overflow);
    return value;
}

QString numberText(float value)
{
    QString out;
    FormatNumber(finite(value), out, vb::True);
    return out;
}

QString resultText(float value)
{
    return FormatResult(finite(value));
}

QString plainText(float value)
{
    return vb::CStr(finite(value));
}

QString signedText(float value)
{
    return vb::Str(finite(value));
}

QString signedText(double value)
{
    if (!std::isfinite(value))
        throw vb::VbError(vb::Overflow);
    return vb::Str(value);
}

namespace {
QString withoutLeadingBlank(QString text)
{
    // Only the sign blank goes; a minus stays, so "-7" is unchanged.
    if (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    return text;
}
} // namespace

QString unspacedText(float value)
{
    return withoutLeadingBlank(signedText(value));
}

QString unspacedText(double value)
{
    return withoutLeadingBlank(signedText(value));
}

std::optional<QString> textOf(std::optional<float> value, QString (*convert)(float))
{
    // A missing value gives no text without calling convert; otherwise an overflow inside convert
    // also gives none.
    if (!value)
        return std::nullopt;
    return textOf([&] { return convert(*value); });
}

} // namespace checked
