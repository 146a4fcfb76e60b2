/*
 * Walks locations start to start + counter - 1 and adds those inside the list. For example, start
 * 2 and counter 3 reads 2, 3 and 4.
 */
#include "topics/data/ArraySum.h"

ArraySumRun arraySum(int start, int counter, std::span<const float> list)
{
    ArraySumRun run;
    for (int i = start; i < start + counter; ++i) {
        ArraySumLine line { i, std::nullopt };
        // Negative indexes and indexes past the end keep a line but add nothing.
        if (i >= 0 && size_t(i) < list.size()) {
            line.value = list[size_t(i)];
            run.total += *line.value;
        }
        run.lines.push_back(line);
    }
    return run;
}
