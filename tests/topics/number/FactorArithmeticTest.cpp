// The factor work of the Number Types window, without a window.
#include "topics/number/FactorArithmetic.h"

#include "platform/vbrt.h"

#include <gtest/gtest.h>

namespace TEST_FILE {

namespace {

using Numbers = std::vector<int32_t>;

// factorsOf lists every divisor in ascending order and gives nothing for 0 or a negative number.
// 840 = 2^3 × 3 × 5 × 7 has 4 × 2 × 2 × 2 = 32 divisors.
TEST(FactorArithmetic, FactorsAndSmallestDivisors)
{
    EXPECT_EQ(factors::factorsOf(64), (Numbers { 1, 2, 4, 8, 16, 32, 64 }));
    EXPECT_EQ(factors::factorsOf(97), (Numbers { 1, 97 }));
    EXPECT_EQ(factors::factorsOf(1), (Numbers { 1 }));
    EXPECT_TRUE(factors::factorsOf(0).empty());
    EXPECT_TRUE(factors::factorsOf(-12).empty());
    EXPECT_EQ(factors::factorsOf(840).size(), 32u);

    const struct {
        int32_t n, smallest;
    } divisors[] = { { 91, 7 }, { 97, 97 }, { 1, 1 }, { 0, 0 }, { 1000, 2 }, { 99991, 99991 } };
    // smallestDivisor returns a prime itself, 1 for 1 and 0 for 0; 1000 gives 2, and 91 = 7 × 13
    // gives 7.
    for (const auto& d : divisors)
        EXPECT_EQ(factors::smallestDivisor(d.n), d.smallest) << d.n;
}

// The distinct primes are looked for among the first twelve divisors.
TEST(FactorArithmetic, DistinctPrimesOfTheFirstDivisors)
{
    EXPECT_EQ(factors::distinctPrimes(factors::factorsOf(30), 12), (Numbers { 2, 3, 5 }));
    EXPECT_EQ(factors::distinctPrimes(factors::factorsOf(64), 12), (Numbers { 2 }));
    EXPECT_EQ(factors::distinctPrimes(factors::factorsOf(97), 12), (Numbers { 97 }));
    EXPECT_TRUE(factors::distinctPrimes(factors::factorsOf(1), 12).empty());
    // 840's divisors begin 1, 2, 3, 4, 5, 6, 7, so all four of its primes fall among the first
    // twelve.
    EXPECT_EQ(factors::distinctPrimes(factors::factorsOf(840), 12), (Numbers { 2, 3, 5, 7 }));
    // 3660's prime 61 is its thirteenth divisor.
    EXPECT_EQ(factors::distinctPrimes(factors::factorsOf(3660), 12), (Numbers { 2, 3, 5 }));
}

// drawn says whether a block is made at all. primes lists the distinct primes ascending, and
// product lists every prime factor with its repeats, largest first.
struct BlockCase {
    double number;
    bool drawn;
    Numbers primes;
    Numbers product;
};

// 36 = 2 × 2 × 3 × 3 gives primes {2, 3} and product {3, 3, 2, 2}. 1 and 0 give an empty block yet
// still count as drawn, while 720 and 960 give no block, and 40000 throws VbError instead.
TEST(FactorArithmetic, BlocksOfEnteredNumbers)
{
    const BlockCase cases[] = {
        { 30, true, { 2, 3, 5 }, { 5, 3, 2 } },
        { 36, true, { 2, 3 }, { 3, 3, 2, 2 } },
        { 7, true, { 7 }, { 7 } },
        { 1, true, {}, {} },
        { 0, true, {}, {} },
        { 1000, true, { 2, 5 }, { 5, 5, 5, 2, 2, 2 } },
        { 2.5, true, { 2 }, { 2 } }, // a number kept as typed works on its rounded value
        { 720, false, {}, {} }, // more divisors than the table holds
        { 960, false, {}, {} },
    };
    for (const BlockCase& c : cases) {
        const auto block = factors::enteredNumberBlock(c.number);
        ASSERT_EQ(block.has_value(), c.drawn) << c.number;
        if (!block)
            continue;
        EXPECT_EQ(block->primes, c.primes) << c.number;
        EXPECT_EQ(block->product, c.product) << c.number;
    }
    EXPECT_THROW(factors::enteredNumberBlock(40000), vb::VbError);
}

// The multiple's own block always multiplies out to the multiple.
TEST(FactorArithmetic, BlocksOfCommonMultiples)
{
    const BlockCase cases[] = {
        { 180, true, { 2, 3, 5 }, { 5, 3, 3, 2, 2 } },
        { 3660, true, { 2, 3, 5, 61 }, { 61, 5, 3, 2, 2 } },
        { 99000, true, { 2, 3, 5, 11 }, { 11, 5, 5, 5, 3, 3, 2, 2, 2 } },
        { 720, true, { 2, 3, 5 }, { 5, 3, 3, 2, 2, 2, 2 } },
        { 10403, true, { 101, 103 }, { 103, 101 } },
    };
    for (const BlockCase& c : cases) {
        // multipleBlock takes an int32 and returns a block in every case shown, so 720, which
        // enteredNumberBlock refuses, gets its full product here.
        const factors::PrimeFactorBlock block = factors::multipleBlock(int32_t(c.number));
        EXPECT_EQ(block.primes, c.primes) << c.number;
        EXPECT_EQ(block.product, c.product) << c.number;
    }
}

// factorTable holds each factor at its own index and 0 elsewhere. commonFactors reads two tables
// into the ascending list of the factors both share, which is empty when either number is 0.
TEST(FactorArithmetic, FactorTablesOfTheHighestCommonFactor)
{
    const struct {
        double n1, n2;
        Numbers common;
    } cases[] = {
        { 16, 24, { 1, 2, 4, 8 } },
        { 100, 56, { 1, 2, 4 } },
        { 12, 18, { 1, 2, 3, 6 } },
        { 97, 89, { 1 } },
        { 0, 24, {} },
        { 100, 100, factors::factorsOf(100) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(factors::commonFactors(factors::factorTable(c.n1), factors::factorTable(c.n2)), c.common) << c.n1;
    // Factors above 100 are not stored.
    const factors::FactorTable big = factors::factorTable(1000);
    EXPECT_EQ(big[100], 100);
    EXPECT_EQ(big[99], 0);
    // 1000's factor 100 is kept at index 100, 99 is not a factor so it reads 0, and 50 reads 50.
    EXPECT_EQ(big[50], 50);
}

} // namespace

} // namespace TEST_FILE
