#pragma once
// The array sum the array picture works, without a window: a run of
// consecutive locations of the sales list added up.

#include <optional>
#include <span>
#include <vector>

struct ArraySumLine {
    int index = 0;
    std::optional<float> value; // none for a location beyond the list
};

struct ArraySumRun {
    std::vector<ArraySumLine> lines; // one per location added, in order
    float total = 0;
};

// Adds `counter` locations from `start` (none when counter is below 1). A
// location the list does not hold has a line without a value and adds nothing;
// it is never read.
ArraySumRun arraySum(int start, int counter, std::span<const float> list);
