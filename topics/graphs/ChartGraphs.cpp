#include "topics/graphs/ChartGraphs.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/ChartSetup.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "frame/CalculationLine.h"
#include "frame/TopicFrame.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/graphs/Graphing.h"
#include "topics/graphs/GraphingArithmetic.h"
#include "topics/graphs/GraphingText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Fills the chart, then turns to Calcbox for the calculations.
void showChart(Graphing& window, int calcboxHeight, const ChartTable& table)
{
    window.setCalcboxHeight(calcboxHeight);
    vb::skip(SetupChart, table.data, table.colours, table.rows, table.columns, table.xTitle, QString());
    useValueVersion(window);
}

// r(Int(v)) of a table cell; a value beyond a Single is left out.
QString wholeResult(float value)
{
    return FormatResult(toSingle(std::floor(double(value))));
}

struct TableRow {
    const char* heading;
    int32_t colour;
    std::function<float(float x)> value;
};

// The table of values for positive x: a heading per row 40 units apart, and
// thirteen columns, each 12 units lower than the one before so that wide
// numbers do not overwrite each other, then two notes.
constexpr int ColumnDrop = 12;
constexpr int RowStep = 40;
constexpr int ValuesBelowHeading = 15;
constexpr int NoteStep = 20;
// Between a row's values where they stand on lines of their own.
constexpr double ValueGap = 10;

// The panel's height for the table.
constexpr int TablePanelHeight = 334;

// A row's values by name, and the texts that print them.
const char* const ValueKeys[13] = { "k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10", "k11", "k12" };
const char* const ValueNames[13]
    = { "{k0}", "{k1}", "{k2}", "{k3}", "{k4}", "{k5}", "{k6}", "{k7}", "{k8}", "{k9}", "{k10}", "{k11}", "{k12}" };

// A row's values, by the names above.
ValueTexts rowValues(const TableRow& row, const std::vector<float>& xs)
{
    ValueTexts values;
    for (size_t k = 0; k < xs.size(); ++k)
        vb::skip([&] { values.set(ValueKeys[k], wholeResult(row.value(xs[k]))); });
    return values;
}

// Where a text of the table stands, and how wide it is.
struct TableText {
    double x;
    int y;
    double width;
};

// Whether two texts closer than a column's drop share more width than the
// side bearings a measured width takes in.
bool overlapping(const TableText& a, const TableText& b)
{
    constexpr double SideBearings = 2;
    return std::abs(a.y - b.y) < ColumnDrop && a.x + SideBearings < b.x + b.width && b.x + SideBearings < a.x + a.width;
}

// The staggered table's places: the columns Step apart, a value that would
// pass the panel's edge moved left to end there. Empty where two texts would
// lie over each other (the headings and the notes at NotesY taken in).
std::vector<std::vector<PlacedText>> staggeredPlaces(const std::vector<TableRow>& rows,
    const std::vector<ValueTexts>& values, size_t columns, int step, int notesY, const QStringList& notes)
{
    std::vector<std::vector<PlacedText>> places(values.size());
    std::vector<TableText> taken;
    for (size_t r = 0; r < rows.size(); ++r)
        taken.push_back({ 10, 20 + RowStep * int(r), PrintedLineWidth(QString::fromUtf8(rows[r].heading), 8, false) });
    for (size_t n = 0; n < size_t(notes.size()); ++n)
        taken.push_back({ 10, notesY + NoteStep * int(n), PrintedLineWidth(notes[qsizetype(n)], 8, false) });
    for (size_t r = 0; r < values.size(); ++r)
        for (size_t k = 0; k < columns; ++k)
            vb::skip([&] {
                const double width = PrintedLineWidth(values[r].fill(ValueNames[k]), 8, false);
                double x = 30 + step * int(k);
                if (PassesPictureRoom(x + width))
                    x = std::max(0.0, std::floor(PictureTextRoom() - width));
                const TableText placed { x, 35 + RowStep * int(r) + ColumnDrop * int(k), width };
                places[r].push_back({ int16_t(x), int16_t(placed.y), ValueNames[k] });
                taken.push_back(placed);
            });
    for (size_t i = 0; i < taken.size(); ++i)
        for (size_t j = i + 1; j < taken.size(); ++j)
            if (overlapping(taken[i], taken[j]))
                return {};
    return places;
}

// Whether every value ends inside the panel with its columns Step apart.
bool columnsFit(const std::vector<ValueTexts>& values, size_t columns, int step)
{
    bool fit = true;
    for (const ValueTexts& row : values)
        for (size_t k = 0; k < columns; ++k)
            vb::skip([&] {
                if (PassesPictureRoom(30 + step * int(k) + PrintedLineWidth(row.fill(ValueNames[k]), 8, false)))
                    fit = false;
            });
    return fit;
}

// The table, then the notes at NotesY. The columns stand 30 apart, or 29
// where that keeps the last ones inside the panel (one Scale Up larger).
// Where values are too wide to stand so clear of each other, each row's
// values stand on a line below its heading instead, as many to a line as
// stand clear, the rows one under another; the panel grows to hold them.
void printValueTable(Graphing& window, int16_t range, const std::vector<TableRow>& rows, int notesY)
{
    using namespace graphing;
    const std::vector<float> xs = quadraticXValues(range);
    std::vector<ValueTexts> values;
    for (const TableRow& row : rows)
        values.push_back(rowValues(row, xs));
    const QStringList notes { QStringLiteral("Note results have been rounded to avoid overwriting."),
        QStringLiteral("Only +x values are calculated.") };
    const int step = columnsFit(values, xs.size(), 30) ? 30 : 29;
    std::vector<std::vector<PlacedText>> places = staggeredPlaces(rows, values, xs.size(), step, notesY, notes);
    std::vector<int> headingYs;
    for (size_t r = 0; r < rows.size(); ++r)
        headingYs.push_back(20 + RowStep * int(r));
    if (places.empty()) {
        places.resize(rows.size());
        int y = 20;
        for (size_t r = 0; r < rows.size(); ++r) {
            headingYs[r] = y;
            std::vector<PlacedText> line;
            for (size_t k = 0; k < xs.size(); ++k)
                line.push_back({ int16_t(30 + step * int(k)), int16_t(y + ValuesBelowHeading), ValueNames[k] });
            places[r] = placeColumnsSideBySide(line, values[r], ValueGap, ColumnDrop);
            int last = y + ValuesBelowHeading;
            for (const PlacedText& place : places[r])
                last = std::max<int>(last, place.y);
            y = last + NoteStep;
        }
        notesY = std::max(notesY, y);
        const int height = notesY + NoteStep * int(notes.size());
        if (height > TablePanelHeight) {
            vb::skip([&] { window.setCalcboxHeight(height); });
            vb::skip(SizeCalcbox);
        }
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        text(10, headingYs[r], QString::fromUtf8(rows[r].heading), rows[r].colour);
        for (PlacedText& place : places[r])
            place.colour = rows[r].colour;
        printPlacedTexts(places[r], values[r]);
    }
    for (qsizetype n = 0; n < notes.size(); ++n)
        text(10, notesY + NoteStep * int(n), notes[n], 0);
}

} // namespace

void DrawDiagonalsGraph(Graphing& window)
{
    using namespace graphing;
    const float n = window.GraphingValue;
    showChart(window, 148, diagonalsTable(window.GraphingRange, n));
    text(10, 25, QStringLiteral("y = x"), 9);
    text(10, 50, QStringLiteral("N = ") + number(n), 9);
    text(10, 75, QStringLiteral("y = ") + number(n) + QStringLiteral(" ") + Symbol::Times + QStringLiteral(" x"), 9);
}

void DrawStraightLineGraph(Graphing& window)
{
    using namespace graphing;
    const float m = window.GraphingM;
    const float c = window.GraphingC;
    showChart(window, 148, straightLineTable(window.GraphingRange, m, c));
    text(10, 25, QStringLiteral("m = ") + number(m), 9);
    text(10, 50, QStringLiteral("c = ") + number(c), 9);
    text(10, 75,
        QStringLiteral("y = (") + FormatResult(m) + QStringLiteral(" ") + Symbol::Times + QStringLiteral(" x) + ")
            + number(c),
        9);
}

void DrawQuadraticGraph(Graphing& window)
{
    using namespace graphing;
    const float a = window.GraphingValue;
    showChart(window, TablePanelHeight, quadraticTable(window.GraphingRange, window.GraphingValue));
    printValueTable(window, window.GraphingRange,
        {
            { "x values", 12, [](float x) { return x; } },
            { "x² values", 9, [](float x) { return singleProduct(x, x); } },
            { "ax²", 4, [a](float x) { return singleProduct(a, singleProduct(x, x)); } },
        },
        250);
}

void DrawFullQuadraticGraph(Graphing& window)
{
    using namespace graphing;
    const float a = window.GraphingValue;
    const float b = window.GraphingB;
    const float c = window.GraphingC;
    showChart(
        window, TablePanelHeight, fullQuadraticTable(window.GraphingRange, window.GraphingValue, b, window.GraphingC));
    printValueTable(window, window.GraphingRange,
        {
            { "x values", 12, [](float x) { return x; } },
            { "ax²", 4, [a](float x) { return singleProduct(a, singleProduct(x, x)); } },
            { "bx", 1, [b](float x) { return singleProduct(x, b); } },
            { "ax² + bx + c", 9,
                [a, b, c](float x) {
                    return singleSum(singleSum(singleProduct(a, singleProduct(x, x)), singleProduct(b, x)), c);
                } },
        },
        275);
}

void DrawSimultaneousEquations(Graphing& window)
{
    using namespace graphing;
    const float m = window.GraphingM;
    const float c = window.GraphingC;
    showChart(window, 234, simultaneousTable(window.GraphingRange, m, c));
    text(10, 25, QStringLiteral("The x and y position, where lines intersect, will satisfy both equations."), 9);
    text(10, 50, QStringLiteral("y = -x"), 9);
    text(10, 75, QStringLiteral("y = mx + c"), 9);
    text(10, 100, QStringLiteral("Point of Intersect (x , y)"), 9);
    int end = fraction(10, 125, QStringLiteral("x = "), 9, false, QStringLiteral("-c"), QStringLiteral("m + 1"));
    text(end + 5, 125, QStringLiteral(" = "), 9);
    const int afterEquals = int(std::lround(Shared.CurrentPicture->CurrentX())) - Shared.DrawOffsetX;
    end = fraction(afterEquals + 5, 125, QString(), 9, false, QStringLiteral("-") + number(c),
        number(m) + QStringLiteral(" + 1"), 9);
    const Crossing crossing = linesCrossing(m, c);
    text(end + 10, 125, QStringLiteral(" = ") + crossing.x, 9);
    text(10, 150, QStringLiteral("y = -x"), 9);
    text(10, 175, QStringLiteral("= (") + crossing.x + QStringLiteral(",") + crossing.y + QStringLiteral(")"), 9);
}
