#pragma once
// The chart control: a plain model of the chart's settings (rows, columns,
// data grid, type, axis titles, series colours, category scale) that tests read
// without rendering, and a Qt Charts view that shows it.
// (Skeleton: the model's shape only; the view comes next.)

#include <QWidget>

namespace vb {

class ChartControl : public QWidget {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr) : QWidget(parent) {}
};

}  // namespace vb
