#pragma once
// The category labels a chart draws, read from its view as they are painted
// (shortened labels included), not from its settings.

#include "platform/ChartControl.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

// The visible texts under the plot area, left to right, but the axis title.
inline QStringList drawnCategoryLabels(vb::ChartControl& chart)
{
    (void)chart.picture();
    auto* view = chart.findChild<QChartView*>();
    if (!view || !view->chart())
        return {};
    const QRectF plot = view->chart()->plotArea();
    const QString title = chart.axisTitle(0);
    std::vector<std::pair<double, QString>> labels;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible())
            continue;
        const QRectF place = text->sceneBoundingRect();
        const QString shown = text->toPlainText();
        if (place.top() < plot.bottom() || shown.isEmpty() || shown == title)
            continue;
        labels.emplace_back(place.center().x(), shown);
    }
    std::sort(labels.begin(), labels.end());
    QStringList out;
    for (const auto& label : labels)
        out << label.second;
    return out;
}
