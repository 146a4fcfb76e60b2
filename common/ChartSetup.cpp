/*
 * Fills the current window's chart from a data table and colour numbers, and remembers that chart
 * for printing. SetupChart sets the row and column counts first, because the colour loop and the
 * label step read them back from the chart. Colour numbers map through a fixed table, and colours
 * not in it keep the chart's own pen. The last chart is held in a QPointer, so a chart destroyed
 * since then gives lastChartPicture a null image.
 */
#include "common/ChartSetup.h"

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "platform/vbrt.h"

#include <QPointer>
#include <array>

namespace {
struct SeriesColour {
    int number;
    QColor pen;
};
// Colour numbers with a pen of their own; the others keep the chart's colour.
const std::array<SeriesColour, 10> kSeriesColours { {
    { 0, QColor(0, 0, 0) },
    { 1, QColor(5, 13, 168) },
    { 2, QColor(65, 196, 57) },
    { 3, QColor(75, 129, 95) },
    { 4, QColor(137, 3, 17) },
    { 5, QColor(139, 48, 169) },
    { 6, QColor(132, 134, 51) },
    { 9, QColor(38, 53, 242) },
    { 12, QColor(255, 0, 0) },
    { 15, QColor(255, 255, 255) },
} };

QPointer<vb::ChartControl>& lastChart()
{
    static QPointer<vb::ChartControl> chart;
    return chart;
}
} // namespace

std::optional<QColor> chartSeriesColour(int colourNumber)
{
    for (const SeriesColour& c : kSeriesColours)
        if (c.number == colourNumber)
            return c.pen;
    return std::nullopt;
}

int chartLabelStep(int rows)
{
    // Above 20 rows there are about ten labels (100 rows step 10); 20 rows or fewer label every
    // row.
    if (rows == 360)
        return 90;
    return rows > 20 ? int(vb::roundHalfEven(rows / 10.0)) : 1;
}

void SetupChart(const vb::ChartGrid& Data, const std::vector<int16_t>& SeriesColours, vb::Integer Rows,
    vb::Integer Columns, const QString& XTitle, const QString& YTitle)
{
    vb::ChartControl* chart = Shared.CurrentForm ? Shared.CurrentForm->MSChart1() : nullptr;
    // With no current window, or a window without a chart, the call fails before anything on the
    // chart changes.
    if (!chart)
        throw vb::VbError(vb::InvalidCall, QStringLiteral("The window has no chart."));
    chart->setRowCount(Rows);
    chart->setColumnCount(Columns);
    chart->setAxisTitle(0, XTitle);
    chart->setAxisTitle(1, YTitle);
    // Series are numbered from 1, so SeriesColours[0] is never read and the list needs ColumnCount
    // + 1 entries.
    for (int i = 1; i <= chart->ColumnCount(); ++i) {
        if (i >= int(SeriesColours.size()))
            throw vb::VbError(vb::SubscriptOutOfRange);
        if (auto pen = chartSeriesColour(SeriesColours[size_t(i)]))
            chart->setSeriesPenColour(i, pen->red(), pen->green(), pen->blue());
    }
    const int step = chartLabelStep(chart->RowCount());
    vb::CategoryScale scale;
    scale.Auto = false;
    scale.DivisionsPerLabel = step;
    scale.DivisionsPerTick = step;
    scale.LabelTick = true;
    chart->setCategoryScale(scale);
    chart->setChartData(Data);
    // Kept for printing instead of going onto the student's clipboard.
    lastChart() = chart;
}

QImage lastChartPicture()
{
    vb::ChartControl* chart = lastChart();
    return chart ? chart->picture() : QImage();
}
