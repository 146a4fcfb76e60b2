#pragma once
// The exchange sort the data pictures show, without a window: every pair
// (i, j > i) is compared once and swapped when out of order; equal values
// stay in place.

#include <array>
#include <optional>
#include <span>
#include <vector>

enum class SortOrder { Ascending, Descending };

struct Interchange {
    int i = 0;
    int j = 0;
    float first = 0; // the value at i before the swap
    float second = 0; // the value at j before the swap
};

struct SortRun {
    bool compared = false; // at least one pair was compared
    std::vector<Interchange> interchanges; // every one, in order
    // The list as it stood before interchanges 3, 6 and 10 (none where the sort
    // needed fewer).
    std::array<std::optional<std::vector<float>>, 3> snapshots;
};

// The interchanges before which a snapshot of the list is taken.
constexpr std::array<int, 3> SnapshotInterchanges = { 3, 6, 10 };

// Sorts the values in place.
SortRun exchangeSort(std::span<float> values, SortOrder order);
