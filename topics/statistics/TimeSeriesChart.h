#pragma once
// Handing a time series to the chart window: its strip cleared and its legend
// printed, its caption the topic's, and its chart set up from a table whose
// column 1 holds the category labels and columns 2 and 3 the two series.
// The chart window is loaded, not shown.

#include "common/PlacedTexts.h"
#include "platform/ChartControl.h"

#include <span>

class DataAnalysis;

struct TimeSeriesChart {
    vb::ChartGrid table; // one row per category, columns 0 (empty) to 3
    int16_t firstColour = 0; // the pens of the two series
    int16_t secondColour = 0;
    const char* xTitle = "";
};

// Adds a row: the label, then the two series' values.
void addChartRow(TimeSeriesChart& chart, const QString& label, float first, float second);

void fillChartWindow(DataAnalysis& window, std::span<const PlacedText> legend, const TimeSeriesChart& chart);
