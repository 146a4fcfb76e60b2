#include "platform/ChartControl.h"

#include "platform/ChartPolylineItem.h"
#include "platform/vbrt.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLineSeries>
#include <QMimeData>
#include <QSet>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vb {

namespace {
constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();
// The picture size of a chart that was never laid out on a window.
const QSize kDefaultPictureSize(480, 320);

bool isEmptyCell(const QVariant& cell)
{
    return !cell.isValid() || cell.isNull() || (cell.typeId() == QMetaType::QString && cell.toString().isEmpty());
}

bool isTextCell(const QVariant& cell)
{
    return cell.typeId() == QMetaType::QString && !cell.toString().isEmpty();
}

// The chart's axes refuse repeated labels (quarters run 1, 2, 3, 4, 1, ...):
// invisible marks keep them apart. A label is shown without the blanks around
// it (a positive number's text starts with one), which a narrow category
// would otherwise cut to "...".
QString uniqueLabel(QString label, QSet<QString>& used)
{
    label = label.trimmed();
    while (used.contains(label))
        label += QChar(0x200B);
    used.insert(label);
    return label;
}

// The chart writes its titles as rich text, which would close up runs of
// blanks and read a "<" as markup: each blank is kept as a fixed one.
QString shownTitle(const QString& title)
{
    return title.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// The label of the tick that closes the axis, one row past the last: where
// the rows stand for evenly spaced numbers (samples of a range whose end is
// not sampled itself), that end, written as the labels are; else nothing.
std::optional<QString> closingLabel(const QStringList& labels)
{
    const qsizetype n = labels.size();
    if (n < 3)
        return std::nullopt;
    bool ok[3] = {};
    const double first = labels[0].toDouble(&ok[0]);
    const double last = labels[n - 1].toDouble(&ok[1]);
    const double previous = labels[n - 2].toDouble(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    const double step = last - previous;
    // Evenly spaced from the first label to the last, to a part in a million.
    if (!(step > 0) || std::fabs(first + step * double(n - 1) - last) > std::fabs(step) * 1e-6)
        return std::nullopt;
    const double end = last + step;
    return labels[n - 1].startsWith(QLatin1Char(' ')) || labels[0].startsWith(QLatin1Char(' ')) ? Str(end) : CStr(end);
}

// The item the chart made for a series just added: its one new child.
QGraphicsItem* addedChild(const QChart& chart, const QList<QGraphicsItem*>& before)
{
    QGraphicsItem* added = nullptr;
    for (QGraphicsItem* item : chart.childItems()) {
        if (before.contains(item))
            continue;
        if (added)
            return nullptr;
        added = item;
    }
    return added;
}

int longLinePoints = ChartControl::LongLinePoints;

double cellValue(const QVariant& cell)
{
    if (isEmptyCell(cell))
        return kEmpty;
    bool ok = false;
    const double v = cell.toDouble(&ok);
    return ok ? v : kEmpty;
}
} // namespace

double ChartSettings::value(int row, int column) const
{
    if (row < 0 || row >= int(values.size()) || column < 0 || column >= int(values[size_t(row)].size()))
        return kEmpty;
    return values[size_t(row)][size_t(column)];
}

int ChartSettings::labelStep() const
{
    if (!categoryScale.Auto)
        return std::max(1, categoryScale.DivisionsPerLabel);
    return RowCount > 20 ? std::max(1, RowCount / 10) : 1;
}

void ChartControl::setLongLinePointsForTest(int points)
{
    longLinePoints = points;
}

ChartControl::ChartControl(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QChartView(this);
    view_->setRenderHint(QPainter::Antialiasing);
    // The chart fills the control: no frame of the view's own, and the view's
    // ground the chart's white where the chart's rectangle falls short of it.
    view_->setFrameShape(QFrame::NoFrame);
    view_->setBackgroundBrush(Qt::white);
    view_->viewport()->installEventFilter(this);
    layout->addWidget(view_);
}

bool ChartControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        guardEvent(Click);
    return QWidget::eventFilter(watched, event);
}

ChartControl::~ChartControl() = default;

void ChartControl::changed()
{
    dirty_ = true;
    // A chart set up setting by setting is rebuilt once, when the program is
    // next idle, not once per setting.
    if (!isVisible() || rebuildQueued_)
        return;
    rebuildQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            rebuildQueued_ = false;
            if (dirty_ && isVisible())
                rebuild();
        },
        Qt::QueuedConnection);
}

void ChartControl::setRowCount(int rows)
{
    if (rows < 0)
        throw VbError(InvalidCall);
    settings_.RowCount = rows;
    settings_.values.resize(size_t(rows), std::vector<double>(size_t(settings_.ColumnCount), kEmpty));
    while (settings_.rowLabels.size() > rows)
        settings_.rowLabels.removeLast();
    while (settings_.rowLabels.size() < rows)
        settings_.rowLabels.append(QString::number(settings_.rowLabels.size() + 1));
    changed();
}

void ChartControl::setColumnCount(int columns)
{
    if (columns < 0)
        throw VbError(InvalidCall);
    settings_.ColumnCount = columns;
    for (auto& row : settings_.values)
        row.resize(size_t(columns), kEmpty);
    changed();
}

void ChartControl::setChartType(ChartType type)
{
    settings_.chartType = type;
    changed();
}

QString ChartControl::axisTitle(int axis) const
{
    if (axis < 0 || axis > 1)
        throw VbError(SubscriptOutOfRange);
    return settings_.axisTitle[axis];
}

void ChartControl::setAxisTitle(int axis, const QString& text)
{
    if (axis < 0 || axis > 1)
        throw VbError(SubscriptOutOfRange);
    settings_.axisTitle[axis] = text;
    changed();
}

void ChartControl::checkSeries(int series) const
{
    if (series < 1 || series > settings_.ColumnCount)
        throw VbError(SubscriptOutOfRange);
}

std::optional<QColor> ChartControl::seriesPenColour(int series) const
{
    checkSeries(series);
    auto it = settings_.seriesPen.find(series);
    if (it == settings_.seriesPen.end())
        return std::nullopt;
    return it->second;
}

void ChartControl::setSeriesPenColour(int series, int red, int green, int blue)
{
    checkSeries(series);
    if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
        throw VbError(InvalidCall);
    settings_.seriesPen[series] = QColor(red, green, blue);
    changed();
}

int ChartControl::seriesPenWidth(int series) const
{
    checkSeries(series);
    auto it = settings_.seriesPenWidth.find(series);
    return it == settings_.seriesPenWidth.end() ? 1 : it->second;
}

void ChartControl::setSeriesPenWidth(int series, int width)
{
    checkSeries(series);
    if (width < 1)
        throw VbError(InvalidCall);
    settings_.seriesPenWidth[series] = width;
    changed();
}

void ChartControl::setCategoryScale(const CategoryScale& scale)
{
    settings_.categoryScale = scale;
    changed();
}

void ChartControl::setChartData(const ChartGrid& grid)
{
    size_t columns = 0;
    for (const auto& row : grid)
        columns = std::max(columns, row.size());
    auto cell = [&](size_t r, size_t c) { return c < grid[r].size() ? grid[r][c] : QVariant(); };

    int labelColumn = -1;
    std::vector<size_t> seriesColumns;
    for (size_t c = 0; c < columns; ++c) {
        bool empty = true, text = false;
        for (size_t r = 0; r < grid.size(); ++r) {
            const QVariant v = cell(r, c);
            empty = empty && isEmptyCell(v);
            text = text || isTextCell(v);
        }
        if (empty)
            continue;
        if (text && labelColumn < 0)
            labelColumn = int(c);
        else
            seriesColumns.push_back(c);
    }

    ChartSettings& s = settings_;
    s.RowCount = int(grid.size());
    s.ColumnCount = int(seriesColumns.size());
    s.values.assign(grid.size(), std::vector<double>(seriesColumns.size(), kEmpty));
    s.rowLabels.clear();
    for (size_t r = 0; r < grid.size(); ++r) {
        s.rowLabels.append(labelColumn >= 0 ? cell(r, size_t(labelColumn)).toString() : QString::number(r + 1));
        for (size_t k = 0; k < seriesColumns.size(); ++k)
            s.values[r][k] = cellValue(cell(r, seriesColumns[k]));
    }
    changed();
}

void ChartControl::setPoint(int row, int column, double value)
{
    if (row < 1 || row > settings_.RowCount || column < 1 || column > settings_.ColumnCount)
        throw VbError(SubscriptOutOfRange);
    settings_.values[size_t(row - 1)][size_t(column - 1)] = value;
    changed();
}

void ChartControl::setStatisticLine(int series, StatisticKind kind, const QColor& colour, Qt::PenStyle penStyle)
{
    checkSeries(series);
    if (kind == StatisticKind::None)
        settings_.statisticLines.erase(series);
    else
        settings_.statisticLines[series] = StatisticLine { kind, colour, penStyle };
    changed();
}

std::vector<StatisticSegment> ChartSettings::statisticSegments(int series) const
{
    const auto it = statisticLines.find(series);
    if (it == statisticLines.end() || series < 1 || series > ColumnCount)
        return {};
    std::vector<double> points;
    points.reserve(size_t(RowCount));
    for (int r = 0; r < RowCount; ++r)
        points.push_back(value(r, series - 1));
    return vb::statisticSegments(it->second.kind, points);
}

void ChartControl::setRowLabel(int row, const QString& label)
{
    if (row < 1 || row > settings_.RowCount)
        throw VbError(SubscriptOutOfRange);
    settings_.rowLabels[row - 1] = label;
    changed();
}

void ChartControl::rebuild()
{
    dirty_ = false;
    const ChartSettings& s = settings_;
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);

    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(shownTitle(s.axisTitle[1]));
    yAxis->setLabelFormat(QStringLiteral("%g"));
    const int step = s.labelStep();
    const int tickStep = s.categoryScale.Auto ? step : std::max(1, s.categoryScale.DivisionsPerTick);

    if (s.chartType == ChartType::Bar) {
        auto* bars = new QBarSeries;
        for (int c = 0; c < s.ColumnCount; ++c) {
            auto* set = new QBarSet(QString::number(c + 1));
            for (int r = 0; r < s.RowCount; ++r) {
                const double v = s.value(r, c);
                set->append(std::isnan(v) ? 0.0 : v);
            }
            if (auto it = s.seriesPen.find(c + 1); it != s.seriesPen.end())
                set->setColor(it->second);
            bars->append(set);
        }
        chart->addSeries(bars);
        auto* xAxis = new QBarCategoryAxis;
        QStringList labels;
        QSet<QString> used;
        for (int r = 0; r < s.RowCount; ++r)
            labels << uniqueLabel(r % step == 0 ? s.rowLabels.value(r) : QString(), used);
        xAxis->append(labels);
        xAxis->setTitleText(shownTitle(s.axisTitle[0]));
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        bars->attachAxis(xAxis);
        bars->attachAxis(yAxis);
    } else {
        auto* xAxis = new QCategoryAxis;
        xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // A label a little wider than its category still shows whole: the
        // labels stand a step apart and do not reach each other.
        xAxis->setTruncateLabels(false);
        xAxis->setTitleText(shownTitle(s.axisTitle[0]));
        QSet<QString> used;
        for (int r = 0; r < s.RowCount; r += step)
            xAxis->append(uniqueLabel(s.rowLabels.value(r), used), r);
        // Labels on the ticks every `step` rows: when the last row has no
        // label and the next tick is the axis end, the end is labelled too.
        int axisEnd = std::max(1, s.RowCount - 1);
        const bool endTick = !s.categoryScale.Auto && s.categoryScale.LabelTick && s.categoryScale.RowsSampleARange
            && s.RowCount % step == 0 && (s.RowCount - 1) % step != 0;
        if (endTick) {
            if (const auto label = closingLabel(s.rowLabels.mid(0, s.RowCount))) {
                axisEnd = s.RowCount;
                xAxis->append(uniqueLabel(*label, used), axisEnd);
            }
        }
        xAxis->setRange(0, axisEnd);
        xAxis->setGridLineVisible(tickStep <= step);
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        // The series share the value axis, which Qt Charts fits to the first
        // series attached only: it is fitted to all of them here.
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        const auto widen = [&](double v) {
            low = std::min(low, v);
            high = std::max(high, v);
        };
        for (int c = 0; c < s.ColumnCount; ++c) {
            auto* line = new QLineSeries;
            // In one go: point by point, the series signals every point.
            QList<QPointF> points;
            points.reserve(s.RowCount);
            for (int r = 0; r < s.RowCount; ++r) {
                const double v = s.value(r, c);
                if (!std::isnan(v)) {
                    points.append(QPointF(r, v));
                    widen(v);
                }
            }
            // A long line is drawn by an item of ours over the series, which
            // the chart then holds empty: it still gives the line its colour
            // and place among the series. The chart's own line item would keep
            // a path and a stroked outline of the whole line besides.
            const bool longLine = points.size() > longLinePoints;
            if (!longLine)
                line->replace(points);
            const QList<QGraphicsItem*> before = longLine ? chart->childItems() : QList<QGraphicsItem*>();
            chart->addSeries(line);
            line->attachAxis(xAxis);
            line->attachAxis(yAxis);
            // After the chart gave the series its own colour.
            QPen pen = line->pen();
            if (auto it = s.seriesPen.find(c + 1); it != s.seriesPen.end())
                pen.setColor(it->second);
            const auto width = s.seriesPenWidth.find(c + 1);
            pen.setWidth(width == s.seriesPenWidth.end() ? 1 : width->second);
            line->setPen(pen);
            if (longLine) {
                // Only a solid pen is drawn segment by segment; others, and a
                // chart whose item cannot be told, keep the series' points.
                QGraphicsItem* seriesItem = pen.style() == Qt::SolidLine ? addedChild(*chart, before) : nullptr;
                if (seriesItem)
                    new ChartPolylineItem(chart, line, xAxis, yAxis, std::move(points), seriesItem);
                else
                    line->replace(points);
            }
        }
        for (const auto& [series, look] : s.statisticLines) {
            for (const StatisticSegment& segment : s.statisticSegments(series)) {
                auto* line = new QLineSeries;
                line->append(segment.startRow, segment.startValue);
                line->append(segment.endRow, segment.endValue);
                widen(segment.startValue);
                widen(segment.endValue);
                chart->addSeries(line);
                line->attachAxis(xAxis);
                line->attachAxis(yAxis);
                line->setPen(QPen(look.colour, 1, look.penStyle));
            }
        }
        // A flat line stands in the middle of the axis.
        const double margin = low < high ? 0 : std::max(1.0, std::fabs(low) * 0.1);
        if (std::isfinite(low - margin) && std::isfinite(high + margin)) {
            yAxis->setRange(low - margin, high + margin);
            // Round numbers at the ticks, as a value axis reads best.
            yAxis->applyNiceNumbers();
        }
    }
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
}

void ChartControl::showEvent(QShowEvent* event)
{
    offScreen_ = false;
    if (dirty_)
        rebuild();
    QWidget::showEvent(event);
}

void ChartControl::hideEvent(QHideEvent* event)
{
    // A long series keeps its drawn and stroked paths in the view: a chart
    // off screen holds its settings only, and is built again when shown.
    offScreen_ = true;
    releaseView();
    QWidget::hideEvent(event);
}

void ChartControl::releaseView()
{
    if (dirty_ || !view_)
        return;
    QChart* old = view_->chart();
    view_->setChart(new QChart);
    delete old;
    dirty_ = true;
}

QImage ChartControl::picture()
{
    if (dirty_)
        rebuild();
    const bool sized = testAttribute(Qt::WA_Resized) && width() > 0 && height() > 0;
    const QSize size = sized ? this->size() : kDefaultPictureSize;
    view_->resize(size);
    view_->chart()->resize(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view_->scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    view_->scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    painter.end();
    if (!isVisible() && sized)
        view_->resize(this->size());
    if (offScreen_)
        releaseView();
    return image;
}

QString ChartControl::dataText() const
{
    QStringList lines;
    QStringList header { QString() };
    for (int c = 1; c <= settings_.ColumnCount; ++c)
        header << QString::number(c);
    lines << header.join(QChar('\t'));
    for (int r = 0; r < settings_.RowCount; ++r) {
        QStringList line { settings_.rowLabels.value(r) };
        for (int c = 0; c < settings_.ColumnCount; ++c) {
            const double v = settings_.value(r, c);
            line << (std::isnan(v) ? QString() : QString::number(v, 'g', 15));
        }
        lines << line.join(QChar('\t'));
    }
    return lines.join(QChar('\n'));
}

void ChartControl::EditCopy()
{
    auto* mime = new QMimeData;
    mime->setImageData(picture());
    mime->setText(dataText());
    QApplication::clipboard()->setMimeData(mime);
}

} // namespace vb
