// The chart window opened by the toolbar's chart button over Data Analysis'
// seasonality, on a real X server: the chart and its text strip fill the
// window's client area, with no strip of the window's own background right
// of the chart or below the strip.
#include "common/SharedState.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/ContentsNodes.h"
#include "windows/Plotform.h"

#include <QGuiApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

namespace TEST_FILE {

namespace {

constexpr int SeasonalitySubTopic = 12;
constexpr int ChartButton = 5;

class ChartWindowDesktopTest : public DesktopTest { };

TEST_F(ChartWindowDesktopTest, TheChartAndItsStripFillTheWindow)
{
    startUp();
    openTopic(contentsNode(chapterOf("DataAnalysis"), SeasonalitySubTopic));
    clickToolbarButton(ChartButton);
    if (HasFatalFailure())
        return;
    Plotform& plot = Plotform::instance();
    ASSERT_TRUE(waitFor([&] { return plot.isLoaded() && activeChild() == plot.frame(); }));
    settle();
    QWidget* client = plot.form();
    const QRect room = client->rect();
    const QRect chart = plot.MSChart1()->geometry();
    const QRect strip = plot.Picture1()->geometry();
    // Geometry: the chart reaches the right edge, the strip the right and bottom edges.
    EXPECT_GE(chart.right(), room.right()) << "chart to " << chart.right() << " in " << room.width();
    EXPECT_GE(strip.right(), room.right()) << "strip to " << strip.right() << " in " << room.width();
    EXPECT_GE(strip.bottom(), room.bottom()) << "strip to " << strip.bottom() << " in " << room.height();
    // Between them at most the pixel of the 15 twips that part them.
    EXPECT_LE(strip.top(), chart.bottom() + 2);

    // Pixels: the client area's right column beside the chart shows the chart's
    // own background, and its bottom row the strip's.
    const QImage shot = client->screen()->grabWindow(0).toImage();
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    const auto pixel = [&](int x, int y) { return shot.pixelColor(origin + QPoint(x, y)); };
    const QColor chartBackground = pixel(chart.center().x(), std::max(chart.top(), 0) + 2);
    const QColor stripBackground = pixel(room.right() - 2, strip.center().y());
    for (int y = std::max(chart.top(), 0) + 2; y < chart.bottom() - 2; y += 8)
        EXPECT_EQ(pixel(room.right(), y), chartBackground) << "right edge at y " << y;
    for (int x = 2; x < room.right(); x += 8)
        EXPECT_EQ(pixel(x, room.bottom()), stripBackground) << "bottom edge at x " << x;
}

} // namespace

} // namespace TEST_FILE
