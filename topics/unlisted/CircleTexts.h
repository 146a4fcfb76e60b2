#pragma once
// Value texts of the circle drawings. A value that could not be worked out
// (beyond a Single) has no text: the row that would show it is left out.

#include "topics/unlisted/CircleFigureParts.h"

#include "platform/vbrt.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

class ValueTexts;

std::optional<QString> lengthText(std::optional<float> value);
std::optional<QString> areaText(std::optional<float> value);
std::optional<QString> angleText(std::optional<float> value);

// The texts by name; a value without a text stays unset.
ValueTexts circleTexts(std::initializer_list<std::pair<const char*, std::optional<QString>>> texts);

// The value a statement worked out, or nothing when it failed.
template <class F> std::optional<float> singleOf(F&& statement)
{
    std::optional<float> value;
    vb::skip([&] { value = statement(); });
    return value;
}

// The point read back after a line, or nothing when there is no picture.
template <class F> std::optional<CirclePoint> pointOf(F&& read)
{
    std::optional<CirclePoint> point;
    vb::skip([&] { point = read(); });
    return point;
}
