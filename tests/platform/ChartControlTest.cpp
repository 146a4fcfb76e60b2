// The chart control's settings model, its picture and its copy.
#include "platform/ChartControl.h"
#include "platform/vbrt.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QClipboard>
#include <QLineSeries>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>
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

// Pixels of a colour, or near it by `tolerance` in each channel (a line one
// pixel wide is drawn smoothed, in shades of its colour).
int countPixels(const QImage& image, const QColor& colour, int tolerance = 0)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance;
        }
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
    EXPECT_GT(countPixels(picture, QColor(255, 0, 0), 100), 50);
    EXPECT_TRUE(chart.seriesPenColour(1).has_value());
    EXPECT_FALSE(chart.seriesPenColour(2).has_value());
}

// Series lines are one pixel wide unless a width is given; the statistics
// lines are one pixel wide too.
TEST(ChartControl, SeriesPensAreOnePixelUnlessSet)
{
    vb::ChartControl chart;
    chart.setChartData(labelledTable(5));
    chart.setSeriesPenColour(1, 255, 0, 0);
    chart.setSeriesPenWidth(2, 3);
    chart.setStatisticLine(1, vb::StatisticKind::Mean, QColor(0, 255, 0), Qt::DotLine);
    EXPECT_EQ(chart.seriesPenWidth(1), 1);
    EXPECT_EQ(chart.seriesPenWidth(2), 3);
    EXPECT_THROW(chart.setSeriesPenWidth(1, 0), vb::VbError);
    EXPECT_THROW(chart.setSeriesPenWidth(3, 1), vb::VbError);
    (void)chart.picture();
    const QList<QAbstractSeries*> series = chart.findChild<QChartView*>()->chart()->series();
    ASSERT_EQ(series.size(), 3);
    const struct {
        int width;
        QColor colour;
    } pens[] = { { 1, QColor(255, 0, 0) }, { 3, QColor() }, { 1, QColor(0, 255, 0) } };
    for (int i = 0; i < 3; ++i) {
        const auto* line = qobject_cast<QLineSeries*>(series[i]);
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->pen().width(), pens[i].width) << i;
        if (pens[i].colour.isValid()) {
            EXPECT_EQ(line->pen().color(), pens[i].colour) << i;
        }
    }
}

// A title keeps its runs of blanks on screen, and a "<" is no markup.
TEST(ChartControl, AxisTitlesShowTheirBlanks)
{
    const QString titles[] = { QStringLiteral("Equation 3.    y = x  and  y = Nx"), QStringLiteral("x < 5 & y > 2") };
    for (const QString& title : titles) {
        vb::ChartControl chart;
        chart.setChartData(labelledTable(3));
        chart.setAxisTitle(0, title);
        chart.setAxisTitle(1, title);
        (void)chart.picture();
        for (Qt::Orientation side : { Qt::Horizontal, Qt::Vertical }) {
            const QList<QAbstractAxis*> axes = chart.findChild<QChartView*>()->chart()->axes(side);
            ASSERT_EQ(axes.size(), 1);
            QTextDocument shown;
            shown.setHtml(axes[0]->titleText());
            EXPECT_EQ(shown.toPlainText(), title);
        }
    }
}

// Labels on the ticks every n rows: samples of a range whose end is not
// sampled (x1 to x2 - 1) close the axis with the range's end, the last label
// a student reads; a last row with a label of its own adds nothing.
TEST(ChartControl, TheAxisEndShowsTheRangesEnd)
{
    const struct {
        int first, rows, step;
        bool blank; // labels written with the blank of a positive number
        const char* lastLabels; // the axis's last two labels
        int axisEnd;
    } cases[] = {
        { -100, 200, 20, true, "80 100", 200 }, // the graph editor's default range
        { 0, 360, 36, true, "324 360", 360 }, // its sine sample
        { -10, 21, 2, false, "8 10", 20 }, // a topic chart's -R to R
        { 0, 5, 1, false, "3 4", 4 }, // every row labelled: nothing past the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        vb::ChartControl chart;
        chart.setRowCount(c.rows);
        chart.setColumnCount(1);
        for (int r = 1; r <= c.rows; ++r) {
            const double x = c.first + r - 1;
            chart.setRowLabel(r, c.blank ? vb::Str(x) : vb::CStr(x));
            chart.setPoint(r, 1, x);
        }
        chart.setCategoryScale(vb::CategoryScale { false, c.step, c.step, true, true });
        (void)chart.picture();
        const QList<QAbstractAxis*> axes = chart.findChild<QChartView*>()->chart()->axes(Qt::Horizontal);
        ASSERT_EQ(axes.size(), 1);
        auto* axis = qobject_cast<QCategoryAxis*>(axes[0]);
        ASSERT_NE(axis, nullptr);
        const QStringList labels = axis->categoriesLabels();
        ASSERT_GE(labels.size(), 2);
        EXPECT_EQ((labels.mid(labels.size() - 2).join(QLatin1Char(' '))).simplified(), c.lastLabels);
        EXPECT_DOUBLE_EQ(axis->max(), c.axisEnd);
    }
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

// Off screen a chart lets its view's series go: its picture, and what it shows
// when shown again, are as before; a change made meanwhile shows.
TEST(ChartControl, AHiddenChartLetsItsSeriesGoAndDrawsTheSameAgain)
{
    QWidget window;
    window.resize(420, 320);
    auto* chart = new vb::ChartControl(&window);
    chart->resize(400, 300);
    chart->setChartData(labelledTable(401));
    chart->setSeriesPenColour(1, 255, 0, 0);
    window.show();
    const auto seriesShown = [&] { return chart->findChild<QChartView*>()->chart()->series().size(); };
    const QImage before = chart->picture();
    EXPECT_TRUE(chart->holdsView());
    EXPECT_EQ(seriesShown(), 2);

    window.hide();
    EXPECT_FALSE(chart->holdsView());
    EXPECT_EQ(seriesShown(), 0);
    EXPECT_EQ(chart->picture(), before);
    EXPECT_FALSE(chart->holdsView()) << "a picture taken off screen keeps no series";

    window.show();
    EXPECT_TRUE(chart->holdsView());
    EXPECT_EQ(seriesShown(), 2);
    EXPECT_EQ(chart->picture(), before);

    window.hide();
    chart->setSeriesPenColour(1, 0, 0, 255);
    window.show();
    const QImage changed = chart->picture();
    EXPECT_GT(countPixels(changed, QColor(0, 0, 255), 100), 50);
    EXPECT_EQ(countPixels(changed, QColor(255, 0, 0), 100), 0);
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
