/*
 * Sorts the span in place by comparing each pair (i, j > i) in order and logging each swap with
 * the two values it exchanged. When the interchange count reaches a snapshot number, the whole
 * list is copied just before that swap is made.
 */
#include "topics/data/ExchangeSort.h"

#include <utility>

SortRun exchangeSort(std::span<float> values, SortOrder order)
{
    SortRun run;
    const int n = int(values.size());
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            run.compared = true;
            float& a = values[size_t(i)];
            float& b = values[size_t(j)];
            // A strict comparison in either order, so equal values never count as out of order and
            // are never swapped.
            const bool swap = order == SortOrder::Descending ? b > a : a > b;
            if (!swap)
                continue;
            run.interchanges.push_back({ i, j, a, b });
            const int count = int(run.interchanges.size());
            for (size_t s = 0; s < SnapshotInterchanges.size(); ++s)
                if (count == SnapshotInterchanges[s])
                    run.snapshots[s] = std::vector<float>(values.begin(), values.end());
            std::swap(a, b);
        }
    }
    return run;
}
