#pragma once
// Seasonality: random quarterly data with a seasonal pattern, the
// least-squares trend line through them, each quarter's deviation from it,
// one worked trend value and the seasonal correction factors; the trend and
// deviations are handed to the chart window.

class DataAnalysis;

void ShowSeasonality(DataAnalysis& window);
