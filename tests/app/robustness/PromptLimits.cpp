/*
 * Reads the numeric limits a prompt's range checks stand at, and lists the registered topic
 * windows once. limitNow resolves one check's limit: a fixed number, a field that may be unset, or
 * a computed function called through vb::skip. limitsOf takes every check's limit plus the quiet
 * minimum. applyingLimitsOf keeps only the checks whose condition holds now, each with its mode.
 */
#include "tests/app/robustness/PromptLimits.h"

#include "app/RegisterWindows.h"
#include "common/TopicWindow.h"
#include "platform/vbrt.h"

#include <optional>

namespace {

// Gives no value when the field is unset, when the computed function is empty, or when the variant
// holds none of the three kinds.
std::optional<double> limitNow(const RangeCheckSpec& check)
{
    std::optional<double> limit;
    if (const double* fixed = std::get_if<double>(&check.limit)) {
        limit = *fixed;
    } else if (const FieldRef* field = std::get_if<FieldRef>(&check.limit)) {
        if (field->isSet())
            limit = field->value();
    } else if (const ComputedLimit* computed = std::get_if<ComputedLimit>(&check.limit)) {
        // An empty function yields no limit instead of being called.
        if (*computed)
            vb::skip([&] { limit = (*computed)(); });
    }
    return limit;
}

} // namespace

const std::vector<std::string>& builtWindowNames()
{
    // Built on the first call as a function-local static, so windows are registered once however
    // often the list is read.
    static const std::vector<std::string> names = [] {
        registerWindows();
        std::vector<std::string> out;
        for (const QString& name : registeredTopicWindows())
            out.push_back(name.toStdString());
        return out;
    }();
    return names;
}

std::vector<double> limitsOf(const PromptSpec& prompt)
{
    std::vector<double> limits;
    if (prompt.quietMinimum)
        limits.push_back(*prompt.quietMinimum);
    for (const RangeCheckSpec& check : prompt.checks)
        if (const std::optional<double> limit = limitNow(check))
            limits.push_back(*limit);
    return limits;
}

std::vector<CheckLimit> applyingLimitsOf(const PromptSpec& prompt)
{
    std::vector<CheckLimit> limits;
    for (const RangeCheckSpec& check : prompt.checks) {
        // A check with no condition always applies; one with a condition applies only when it
        // returns true.
        bool holds = !check.when;
        if (check.when)
            vb::skip([&] { holds = check.when(); });
        if (!holds)
            continue;
        if (const std::optional<double> limit = limitNow(check))
            limits.push_back({ *limit, check.mode });
    }
    return limits;
}
