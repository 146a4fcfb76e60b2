#include "topics/graphs/ChartGraphs.h"

#include "common/Arithmetic.h"
#include "common/BrokenResultLine.h"
#include "common/ChartSetup.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "frame/CalculationLine.h"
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
// thirteen columns 30 apart (all within the calculations panel), each 12
// units lower than the one before so that wide numbers do not overwrite each
// other.
void printValueTable(int16_t range, const std::vector<TableRow>& rows)
{
    using namespace graphing;
    for (size_t r = 0; r < rows.size(); ++r)
        text(10, 20 + 40 * int(r), QString::fromUtf8(rows[r].heading), rows[r].colour);
    const std::vector<float> xs = quadraticXValues(range);
    // Thirteen columns 29 units apart: a five-digit value in the last one
    // ends inside the panel one Scale Up larger too. A longer value moves
    // left to end at the panel's edge, on its own line still.
    const double room = PictureTextRoom();
    for (int k = 0; k < int(xs.size()); ++k)
        for (size_t r = 0; r < rows.size(); ++r)
            vb::skip([&] {
                const QString value = wholeResult(rows[r].value(xs[size_t(k)]));
                int x = 30 + 29 * k;
                const double width = PrintedLineWidth(value, 8, false);
                if (room > 0 && x + width > room)
                    x = std::max(0, int(std::floor(room - width)));
                text(x, 35 + 40 * int(r) + 12 * k, value, rows[r].colour);
            });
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
    showChart(window, 334, quadraticTable(window.GraphingRange, window.GraphingValue));
    printValueTable(window.GraphingRange,
        {
            { "x values", 12, [](float x) { return x; } },
            { "x² values", 9, [](float x) { return singleProduct(x, x); } },
            { "ax²", 4, [a](float x) { return singleProduct(a, singleProduct(x, x)); } },
        });
    text(10, 250, QStringLiteral("Note results have been rounded to avoid overwriting."), 0);
    text(10, 270, QStringLiteral("Only +x values are calculated."), 0);
}

void DrawFullQuadraticGraph(Graphing& window)
{
    using namespace graphing;
    const float a = window.GraphingValue;
    const float b = window.GraphingB;
    const float c = window.GraphingC;
    showChart(window, 334, fullQuadraticTable(window.GraphingRange, window.GraphingValue, b, window.GraphingC));
    printValueTable(window.GraphingRange,
        {
            { "x values", 12, [](float x) { return x; } },
            { "ax²", 4, [a](float x) { return singleProduct(a, singleProduct(x, x)); } },
            { "bx", 1, [b](float x) { return singleProduct(x, b); } },
            { "ax² + bx + c", 9,
                [a, b, c](float x) {
                    return singleSum(singleSum(singleProduct(a, singleProduct(x, x)), singleProduct(b, x)), c);
                } },
        });
    text(10, 275, QStringLiteral("Note results have been rounded to avoid overwriting."), 0);
    text(10, 295, QStringLiteral("Only +x values are calculated."), 0);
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
