#pragma once
// A count of eighths reduced by its last common divisor (the probability of a
// red ball and the pointer's score): shown only when both parts changed.

#include <cstdint>
#include <optional>

struct ReducedEighths {
    double numerator = 0;
    double denominator = 0;
};

// n / 8 reduced, or nothing when the reduction leaves the numerator or the
// denominator as it was (0, odd counts).
std::optional<ReducedEighths> reducedEighths(int16_t n);
