#include "platform/ChartPolylineItem.h"

#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vb {

QRectF plotLineClip(const QRectF& plotArea)
{
    const auto fraction = [](qreal v) { return v - std::trunc(v); };
    const qreal left = fraction(plotArea.x());
    const qreal top = fraction(plotArea.y());
    const qreal right = fraction(plotArea.width() + 0.5);
    const qreal bottom = fraction(plotArea.height() + 0.5);
    return QRectF(QPointF(0, 0), plotArea.size()).adjusted(-left, -top, std::max(left, right), std::max(top, bottom));
}

ChartPolylineItem::ChartPolylineItem(QChart* chart, QLineSeries* series, QValueAxis* xAxis, QValueAxis* yAxis,
    QList<QPointF> values, QGraphicsItem* seriesItem)
    : QGraphicsObject(seriesItem)
    , series_(series)
    , xAxis_(xAxis)
    , yAxis_(yAxis)
    , values_(std::move(values))
{
    // Nothing asks a line for hover or clicks: a press on the view is the
    // chart's own click.
    setAcceptedMouseButtons(Qt::NoButton);
    followPlotArea(chart->plotArea());
    // Repainted when the plot moves or its ranges or pen change, as the
    // series' own item is.
    connect(chart, &QChart::plotAreaChanged, this, &ChartPolylineItem::followPlotArea);
    for (QValueAxis* axis : { xAxis, yAxis })
        connect(axis, &QValueAxis::rangeChanged, this, [this] { update(); });
    connect(series, &QLineSeries::penChanged, this, [this] { update(); });
}

void ChartPolylineItem::followPlotArea(const QRectF& plotArea)
{
    prepareGeometryChange();
    plotSize_ = plotArea.size();
    clip_ = plotLineClip(plotArea);
    update();
}

QRectF ChartPolylineItem::boundingRect() const
{
    return clip_;
}

void ChartPolylineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!series_ || !xAxis_ || !yAxis_ || values_.size() < 2)
        return;
    const qreal minX = xAxis_->min(), minY = yAxis_->min();
    const qreal spanX = xAxis_->max() - minX, spanY = yAxis_->max() - minY;
    // A range of no width maps nothing, as the chart's own items have it.
    if (qFuzzyIsNull(spanX) || qFuzzyIsNull(spanY))
        return;
    const qreal toX = plotSize_.width() / spanX, toY = plotSize_.height() / spanY;
    const qreal bottom = plotSize_.height();
    const auto place = [&](const QPointF& v) { return QPointF((v.x() - minX) * toX, bottom - (v.y() - minY) * toY); };

    painter->save();
    painter->setPen(series_->pen());
    painter->setClipRect(clip_);
    QPointF from = place(values_.first());
    for (qsizetype i = 1; i < values_.size(); ++i) {
        const QPointF to = place(values_[i]);
        painter->drawLine(from, to);
        from = to;
    }
    painter->restore();
}

} // namespace vb
