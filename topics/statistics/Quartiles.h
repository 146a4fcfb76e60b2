#pragma once
// The quartiles: 48 random whole numbers between the two limits, as drawn and
// sorted largest first (the value view), then on the next run split into four
// groups of twelve with their ranges (the quartile view); each run shows one
// view and turns the window to the other.

class DataAnalysis;

void ShowQuartiles(DataAnalysis& window);
