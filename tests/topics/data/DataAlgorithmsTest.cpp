// The sort, merge, search and estimate of the data pictures, without a window.
#include "topics/data/ExchangeSort.h"
#include "topics/data/MergeAndSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace TEST_FILE {

// values is sorted in place and then compared with sorted. compared is expected false only for
// lists of zero or one value.
struct SortCase {
    std::vector<float> values;
    SortOrder order;
    std::vector<float> sorted;
    int interchanges;
    bool compared;
};

class ExchangeSortTest : public ::testing::TestWithParam<SortCase> { };

TEST_P(ExchangeSortTest, SortsInPlaceAndCountsTheInterchanges)
{
    SortCase c = GetParam();
    // exchangeSort works on c.values itself, which is why the test takes a copy of the parameter
    // rather than a const reference.
    const SortRun run = exchangeSort(c.values, c.order);
    EXPECT_EQ(c.values, c.sorted);
    EXPECT_EQ(int(run.interchanges.size()), c.interchanges);
    EXPECT_EQ(run.compared, c.compared);
}

// Trace of 90 10 50 in ascending order. Pair (0,1) swaps, giving 10 90 50. Pair (0,2) does not
// swap. Pair (1,2) swaps, giving 10 50 90. That makes 2 interchanges. In descending order, 10 50
// 90 needs a swap at every pair (0,1), (0,2) and (1,2), which makes 3. Equal values never swap, in
// either order.
INSTANTIATE_TEST_SUITE_P(Lists, ExchangeSortTest,
    ::testing::Values(SortCase { { 90, 10, 50 }, SortOrder::Ascending, { 10, 50, 90 }, 2, true },
        SortCase { { 10, 50, 90 }, SortOrder::Descending, { 90, 50, 10 }, 3, true },
        SortCase { { 5, 5, 5 }, SortOrder::Ascending, { 5, 5, 5 }, 0, true },
        SortCase { { 5, 5, 5 }, SortOrder::Descending, { 5, 5, 5 }, 0, true },
        SortCase { { 7 }, SortOrder::Ascending, { 7 }, 0, false }, SortCase { {}, SortOrder::Descending, {}, 0, false },
        // values that print alike are still ordered by their full values
        SortCase { { 1.004f, 1.001f }, SortOrder::Ascending, { 1.001f, 1.004f }, 1, true }));

TEST(ExchangeSortSteps, RecordsEachInterchangeWithTheValuesBeforeIt)
{
    std::vector<float> values { 90, 10, 50 };
    const SortRun run = exchangeSort(values, SortOrder::Ascending);
    ASSERT_EQ(run.interchanges.size(), 2u);
    // Each record keeps the two positions and the values as they stood before the swap. The second
    // swap sees 90 at position 1 because the first swap moved it there.
    EXPECT_EQ(run.interchanges[0].i, 0);
    EXPECT_EQ(run.interchanges[0].j, 1);
    EXPECT_EQ(run.interchanges[0].first, 90);
    EXPECT_EQ(run.interchanges[0].second, 10);
    EXPECT_EQ(run.interchanges[1].i, 1);
    EXPECT_EQ(run.interchanges[1].j, 2);
    EXPECT_EQ(run.interchanges[1].first, 90);
    EXPECT_EQ(run.interchanges[1].second, 50);
    // With only two interchanges, no snapshot is taken, since the first one is taken before the
    // third interchange.
    for (const auto& snapshot : run.snapshots)
        EXPECT_FALSE(snapshot);
}

TEST(ExchangeSortSteps, SnapshotsShowTheListBeforeInterchangesThreeSixAndTen)
{
    // A reversed list of five needs all ten interchanges in ascending order.
    std::vector<float> values { 5, 4, 3, 2, 1 };
    const SortRun run = exchangeSort(values, SortOrder::Ascending);
    ASSERT_EQ(run.interchanges.size(), 10u);
    // i = 0: 5<->4, 4<->3, then before the third (3 with 2): 3 5 4 2 1
    EXPECT_EQ(run.snapshots[0], (std::vector<float> { 3, 5, 4, 2, 1 }));
    // after 0's four and 1's first (5<->4): 1 4 5 3 2; sixth is 4<->3
    EXPECT_EQ(run.snapshots[1], (std::vector<float> { 1, 4, 5, 3, 2 }));
    EXPECT_EQ(run.snapshots[2], (std::vector<float> { 1, 2, 3, 5, 4 }));
    // The list is already ascending here, so the descending sort again swaps every pair (10 times)
    // and ends back at 5 4 3 2 1.
    const SortRun reversed = exchangeSort(values, SortOrder::Descending);
    EXPECT_EQ(reversed.interchanges.size(), 10u);
    EXPECT_EQ(values, (std::vector<float> { 5, 4, 3, 2, 1 }));
}

TEST(ExchangeSortSteps, TwentyFiveValuesInReverseNeedThreeHundredInterchanges)
{
    std::vector<float> values;
    for (int k = 25; k >= 1; --k)
        values.push_back(float(k));
    // In a fully reversed list every pair i < j is swapped once: 25 × 24 / 2 = 300.
    EXPECT_EQ(exchangeSort(values, SortOrder::Ascending).interchanges.size(), 300u);
}

struct MergeCase {
    // Each file ends with the end record, 999; a file of {999} alone has no real records.
    std::vector<float> file1; // with its end record
    std::vector<float> file2;
    std::vector<MergeSource> chosen;
    std::vector<float> merged;
};

class MergeTest : public ::testing::TestWithParam<MergeCase> { };

TEST_P(MergeTest, TakesTheGreaterRecordAndFileTwoOnATie)
{
    const MergeCase& c = GetParam();
    // mergeDescending makes one decision per record taken, until both files stand at their end
    // records. Those end records give the single 999 that ends the merged file.
    const MergeRun run = mergeDescending(c.file1, c.file2);
    std::vector<MergeSource> chosen;
    for (const auto& d : run.decisions)
        chosen.push_back(d.chosen);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(run.merged, c.merged);
}

// Short names that keep the expected decision lists readable.
constexpr MergeSource F1 = MergeSource::File1;
constexpr MergeSource F2 = MergeSource::File2;

INSTANTIATE_TEST_SUITE_P(Files, MergeTest,
    ::testing::Values(MergeCase { { 999 }, { 999 }, {}, { 999 } },
        MergeCase { { 54.5f, 999 }, { 54.5f, 999 }, { F2, F1 }, { 54.5f, 54.5f, 999 } },
        MergeCase { { 999 }, { 80, 20, 999 }, { F2, F2 }, { 80, 20, 999 } },
        MergeCase { { 90, 30, 999 }, { 60, 999 }, { F1, F2, F1 }, { 90, 60, 30, 999 } },
        // a real record goes before the end record, whatever its value
        MergeCase { { 10, 999 }, { 999 }, { F1 }, { 10, 999 } }));

TEST(MergeSteps, EachDecisionNamesBothRecordsAndTheLinesEnds)
{
    const std::vector<float> file1 { 90, 30, 999 };
    const std::vector<float> file2 { 60, 999 };
    const MergeRun run = mergeDescending(file1, file2);
    ASSERT_EQ(run.decisions.size(), 3u);
    // After the first decision takes 90 from file 1, the second compares file 1's 30 (a) with file
    // 2's 60 (b).
    const MergeDecision& second = run.decisions[1];
    EXPECT_EQ(second.a, 30);
    EXPECT_EQ(second.b, 60);
    EXPECT_EQ(second.from, 0);
    EXPECT_EQ(second.to, 1);
    const MergeDecision& third = run.decisions[2];
    // 60 was taken by the second decision, so file 2 now stands at its end record.
    EXPECT_EQ(third.b, EndRecord);
    EXPECT_EQ(third.from, 1);
    EXPECT_EQ(third.to, 2);
}

struct SearchCase {
    std::vector<float> list;
    float wanted;
    // probes holds the middle index of each probe, in order.
    std::vector<int> probes;
    bool found;
};

class BinarySearchTest : public ::testing::TestWithParam<SearchCase> { };

TEST_P(BinarySearchTest, HalvesTheAreaUntilFoundOrEmpty)
{
    const SearchCase& c = GetParam();
    const SearchRun run = binarySearch(c.list, c.wanted);
    std::vector<int> probes;
    for (const auto& p : run.probes)
        probes.push_back(p.mid);
    EXPECT_EQ(probes, c.probes);
    EXPECT_EQ(run.found, c.found);
}

INSTANTIATE_TEST_SUITE_P(Lists, BinarySearchTest,
    ::testing::Values(SearchCase { { 15, 25, 35, 45, 55 }, 25, { 2, 0, 1 }, true },
        SearchCase { { 15, 25, 35, 45, 55 }, 30, { 2, 0, 1 }, false },
        SearchCase { { 15, 25, 35, 45, 55 }, 55, { 2, 3, 4 }, true }, SearchCase { { 42 }, 42, { 0 }, true },
        SearchCase { { 42 }, 7, { 0 }, false },
        // a value typed as listed is the same Single
        SearchCase { { 10.5f, 45.67f, 80 }, float(45.67), { 1 }, true }));

TEST(BinarySearchSteps, TwentyFiveEntriesNeedAtMostFiveProbes)
{
    std::vector<float> list;
    for (int k = 0; k < 25; ++k)
        list.push_back(float(10 + k));
    // The wanted values run in steps of 0.5 from below 10 to above 34. They cover hits, gaps
    // between entries and misses at both ends. No search of 25 entries needs more than 5 probes.
    for (float wanted = 9.5f; wanted < 36; wanted += 0.5f)
        EXPECT_LE(binarySearch(list, wanted).probes.size(), 5u) << wanted;
}

struct EstimateCase {
    double size;
    int estimate;
};

class EstimateTest : public ::testing::TestWithParam<EstimateCase> { };

TEST_P(EstimateTest, IsTheWholePartOfTheBinaryLogarithm)
{
    EXPECT_EQ(comparisonEstimate(GetParam().size), GetParam().estimate);
}

// The expected value is floor(log2(size)). For 35000, log2 is 15.09, giving 15. For 1000 it is
// 9.97, giving 9. For 35000000, 2^25 = 33554432 is the largest power of two not above it, giving
// 25. A size of 0 gives 0.
INSTANTIATE_TEST_SUITE_P(Sizes, EstimateTest,
    ::testing::Values(EstimateCase { 35000, 15 }, EstimateCase { 4096, 12 }, EstimateCase { 8192, 13 },
        EstimateCase { 32768, 15 }, EstimateCase { 1000, 9 }, EstimateCase { 1, 0 }, EstimateCase { 0, 0 },
        EstimateCase { 35000000, 25 }));

} // namespace TEST_FILE
