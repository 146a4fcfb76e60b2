#pragma once
// The frequency distribution: the 100 values as a bar chart with a table,
// their mean, median estimate and mode, and one of the three worked out on
// the calculations panel (the window's CycleStep: 1 mean, 2 median, 3 mode).

class DataAnalysis;

void ShowFrequencyDistribution(DataAnalysis& window);
