#pragma once
// The standard deviation: a fixed normal curve with its one, two and three
// sigma marks and formula, twelve new random values, the seven steps in
// symbols, and the seven steps worked on the values on the calculations panel.

#include <array>

class DataAnalysis;

void ShowStandardDeviation(DataAnalysis& window);

// The curve's 50 heights from its foot to its peak (index 0 is step 1):
// 3500 over the root of 2 pi sigma squared, times e to the minus half squared
// distance from the mean over sigma squared, mean 50, sigma 14 steps.
std::array<float, 50> normalCurveHeights();
// The height at step K (0 to 50) of that curve; 50 is the peak.
float normalCurveHeight(int k);
