// The largest size at which a working fits, from the size drawn down to the
// least.
#include "common/LargestFittingSize.h"

#include <gtest/gtest.h>

#include <vector>

namespace TEST_FILE {

namespace {

TEST(LargestFittingSizeTest, TheFirstSizeDownThatFitsOrTheLeast)
{
    const struct {
        int widestFitting; // fits(size) holds for this size and below
        int expected;
    } cases[] = {
        { 12, 10 }, // fits as drawn
        { 10, 10 }, { 9, 9 }, { 7, 7 }, { 6, 6 }, { 3, 6 }, // nothing fits: the least
    };
    for (const auto& c : cases)
        EXPECT_EQ(LargestFittingSize(10, 6, [&](int size) { return size <= c.widestFitting; }), c.expected)
            << c.widestFitting;
}

TEST(LargestFittingSizeTest, TriesEachSizeDownOnlyUntilOneFits)
{
    std::vector<int> tried;
    LargestFittingSize(10, 6, [&](int size) {
        tried.push_back(size);
        return size == 8;
    });
    EXPECT_EQ(tried, (std::vector<int> { 10, 9, 8 }));
}

} // namespace

} // namespace TEST_FILE
