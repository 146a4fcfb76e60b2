#pragma once
// Where the student is in the contents: the topic index last opened, and the
// book whose range of indexes the search and the stepping buttons walk. Only
// the contents window and its stepping use it. One instance,
// `ContentsPosition`; reset with the shared state.

#include "common/SharedState.h"

#include <cstdint>

struct ContentsState {
    int16_t CurrentIndex = 0;
    int16_t Book = 0;
    CheckedTable<int16_t, 9> IndexStart;
    CheckedTable<int16_t, 9> IndexEnd;
};

extern ContentsState ContentsPosition;
