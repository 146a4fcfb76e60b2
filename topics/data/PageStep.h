#pragma once
// The page a paged sub-topic's page button shows next.

#include <cstdint>

// The page after `page`, round to 0 again after the last (a page past it too).
constexpr int16_t pageAfter(int16_t page, int16_t lastPage)
{
    return page >= lastPage ? int16_t(0) : int16_t(page + 1);
}
