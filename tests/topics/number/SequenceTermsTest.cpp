// The arithmetic sequence's terms and sum, without a window.
#include "topics/number/SequenceTerms.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

// Each row gives the first term, the common difference and the count, then the expected terms and
// their total; a count of zero or below expects no terms and a sum of 0.
struct SequenceCase {
    float first, difference;
    int count;
    std::vector<float> terms;
    float sum;
};

class SequenceTermsTest : public ::testing::TestWithParam<SequenceCase> { };

TEST_P(SequenceTermsTest, TermsAndSum)
{
    const SequenceCase& c = GetParam();
    const ArithmeticSequence s = arithmeticSequence(c.first, c.difference, c.count);
    ASSERT_EQ(s.terms.size(), c.terms.size());
    for (size_t i = 0; i < c.terms.size(); ++i)
        EXPECT_FLOAT_EQ(s.terms[i], c.terms[i]) << "term " << i + 1;
    EXPECT_FLOAT_EQ(s.sum, c.sum);
}

// Worked row: -7 with step 3 for five terms gives -7, -4, -1, 2, 5, which sum to -5. The 0.5 and
// 0.2 row relies on EXPECT_FLOAT_EQ, because 0.7, 0.9 and 2.1 are not exact in binary.
INSTANTIATE_TEST_SUITE_P(Table, SequenceTermsTest,
    ::testing::Values(SequenceCase { -7, 3, 5, { -7, -4, -1, 2, 5 }, -5 }, SequenceCase { -7, 3, 2, { -7, -4 }, -11 },
        SequenceCase { -7, 0, 5, { -7, -7, -7, -7, -7 }, -35 },
        SequenceCase { 100, -99, 8, { 100, 1, -98, -197, -296, -395, -494, -593 }, -1972 },
        SequenceCase { 0.5f, 0.2f, 3, { 0.5f, 0.7f, 0.9f }, 2.1f }, SequenceCase { 4, 1, 0, {}, 0 },
        SequenceCase { 4, 1, -3, {}, 0 }));

} // namespace

} // namespace TEST_FILE
