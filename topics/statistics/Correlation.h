#pragma once
// Correlation analysis: the window's pairs X and Y with their squares,
// products and sums, the correlation coefficient worked, two checks, and a
// scatter plot of the pairs while the student has it shown.

class DataAnalysis;

void ShowCorrelation(DataAnalysis& window);
