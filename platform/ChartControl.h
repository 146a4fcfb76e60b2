#pragma once
// The chart control: a plain model of the chart's settings (rows, columns, data
// grid, type, axis titles, series pen colours, category scale) that tests read
// without rendering, and a Qt Charts view that shows it. The view is rebuilt
// from the model only when the chart is painted or its picture is taken; a
// chart taken off screen lets its view's series go until it is shown again.

#include "platform/ChartStatistics.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QChartView;

namespace vb {

// A two-dimensional table of cells as the chart takes it: grid[row][column].
using ChartGrid = std::vector<std::vector<QVariant>>;

enum class ChartType { Line, Bar };

// The category (x) axis: automatic labelling, or a label and a tick every n
// categories. Rows that sample a range (x from -100 to 99 of a range to 100)
// close a labelled axis with the range's end one row past the last; rows
// that are periods of their own (weeks, quarters) end the axis at the last.
struct CategoryScale {
    bool Auto = true;
    int DivisionsPerLabel = 1;
    int DivisionsPerTick = 1;
    bool LabelTick = true;
    bool RowsSampleARange = true;
};

// A statistics line over a series, drawn in its own colour and pen style.
struct StatisticLine {
    StatisticKind kind = StatisticKind::None;
    QColor colour;
    Qt::PenStyle penStyle = Qt::SolidLine;
};

// Everything the chart shows. Points are values[row][column], rows and
// columns counted from 0 here (the chart's own numbering starts at 1); an
// empty point is NaN.
struct ChartSettings {
    int RowCount = 0;
    int ColumnCount = 0;
    std::vector<std::vector<double>> values;
    QStringList rowLabels;
    ChartType chartType = ChartType::Line;
    QString axisTitle[2]; // 0 the x axis, 1 the y axis
    std::map<int, QColor> seriesPen; // by series number from 1; absent: the chart's own colour
    std::map<int, int> seriesPenWidth; // pixels, by series number from 1; absent: 1
    CategoryScale categoryScale;
    std::map<int, StatisticLine> statisticLines; // by series number from 1

    double value(int row, int column) const;
    // The label step actually drawn: the fixed step, or one chosen for about
    // ten labels while the scale is automatic.
    int labelStep() const;
    // The statistics lines drawn over a series (from 1); none when it has none.
    std::vector<StatisticSegment> statisticSegments(int series) const;
};

class ChartControl : public QWidget {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr);
    ~ChartControl() override;

    const ChartSettings& settings() const { return settings_; }

    int RowCount() const { return settings_.RowCount; }
    int ColumnCount() const { return settings_.ColumnCount; }
    // Changing a count keeps the points that still fit; new points are empty.
    void setRowCount(int rows);
    void setColumnCount(int columns);

    ChartType chartType() const { return settings_.chartType; }
    void setChartType(ChartType type);

    // Axis 0 is the x (category) axis, 1 the y (value) axis; others are the
    // subscript error. A title is shown as it stands, runs of blanks included.
    QString axisTitle(int axis) const;
    void setAxisTitle(int axis, const QString& text);

    // Series numbered from 1 to ColumnCount; others are the subscript error.
    std::optional<QColor> seriesPenColour(int series) const;
    void setSeriesPenColour(int series, int red, int green, int blue);

    // The width in pixels of a series' line (from 1): 1 unless set, at least 1.
    int seriesPenWidth(int series) const;
    void setSeriesPenWidth(int series, int width);

    // The statistics line of a series (from 1); kind None removes it.
    void setStatisticLine(int series, StatisticKind kind, const QColor& colour, Qt::PenStyle penStyle);

    const CategoryScale& categoryScale() const { return settings_.categoryScale; }
    void setCategoryScale(const CategoryScale& scale);

    // The whole table at once. Rows are the categories. Columns whose cells are
    // all empty carry nothing; the first column of texts gives the row labels;
    // every other column is a series (numbers; a cell that is no number is an
    // empty point). Row and column counts follow the table.
    void setChartData(const ChartGrid& grid);

    // Point by point (rows and columns from 1), as the graph editor fills it.
    void setPoint(int row, int column, double value);
    void setRowLabel(int row, const QString& label);

    // The chart's picture at the control's size (a fixed default while the
    // control has never been sized).
    QImage picture();
    // The points as tab-separated text: a header of series numbers, then one
    // line per row starting with its label.
    QString dataText() const;
    // The student's copy command: picture and data onto the clipboard.
    void EditCopy();
    // Whether the view holds the chart built from the settings now.
    bool holdsView() const { return !dirty_; }

    // A line series of more points than this is drawn from its values by an
    // item of ours, not by the chart's own line item.
    static constexpr int LongLinePoints = 2000;
    // Tests draw the same chart both ways.
    static void setLongLinePointsForTest(int points);

    // A mouse click anywhere on the chart; tests fire it by hand.
    std::function<void()> Click;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The view takes the mouse; its clicks reach Click through here.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();
    void rebuild();
    void releaseView();
    void checkSeries(int series) const;

    ChartSettings settings_;
    QPointer<QChartView> view_;
    bool dirty_ = true;
    bool rebuildQueued_ = false;
    bool offScreen_ = false; // hidden after being shown
};

} // namespace vb
