#pragma once
// What a topic window's rows are written with (frame/TopicTemplate.h describes
// the rows), so that each sub-topic stands as one complete row:
//
//   {
//       .heading = QStringLiteral("Addition."),
//       .prompts = { prompt("Value a", InputKinds::PositiveInteger, ValueA, 1234567, { atMost(9999999) }) },
//       .extras = { equationEditorButton() },
//       .draw = [this] { DrawColumnAddition(*this); },
//       .theory = numberSystemsTheory(0),
//   },
//
// Input kinds are named by the constants of the kinds table (InputKinds::),
// signs by Symbol:: (common/Signs.h).

#include "common/NumberTexts.h"
#include "common/Signs.h"
#include "frame/RangeCheck.h"
#include "frame/TopicWindowOf.h"
#include "windows/InputKinds.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A prompt: its caption and input kind, the field a typed value goes to, the
// value every set-up of the sub-topic gives that field (none: the field keeps
// its value), the checks run on a stored value in order, and how the value
// label shows it.
inline PromptSpec prompt(TopicText caption, TopicText kind, FieldRef field, std::optional<double> defaultValue,
    std::vector<RangeCheckSpec> checks = {}, LabelFormat format = LabelFormat::Rounded)
{
    return { .caption = std::move(caption),
        .kind = std::move(kind),
        .field = field,
        .defaultValue = defaultValue,
        .format = format,
        .checks = std::move(checks) };
}

// The prompt with its value label written by a formatter that takes an output
// text (FormatLength's cm, m or km; FormatAngle's degrees).
inline PromptSpec labelledBy(PromptSpec spec, float& field, void (*format)(float, QString&))
{
    spec.format = LabelFormat::Custom;
    spec.formatter = [&field, format] {
        QString out;
        format(field, out);
        return out;
    };
    return spec;
}

// Entries taken as their magnitude and labelled in their kind's units: a
// length in cm, m or km, an angle in degrees.
inline PromptSpec magnitudeLength(TopicText caption, float& field, std::vector<RangeCheckSpec> checks = {})
{
    PromptSpec spec
        = labelledBy(prompt(caption, InputKinds::Length, field, std::nullopt, std::move(checks)), field, FormatLength);
    spec.conversion = InputConversion::Absolute;
    return spec;
}
inline PromptSpec magnitudeAngle(TopicText caption, float& field, std::vector<RangeCheckSpec> checks = {})
{
    PromptSpec spec = labelledBy(
        prompt(caption, InputKinds::PositiveAngle, field, std::nullopt, std::move(checks)), field, FormatAngle);
    spec.conversion = InputConversion::Absolute;
    return spec;
}

// An extra button with its caption and what a click does before the window
// goes on as after any extra button (none: only that).
inline ExtraButtonSpec extraButton(const char* caption, std::function<void()> action = {})
{
    return { QString::fromLatin1(caption), std::move(action) };
}
// The same with the caption the drawing gives it.
inline ExtraButtonSpec extraButton(std::function<void()> action)
{
    return extraButton("", std::move(action));
}

// The range checks of a prompt, one per mode of CheckInputRange. The limit is a
// constant, or another field of the window, read when the check runs (a field
// is never copied as it stood when the rows were made). `when`: the check runs
// only while it holds.
template <class T>
concept WindowField
    = std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, int16_t> || std::same_as<T, int32_t>;

// The magnitude at most the limit, keeping the sign ("restricted to").
inline RangeCheckSpec atMost(double limit, std::function<bool()> when = {})
{
    return { limit, RangeMaxMagnitude, std::move(when) };
}
template <WindowField T> RangeCheckSpec atMost(T& field, std::function<bool()> when = {})
{
    return { FieldRef(field), RangeMaxMagnitude, std::move(when) };
}

// The magnitude at least the limit, keeping the sign ("must be greater than").
inline RangeCheckSpec atLeast(double limit, std::function<bool()> when = {})
{
    return { limit, RangeMinMagnitude, std::move(when) };
}
template <WindowField T> RangeCheckSpec atLeast(T& field, std::function<bool()> when = {})
{
    return { FieldRef(field), RangeMinMagnitude, std::move(when) };
}

// The same two checks with a limit computed when the check runs.
inline RangeCheckSpec atMost(ComputedLimit limit, std::function<bool()> when = {})
{
    return { std::move(limit), RangeMaxMagnitude, std::move(when) };
}
inline RangeCheckSpec atLeast(ComputedLimit limit, std::function<bool()> when = {})
{
    return { std::move(limit), RangeMinMagnitude, std::move(when) };
}

// A value below the limit becomes the limit ("must be greater than or equal to").
inline RangeCheckSpec atLeastOrEqual(double limit, std::function<bool()> when = {})
{
    return { limit, RangeMinMagnitudeOrEqual, std::move(when) };
}

// A value below minus the limit becomes minus the limit, without a message.
inline RangeCheckSpec aboveQuiet(double limit, std::function<bool()> when = {})
{
    return { limit, RangeAboveQuiet, std::move(when) };
}

// The usual extra button: shows the equation editor, then the window goes on
// as after any extra button.
inline ExtraButtonSpec equationEditorButton()
{
    return { QStringLiteral("Equation Editor"), [] { TopicTemplate::showEquationEditor(); } };
}

// The same button for the algebra editor.
inline ExtraButtonSpec algebraEditorButton()
{
    return { QStringLiteral("Algebra Editor"), [] { TopicTemplate::showAlgebraEditor(); } };
}
