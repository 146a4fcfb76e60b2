#pragma once
// Filling the current window's chart: data table, axis titles, series colours
// from the program's colour numbers and the category scale's label step.

#include "platform/ByRef.h"
#include "platform/ChartControl.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// SeriesColours holds a colour number for each series 1 to Columns (index 0
// is not read); a list too short for the columns is the subscript error.
void SetupChart(const vb::ChartGrid& Data, const std::vector<int16_t>& SeriesColours, vb::Integer Rows,
    vb::Integer Columns, const QString& XTitle, const QString& YTitle);

// The series pen colour of a colour number; none for the numbers that leave
// the chart's own colour.
std::optional<QColor> chartSeriesColour(int colourNumber);
// The category label and tick step for a row count.
int chartLabelStep(int rows);

// The picture of the chart set up last, kept for printing (the student's
// clipboard is not used for it); a null image when no chart is set up.
QImage lastChartPicture();
