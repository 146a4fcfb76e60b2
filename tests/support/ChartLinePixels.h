#pragma once
// Drawing a chart's long lines both ways: by the chart library's own line
// series, and by our item that keeps no path or outline of them. The two must
// give the same pixels.

#include "platform/ChartControl.h"
#include "platform/ChartPolylineItem.h"

#include <QChartView>
#include <QGraphicsScene>
#include <QImage>
#include <gtest/gtest.h>
#include <limits>

// Which lines our item draws while it lives: those longer than `points`.
class LongLineDrawing {
public:
    explicit LongLineDrawing(int points) { vb::ChartControl::setLongLinePointsForTest(points); }
    ~LongLineDrawing() { vb::ChartControl::setLongLinePointsForTest(vb::ChartControl::LongLinePoints); }
    LongLineDrawing(const LongLineDrawing&) = delete;
    LongLineDrawing& operator=(const LongLineDrawing&) = delete;

    // Every line by the chart library; every line of more than a point by ours.
    static LongLineDrawing byChart() { return LongLineDrawing(std::numeric_limits<int>::max()); }
    static LongLineDrawing byItem() { return LongLineDrawing(1); }
};

// The lines our item draws in the chart's view now.
inline int polylineItems(vb::ChartControl& chart)
{
    int n = 0;
    for (QGraphicsItem* item : chart.findChild<QChartView*>()->scene()->items())
        n += dynamic_cast<vb::ChartPolylineItem*>(item) != nullptr;
    return n;
}

// Pixel for pixel the same, or how many pixels differ and the first of them.
inline ::testing::AssertionResult samePixels(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "sizes differ";
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage b = actual.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << first.x() << ", "
                                         << first.y() << "): " << std::hex << a.pixel(first) << " against "
                                         << b.pixel(first);
}
