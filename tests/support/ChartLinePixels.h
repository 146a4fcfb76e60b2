#pragma once
// Drawing a chart's long lines both ways: by the chart library's own line
// series, and by our item that keeps no path or outline of them. The two must
// give the same pixels.

#include "platform/ChartControl.h"
#include "platform/ChartPolylineItem.h"
#include "tests/support/SamePixels.h"

#include <QChartView>
#include <QGraphicsScene>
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
