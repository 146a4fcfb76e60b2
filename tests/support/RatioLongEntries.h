#pragma once
// The long entries of the ratio drawing, which two windows show (the
// percentages chapter's and the unlisted one): one long part at a time, and
// every prompt of the parts and of the shares at once.

#include "tests/support/RoadTextsClear.h"

#include <vector>

struct RatioLongEntries {
    int subTopic;
    std::vector<TypedEntry> entries;
};

inline const std::vector<RatioLongEntries>& ratioLongEntries()
{
    static const std::vector<RatioLongEntries> cases {
        { 0, { { 0, "999999999999999" } } },
        { 0, { { 1, "999999999999999" } } },
        { 0, { { 2, "999999999999999" } } },
        { 0, { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" } } },
        { 1, { { 1, "999999999999999" } } },
        { 1,
            { { 0, "999999999999999" }, { 1, "999999999999999" }, { 2, "999999999999999" },
                { 3, "999999999999999" } } },
    };
    return cases;
}
