/*
 * Makes matrices of random whole numbers and combines them entry by entry (sum) or row by column
 * (product).
 */
#include "topics/number/MatrixArithmetic.h"

#include "platform/Runtime.h"
#include "platform/vbrt.h"

Matrix randomMatrix(int rows, int columns)
{
    vb::Randomize();
    Matrix m(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(columns)));
    for (auto& row : m)
        for (int& entry : row)
            entry = int(vb::Int(9 * vb::Rnd()));
    return m;
}

Matrix matrixSum(const Matrix& a, const Matrix& b)
{
    Matrix sum = a;
    for (size_t i = 0; i < sum.size(); ++i)
        for (size_t j = 0; j < sum[i].size(); ++j)
            sum[i][j] += b[i][j];
    return sum;
}

Matrix matrixProduct(const Matrix& a, const Matrix& b)
{
    const size_t columns = b.empty() ? 0 : b[0].size();
    Matrix product(a.size(), std::vector<int>(columns));
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < columns; ++j)
            for (size_t k = 0; k < b.size(); ++k)
                product[i][j] += a[i][k] * b[k][j];
    return product;
}
