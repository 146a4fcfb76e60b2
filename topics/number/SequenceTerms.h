#pragma once
// The number work of the arithmetic-sequence example, without widgets: the
// terms from a first term and a common difference, and their sum, in Single
// precision as the example adds them.

#include <vector>

struct ArithmeticSequence {
    std::vector<float> terms; // the first `count` terms; each is the one before plus the difference
    float sum = 0;
};

// No terms (and a sum of 0) for a count below 1.
ArithmeticSequence arithmeticSequence(float first, float difference, int count);
