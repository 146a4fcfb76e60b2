// The chart control's settings model, its picture and its copy.
#include "platform/ChartControl.h"
#include "platform/vbrt.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QValueAxis>
#include <cmath>

namespace TEST_FILE {

namespace {

// Rows as the chart topics build them: column 0 empty, column 1 the label
// text, then the series values.
vb::ChartGrid labelledTable(int rows)
{
    vb::ChartGrid grid;
    for (int r = 0; r < rows; ++r)
        grid.push_back({ QVariant(), QString::number(r - rows / 2), double(r), double(r * r) });
    return grid;
}

int countPixels(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

TEST(ChartControl, TableGivesRowsLabelsAndSeries)
{
    vb::ChartControl chart;
    chart.setChartData(labelledTable(5));
    const vb::ChartSettings& s = chart.settings();
    EXPECT_EQ(s.RowCount, 5);
    EXPECT_EQ(s.ColumnCount, 2);
    EXPECT_EQ(s.rowLabels, QStringList({ "-2", "-1", "0", "1", "2" }));
    EXPECT_EQ(s.value(3, 0), 3.0);
    EXPECT_EQ(s.value(3, 1), 9.0);
}

TEST(ChartControl, CellsThatAreNoNumberAreEmptyPoints)
{
    vb::ChartControl chart;
    chart.setChartData({ { QStringLiteral("a"), 1.5, QStringLiteral("x") }, { QStringLiteral("b"), QVariant(), 2 } });
    EXPECT_EQ(chart.ColumnCount(), 2);
    EXPECT_TRUE(std::isnan(chart.settings().value(0, 1)));
    EXPECT_TRUE(std::isnan(chart.settings().value(1, 0)));
    EXPECT_EQ(chart.settings().value(1, 1), 2.0);
}

TEST(ChartControl, CountsKeepPointsThatStillFit)
{
    vb::ChartControl chart;
    chart.setRowCount(3);
    chart.setColumnCount(2);
    chart.setPoint(2, 2, 7.5);
    chart.setRowLabel(2, QStringLiteral("two"));
    chart.setRowCount(4);
    EXPECT_EQ(chart.settings().value(1, 1), 7.5);
    EXPECT_EQ(chart.settings().rowLabels.value(1), QStringLiteral("two"));
    EXPECT_TRUE(std::isnan(chart.settings().value(3, 1)));
}

TEST(ChartControl, OutOfRangeMembersAreTheSubscriptError)
{
    vb::ChartControl chart;
    chart.setColumnCount(2);
    chart.setRowCount(2);
    auto subscript = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::VbError& e) {
            return e.number() == vb::SubscriptOutOfRange;
        }
        return false;
    };
    EXPECT_TRUE(subscript([&] { chart.setSeriesPenColour(3, 1, 2, 3); }));
    EXPECT_TRUE(subscript([&] { chart.setSeriesPenColour(0, 1, 2, 3); }));
    EXPECT_TRUE(subscript([&] { chart.setAxisTitle(2, QStringLiteral("z")); }));
    EXPECT_TRUE(subscript([&] { chart.setPoint(3, 1, 0); }));
}

TEST(ChartControl, PictureDrawsTheSeriesInTheirPens)
{
    vb::ChartControl chart;
    chart.resize(400, 300);
    chart.setChartData(labelledTable(11));
    chart.setSeriesPenColour(1, 255, 0, 0);
    chart.setAxisTitle(0, QStringLiteral("x"));
    const QImage picture = chart.picture();
    EXPECT_EQ(picture.size(), QSize(400, 300));
    EXPECT_GT(countPixels(picture, QColor(255, 0, 0)), 50);
    EXPECT_TRUE(chart.seriesPenColour(1).has_value());
    EXPECT_FALSE(chart.seriesPenColour(2).has_value());
}

TEST(ChartControl, RepeatedLabelsAndBarsStillDraw)
{
    vb::ChartControl chart;
    vb::ChartGrid quarters;
    for (int r = 0; r < 12; ++r)
        quarters.push_back({ QString::number(r % 4 + 1), double(r) });
    chart.setChartData(quarters);
    chart.setSeriesPenColour(1, 0, 0, 255);
    chart.setChartType(vb::ChartType::Bar);
    EXPECT_GT(countPixels(chart.picture(), QColor(0, 0, 255)), 50);
}

TEST(ChartControl, EditCopyPutsPictureAndDataOnTheClipboard)
{
    vb::ChartControl chart;
    chart.resize(300, 200);
    chart.setChartData(labelledTable(2));
    chart.EditCopy();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_TRUE(mime->hasImage());
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(300, 200));
    EXPECT_EQ(mime->text(), QStringLiteral("\t1\t2\n-1\t0\t0\n0\t1\t1"));
}

// The view inside the control takes the mouse; a press on it is the chart's click.
TEST(ChartControl, PressOnTheViewIsTheChartsClick)
{
    vb::ChartControl chart;
    chart.resize(200, 150);
    chart.setChartData(labelledTable(3));
    chart.show();
    int clicks = 0;
    chart.Click = [&] { ++clicks; };
    QWidget* viewport = chart.findChild<QChartView*>()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(clicks, 1);
}

// A table of one row (a range of nothing either side) draws and gives its picture.
TEST(ChartControl, OneRowTableDraws)
{
    vb::ChartControl chart;
    chart.setChartData({ { QVariant(), QStringLiteral("0"), 0.0, 0.0 } });
    EXPECT_EQ(chart.RowCount(), 1);
    EXPECT_EQ(chart.settings().rowLabels, QStringList { QStringLiteral("0") });
    EXPECT_FALSE(chart.picture().isNull());
}

// The series share one value axis that shows every one of them whole, and
// the statistics lines as well.
TEST(ChartControl, TheValueAxisCoversEverySeries)
{
    const struct {
        const char* name;
        std::vector<double> first, second;
        double low, high;
    } cases[] = {
        { "second wider", { -1, 0, 1 }, { -100, 50, 100 }, -100, 100 },
        { "first wider", { -300, 0, 20 }, { 1, 2, 3 }, -300, 20 },
        { "apart", { 1, 2, 3 }, { 500, 600, 700 }, 1, 700 },
    };
    for (const auto& c : cases) {
        vb::ChartControl chart;
        chart.setRowCount(3);
        chart.setColumnCount(2);
        for (int r = 0; r < 3; ++r) {
            chart.setPoint(r + 1, 1, c.first[size_t(r)]);
            chart.setPoint(r + 1, 2, c.second[size_t(r)]);
        }
        (void)chart.picture();
        const QList<QAbstractAxis*> axes = chart.findChild<QChartView*>()->chart()->axes(Qt::Vertical);
        ASSERT_EQ(axes.size(), 1) << c.name;
        const auto* axis = qobject_cast<QValueAxis*>(axes[0]);
        ASSERT_NE(axis, nullptr) << c.name;
        EXPECT_LE(axis->min(), c.low) << c.name;
        EXPECT_GE(axis->max(), c.high) << c.name;
    }
}

} // namespace

} // namespace TEST_FILE
