#pragma once
// A long line series of a cartesian chart, drawn from its values. The chart's
// own line item keeps, besides the mapped points, a path of the whole line and
// a stroked outline of it for hit-testing: for tens of thousands of points
// that is megabytes per series. This item keeps the values only and paints the
// line as the chart's item paints a solid pen: segment by segment, clipped to
// the plot area. It lives over the (empty) series' own item, which places it
// at the plot area's top left and in the series' drawing order.

#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>

class QChart;
class QLineSeries;
class QValueAxis;

namespace vb {

class ChartPolylineItem : public QGraphicsObject {
public:
    // `values` are the series' points in axis units, in drawing order; the
    // pen is the series' own.
    ChartPolylineItem(QChart* chart, QLineSeries* series, QValueAxis* xAxis, QValueAxis* yAxis, QList<QPointF> values,
        QGraphicsItem* seriesItem);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QList<QPointF>& values() const { return values_; }

private:
    void followPlotArea(const QRectF& plotArea);

    QPointer<QLineSeries> series_;
    QPointer<QValueAxis> xAxis_, yAxis_;
    QList<QPointF> values_;
    QSizeF plotSize_;
    QRectF clip_;
};

// The clip of a line drawn over a plot area at `plotArea` (in the chart's
// coordinates), relative to the plot's top left: the plot widened by the
// fractional parts of its position and size, so that a line along an edge is
// still drawn where the plot sits between pixels, and never by more.
QRectF plotLineClip(const QRectF& plotArea);

} // namespace vb
