#pragma once
// The pie chart: ten new random values as coloured sectors, each labelled with
// its angle, a colour key, and each angle worked from the slice factor on the
// calculations panel.

class DataAnalysis;

void ShowPieChart(DataAnalysis& window);
