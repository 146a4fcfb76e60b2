#pragma once
// The four worked sums in a and b shared by the algebra 1 windows: the
// shorthand expression expanded with brackets and multiplication signs, its
// like terms grouped and its value worked for the student's a and b. One
// layout, four rows of differences.

#include <functional>

enum class LikeTermsSum {
    Addition, // 8a + b + 4b
    Subtraction, // 7b - 9b
    AdditionSubtraction, // 8a + 3a - 4a
    SubtractionAddition, // 7a - 2b + 4a
};

// Draws the sum in letters on the current picture, then calls
// toValueVersion (which makes the window's calculations panel the current
// picture) and writes the same steps with a and b there. A statement that
// fails is skipped.
void drawLikeTermsSum(LikeTermsSum sum, float a, float b, const std::function<void()>& toValueVersion);
