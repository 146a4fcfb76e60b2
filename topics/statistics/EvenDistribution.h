#pragma once
// The continuous even distribution: the window's twenty stored fractions
// turned into values between the lower and the upper value, by the actual
// method or rounded down so that both ends are included (the window's
// RoundedShown), plotted on a grid and worked out on the calculations panel.

class DataAnalysis;

void ShowEvenDistribution(DataAnalysis& window);

// One value of each method from a fraction r: (upper - lower) x r + lower
// held as a Single, and (upper + 1 - lower) x r + lower rounded down.
float evenActualValue(float lower, float upper, float r);
float evenRoundedValue(float lower, float upper, float r);
