// A long line series drawn by our own item looks exactly as the chart
// library's line series draws it: in the picture and on screen.
#include "platform/ChartControl.h"
#include "tests/support/ChartLinePixels.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScreen>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace TEST_FILE {

namespace {

constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

// A table of `rows` rows and one series per function of the row.
vb::ChartGrid table(int rows, const std::vector<std::function<double(int)>>& series)
{
    vb::ChartGrid grid;
    for (int r = 0; r < rows; ++r) {
        std::vector<QVariant> row { QString::number(r) };
        for (const auto& f : series) {
            const double v = f(r);
            row.push_back(std::isnan(v) ? QVariant() : QVariant(v));
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

struct AxisRange {
    double xFrom, xTo, yFrom, yTo;
};

struct LineCase {
    const char* name;
    QSize size;
    std::function<void(vb::ChartControl&)> setUp;
    // The axes' ranges changed once the chart is drawn (the line then leaves
    // the plot area); none: as the chart fits them.
    std::optional<AxisRange> axisRange = std::nullopt;
};

const std::vector<LineCase>& lineCases()
{
    static const std::vector<LineCase> cases {
        { "three series with gaps", { 480, 320 },
            [](vb::ChartControl& c) {
                c.setChartData(table(2501,
                    { [](int r) { return (r / 100) % 4 == 3 ? kGap : std::sin(r / 90.0) * 40; },
                        [](int r) { return r % 7 == 0 ? kGap : std::cos(r / 40.0) * 25 + r / 100.0; },
                        [](int r) { return r > 1200 && r < 1300 ? kGap : std::pow(r / 500.0, 3) - 30; } }));
            } },
        { "a flat line", { 517, 333 },
            [](vb::ChartControl& c) { c.setChartData(table(3000, { [](int) { return 7.5; } })); } },
        { "pen widths and colours along the plot's edges", { 641, 401 },
            [](vb::ChartControl& c) {
                // Values from 0 to 10 exactly: the y axis ends where the lines
                // run, so the wide pens are cut by the plot's edges.
                c.setChartData(table(2200,
                    { [](int r) { return r < 1100 ? 0.0 : 10.0; }, [](int r) { return (r % 400) / 40.0; },
                        [](int r) { return r < 300 ? 10.0 : 5 + 5 * std::sin(r / 150.0); } }));
                c.setSeriesPenColour(1, 200, 30, 40);
                c.setSeriesPenColour(3, 20, 120, 220);
                for (int s = 1; s <= 3; ++s)
                    c.setSeriesPenWidth(s, s);
            } },
        { "statistics lines beside the series", { 333, 257 },
            [](vb::ChartControl& c) {
                c.setChartData(table(4001,
                    { [](int r) { return std::sin(r / 300.0) * 100 + r / 40.0; },
                        [](int r) { return std::fmod(r * 7.3, 55.0) - 20; } }));
                c.setSeriesPenWidth(2, 2);
                c.setStatisticLine(1, vb::StatisticKind::Mean, QColor(0, 160, 0), Qt::SolidLine);
                c.setStatisticLine(1, vb::StatisticKind::Trend, QColor(160, 0, 160), Qt::DashLine);
                c.setStatisticLine(2, vb::StatisticKind::StandardDeviation, QColor(90, 90, 0), Qt::DotLine);
            } },
        { "a line leaving the plot area", { 450, 299 },
            [](vb::ChartControl& c) {
                c.setChartData(table(2600, { [](int r) { return std::sin(r / 200.0) * 50; } }));
                c.setSeriesPenWidth(1, 3);
            },
            AxisRange { 400.5, 1900, -12, 31.25 } },
        { "a small chart", { 211, 151 },
            [](vb::ChartControl& c) { c.setChartData(table(5001, { [](int r) { return (r * r) % 97; } })); } },
    };
    return cases;
}

QValueAxis* axis(vb::ChartControl& chart, Qt::Orientation orientation)
{
    const auto axes = chart.findChild<QChartView*>()->chart()->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

void changeAxes(vb::ChartControl& chart, const LineCase& c)
{
    if (!c.axisRange)
        return;
    axis(chart, Qt::Horizontal)->setRange(c.axisRange->xFrom, c.axisRange->xTo);
    axis(chart, Qt::Vertical)->setRange(c.axisRange->yFrom, c.axisRange->yTo);
}

struct Drawn {
    QImage picture, shown, onScreen, resized;
    int items = 0;
};

QImage grabbed(QWidget& widget)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return widget.grab().toImage();
}

// What the window shows: only the parts the view repainted are new.
QImage screenImage(QWidget& widget)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return widget.screen()->grabWindow(widget.winId()).toImage();
}

// The chart's picture; then the chart shown on screen, its axes changed while
// shown, and the window grabbed; then grabbed again once the window is made
// larger (the plot area moves).
Drawn draw(const LineCase& c)
{
    Drawn d;
    vb::ChartControl chart;
    c.setUp(chart);
    chart.resize(c.size);
    (void)chart.picture();
    changeAxes(chart, c);
    d.picture = chart.picture();
    vb::ChartControl shown;
    c.setUp(shown);
    shown.resize(c.size);
    shown.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
    (void)screenImage(shown);
    changeAxes(shown, c);
    d.onScreen = screenImage(shown);
    d.shown = grabbed(shown);
    shown.resize(c.size + QSize(37, 23));
    d.resized = grabbed(shown);
    d.items = polylineItems(shown);
    return d;
}

class ChartLongLine : public ::testing::TestWithParam<int> { };

TEST_P(ChartLongLine, OurItemDrawsTheSamePixelsAsTheChartsSeries)
{
    const LineCase& c = lineCases()[size_t(GetParam())];
    SCOPED_TRACE(c.name);
    Drawn byChart, byItem;
    {
        const auto drawing = LongLineDrawing::byChart();
        byChart = draw(c);
    }
    {
        const auto drawing = LongLineDrawing::byItem();
        byItem = draw(c);
    }
    EXPECT_EQ(byChart.items, 0);
    vb::ChartControl settings;
    c.setUp(settings);
    EXPECT_EQ(byItem.items, settings.ColumnCount());
    EXPECT_EQ(byChart.picture.size(), c.size);
    EXPECT_EQ(byChart.onScreen.size(), c.size);
    EXPECT_EQ(byChart.resized.size(), c.size + QSize(37, 23));
    EXPECT_TRUE(samePixels(byChart.picture, byItem.picture));
    EXPECT_TRUE(samePixels(byChart.onScreen, byItem.onScreen));
    EXPECT_TRUE(samePixels(byChart.shown, byItem.shown));
    EXPECT_TRUE(samePixels(byChart.resized, byItem.resized));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartLongLine, ::testing::Range(0, int(lineCases().size())));

// Off screen the chart keeps its settings only: our items go with the view and
// come back, drawing the same, when the chart is shown or pictured again.
TEST(ChartLongLineView, AHiddenChartLetsItsLongLinesGoAndDrawsThemAgain)
{
    const auto drawing = LongLineDrawing::byItem();
    QWidget window;
    window.resize(420, 320);
    auto* chart = new vb::ChartControl(&window);
    chart->resize(400, 300);
    chart->setChartData(
        table(3000, { [](int r) { return std::sin(r / 300.0); }, [](int r) { return std::cos(r / 200.0); } }));
    window.show();
    const QImage before = chart->picture();
    EXPECT_EQ(polylineItems(*chart), 2);

    window.hide();
    EXPECT_EQ(polylineItems(*chart), 0);
    EXPECT_TRUE(samePixels(before, chart->picture()));
    EXPECT_EQ(polylineItems(*chart), 0) << "a picture taken off screen keeps no line";

    window.show();
    EXPECT_EQ(polylineItems(*chart), 2);
    EXPECT_TRUE(samePixels(before, chart->picture()));
}

} // namespace

} // namespace TEST_FILE
