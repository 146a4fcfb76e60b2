// The matrix examples' number work: random entries 0 to 8, sums and products.
#include "topics/number/MatrixArithmetic.h"

#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

// Each case multiplies a 3 × 2 matrix a by a 2 × 3 matrix b, so product is 3 × 3.
struct ProductCase {
    Matrix a, b, product;
};

class MatrixProductTest : public ::testing::TestWithParam<ProductCase> { };

TEST_P(MatrixProductTest, RowsTimesColumns)
{
    EXPECT_EQ(matrixProduct(GetParam().a, GetParam().b), GetParam().product);
}

// Each product entry is a row of a times a column of b. In the third case, row (1, 2) times column
// (7, 1) is 7 + 2 = 9, and times column (0, 2) is 0 + 4 = 4. In the second case, row (1, 2) times
// any column (8, 8) is 8 + 16 = 24. In the first case every entry is 4 × 4 + 4 × 4 = 32.
INSTANTIATE_TEST_SUITE_P(Table, MatrixProductTest,
    ::testing::Values(ProductCase { { { 4, 4 }, { 4, 4 }, { 4, 4 } }, { { 4, 4, 4 }, { 4, 4, 4 } },
                          { { 32, 32, 32 }, { 32, 32, 32 }, { 32, 32, 32 } } },
        ProductCase { { { 8, 8 }, { 0, 0 }, { 1, 2 } }, { { 8, 8, 8 }, { 8, 8, 8 } },
            { { 128, 128, 128 }, { 0, 0, 0 }, { 24, 24, 24 } } },
        ProductCase { { { 1, 2 }, { 3, 4 }, { 5, 6 } }, { { 7, 8, 0 }, { 1, 0, 2 } },
            { { 9, 8, 4 }, { 25, 24, 8 }, { 41, 40, 12 } } }));

TEST(MatrixSumTest, EntryByEntry)
{
    const Matrix a { { 0, 1, 8 }, { 2, 3, 4 }, { 8, 7, 6 } };
    const Matrix b { { 0, 8, 8 }, { 5, 0, 1 }, { 8, 2, 3 } };
    // The corner entries show that a sum can pass 8: 8 + 8 = 16.
    EXPECT_EQ(matrixSum(a, b), (Matrix { { 0, 9, 16 }, { 7, 3, 5 }, { 16, 9, 9 } }));
}

class RandomMatrixTest : public ProgramTest { };

TEST_F(RandomMatrixTest, EntriesAreTheFloorOfNineTimesTheRandomNumber)
{
    // The source hands these six numbers back in turn. The modulo wraps round after the sixth
    // draw.
    const double numbers[] = { 0.0, 0.11, 0.12, 0.5, 0.99, 0.999999 };
    size_t next = 0;
    vb::setRandomSource([&] { return numbers[next++ % 6]; });
    // The six entries are drawn in row order, each floor(9 × r): 0.0 and 0.11 (0.99) give 0, 0.12
    // (1.08) gives 1, 0.5 (4.5) gives 4, 0.99 (8.91) gives 8, and 0.999999 (8.999991) gives 8.
    EXPECT_EQ(randomMatrix(3, 2), (Matrix { { 0, 0 }, { 1, 4 }, { 8, 8 } }));
}

// A reseed at an unchanged clock reading goes on to new numbers.
TEST_F(RandomMatrixTest, SecondMatrixAtTheSameClockReadingIsNoCopy)
{
    // A fixed clock reading means both matrices start from the same reading.
    vb::setClock([] { return 3600.25; });
    const Matrix first = randomMatrix(3, 3);
    const Matrix second = randomMatrix(3, 3);
    EXPECT_NE(first, second);
    for (const Matrix& m : { first, second })
        for (const auto& row : m)
            for (int entry : row) {
                // Whatever the numbers, every entry must stay in 0 to 8.
                EXPECT_GE(entry, 0);
                EXPECT_LE(entry, 8);
            }
}

} // namespace

} // namespace TEST_FILE
