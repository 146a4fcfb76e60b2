/*
 * Merges two files sorted in descending order one record at a time, logging every comparison. It
 * also runs a binary search that logs every probe, so a drawing can replay each step. A third
 * function estimates from a file size how many comparisons a search needs.
 */
#include "topics/data/MergeAndSearch.h"

#include <cmath>

namespace {

float recordAt(std::span<const float> file, int position)
{
    // Reading past the span's end gives EndRecord, so a file passed without its closing record
    // still ends there.
    return position < int(file.size()) ? file[size_t(position)] : EndRecord;
}

} // namespace

MergeRun mergeDescending(std::span<const float> file1, std::span<const float> file2)
{
    MergeRun run;
    int p1 = 0;
    int p2 = 0;
    float a = recordAt(file1, 0);
    float b = recordAt(file2, 0);
    while (!(a == EndRecord && b == EndRecord)) {
        // Ties go to file #2: with a = b = 50, a > b fails and file #2's 50 is taken first.
        const bool takeA = b == EndRecord || (a != EndRecord && a > b);
        const int to = int(run.merged.size());
        if (takeA) {
            run.decisions.push_back({ MergeSource::File1, a, b, p1, to });
            run.merged.push_back(a);
            a = recordAt(file1, ++p1);
        } else {
            run.decisions.push_back({ MergeSource::File2, a, b, p2, to });
            run.merged.push_back(b);
            b = recordAt(file2, ++p2);
        }
    }
    run.merged.push_back(EndRecord);
    return run;
}

SearchRun binarySearch(std::span<const float> values, float wanted)
{
    SearchRun run;
    int low = 0;
    int high = int(values.size()) - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const float probed = values[size_t(mid)];
        run.probes.push_back({ mid, probed });
        if (wanted == probed) {
            run.found = true;
            return run;
        }
        if (wanted <= probed)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return run;
}

int comparisonEstimate(double fileSize)
{
    if (!(fileSize > 0))
        return 0;
    // A size of 8 gives floor(3.0) = 3, and a size of 12 gives floor(3.58) = 3.
    return int(std::floor(std::log(fileSize) / std::log(2.0)));
}
