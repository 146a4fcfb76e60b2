#pragma once
// The number work of the matrix examples, without widgets: matrices of random
// whole numbers 0 to 8, their sum and their product.

#include <vector>

// Rows of entries; every row as long as the first.
using Matrix = std::vector<std::vector<int>>;

// Reseeds the random numbers from the clock, then fills the matrix row by row,
// each entry the floor of 9 × the next random number.
Matrix randomMatrix(int rows, int columns);

// Entry by entry; the two must have the same order.
Matrix matrixSum(const Matrix& a, const Matrix& b);

// Rows of a times columns of b; a's columns must match b's rows.
Matrix matrixProduct(const Matrix& a, const Matrix& b);
