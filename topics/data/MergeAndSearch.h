#pragma once
// The merge of two sorted files and the binary search the data pictures show,
// without a window.

#include <span>
#include <vector>

// The record that closes each file of the merge.
constexpr float EndRecord = 999;

enum class MergeSource { File1, File2 };

struct MergeDecision {
    MergeSource chosen = MergeSource::File1;
    float a = 0; // the record of file #1 compared (EndRecord at its end)
    float b = 0; // the record of file #2 compared
    int from = 0; // the chosen record's position in its file
    int to = 0; // its position in the merged file
};

struct MergeRun {
    std::vector<MergeDecision> decisions;
    std::vector<float> merged; // the merged records, then EndRecord
};

// Merges two files sorted into descending order, each ending with EndRecord
// (a file without its end record is taken as ending there). The greater record
// goes first; of two equal records, the one of file #2.
MergeRun mergeDescending(std::span<const float> file1, std::span<const float> file2);

struct SearchProbe {
    int mid = 0; // the probed position
    float probed = 0; // the value there
};

struct SearchRun {
    std::vector<SearchProbe> probes;
    bool found = false; // the last probe holds the value
};

// The binary search of an ascending list for the value, compared as Singles.
SearchRun binarySearch(std::span<const float> values, float wanted);

// The whole part of log2 of a file size, the comparisons a binary search of
// the file needs at most; 0 for a size of 0 or less. In double precision, so
// exact powers of two are not floored one too low.
int comparisonEstimate(double fileSize);
