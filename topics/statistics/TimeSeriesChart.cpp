/*
 * Hands a two-series table to the chart window. Rows are built with addChartRow. fillChartWindow
 * loads the window and points drawing at its picture strip, prints the legend there, makes the
 * window current and sets up the chart. If loading fails, nothing is drawn.
 */
#include "topics/statistics/TimeSeriesChart.h"

#include "common/ChartSetup.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/statistics/DataAnalysis.h"
#include "windows/Plotform.h"

#include <cmath>

void addChartRow(TimeSeriesChart& chart, const QString& label, float first, float second)
{
    // Column 0 is left empty, column 1 holds the label, and columns 2 and 3 the two values.
    chart.table.push_back({ QVariant(), label, double(first), double(second) });
}

void fillChartWindow(DataAnalysis& w, std::span<const PlacedText> legend, const TimeSeriesChart& chart)
{
    Plotform& plot = Plotform::instance();
    vb::skip([&] { plot.Load(); });
    if (!plot.isLoaded())
        return;
    // Drawing goes to the chart window's picture at scale 1.0 from here on.
    usePicture(plot.Picture1(), 1.0f, 0);
    vb::skip([&] { plot.setCaption(w.Caption()); });
    vb::skip([&] { plot.Picture1()->Cls(); });
    // The legend at zoom 0; the zoom's whole value comes back afterwards.
    const float zoom = Shared.DisplayZoom;
    Shared.DisplayZoom = 0;
    printPlacedTexts(legend);
    Shared.DisplayZoom = std::trunc(zoom);
    Shared.CurrentForm = &plot;
    // The pen list gives columns 2 and 3 the chart's colours, with the row count and 3 data
    // columns.
    vb::skip(SetupChart, chart.table, std::vector<int16_t> { 0, chart.firstColour, chart.secondColour, 0 },
        int(chart.table.size()), 3, QString::fromUtf8(chart.xTitle), QStringLiteral("Data"));
    // Weeks and quarters are periods, not samples of a range: the axis ends at the last.
    if (vb::ChartControl* shown = plot.MSChart1()) {
        vb::CategoryScale scale = shown->categoryScale();
        scale.RowsSampleARange = false;
        vb::skip([&] { shown->setCategoryScale(scale); });
    }
}
