/*
 * Turns optional floats into optional texts through the shared length, area and angle formatters,
 * and collects named texts into a ValueTexts. A missing, infinite or NaN value gets no text at
 * all.
 */
#include "topics/unlisted/CircleTexts.h"

#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"

#include <cmath>

namespace {

std::optional<QString> formattedBy(std::optional<float> value, void (*format)(float, QString&))
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    std::optional<QString> text;
    // The result is only set after format has written its output, so a format step that fails
    // inside vb::skip leaves the result empty.
    vb::skip([&] {
        QString out;
        format(*value, out);
        text = out;
    });
    return text;
}

} // namespace

std::optional<QString> lengthText(std::optional<float> value)
{
    return formattedBy(value, FormatLength);
}

std::optional<QString> areaText(std::optional<float> value)
{
    return formattedBy(value, FormatArea);
}

std::optional<QString> angleText(std::optional<float> value)
{
    return formattedBy(value, FormatAngle);
}

ValueTexts circleTexts(std::initializer_list<std::pair<const char*, std::optional<QString>>> texts)
{
    ValueTexts values;
    for (const auto& [name, text] : texts)
        values.set(name, text);
    return values;
}
