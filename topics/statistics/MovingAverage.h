#pragma once
// Moving average: random weekly data with the sum and average of every run of
// P weeks, a worked example of one moving sum from the one before, and the
// data and averages handed to the chart window.

class DataAnalysis;

void ShowMovingAverage(DataAnalysis& window);
