#pragma once
// Cumulative frequency: a field of 300 random numbers, a box plot of 1000
// more between 0 and the chosen range, their ten classes weighted towards the
// middle and rescaled to 1000 on the calculations panel, and the cumulative
// frequency polygon of the classes.

#include <array>
#include <cstdint>

class DataAnalysis;

void ShowCumulativeFrequency(DataAnalysis& window);

// The ten classes of the range 0 to N: each 1/10 of N wide, the running top
// grown by Single additions, both bounds rounded half to even.
struct FrequencyClasses {
    std::array<int16_t, 10> bottom {};
    std::array<int16_t, 10> top {};
};
FrequencyClasses frequencyClasses(float n);

// The counts weighted 0.1, 0.2 ... 0.5, 0.5 ... 0.1 and rescaled to a total
// of 1000 (all 0 when the weighted total is 0).
std::array<int16_t, 10> weightedFrequencies(const std::array<int16_t, 10>& counts);
