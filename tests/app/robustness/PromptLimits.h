#pragma once
// The windows the whole-program passes go through, and the limits a prompt's
// range checks stand at, read from its row.

#include "frame/TopicTemplate.h"

#include <cstdint>
#include <string>
#include <vector>

// Every registered topic window's name, taken once when the test list is made.
const std::vector<std::string>& builtWindowNames();

// The limits of a prompt as its checks stand now, whether their conditions
// hold or not, and its quiet minimum.
std::vector<double> limitsOf(const PromptSpec& prompt);

struct CheckLimit {
    double limit;
    int16_t mode;
};

// The limits of the checks that apply now (their conditions read as the
// value road reads them), each with its mode.
std::vector<CheckLimit> applyingLimitsOf(const PromptSpec& prompt);
