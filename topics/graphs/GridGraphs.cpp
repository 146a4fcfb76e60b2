/*
 * Draws the wide-grid sub-topics of the Graphing window. Each public drawing first calls
 * startWideGraph, which sets the calculation box height and draws the shared grid. It then adds
 * its own axis labels and plotted line or journey, and switches with useValueVersion before
 * writing the worked values. All positions use picture units: the grid spans x 51 to 531 and y 20
 * to 308, with 12 units per square. The journey drawing converts times and miles through
 * journeyPoint and gets its results from journeyMeasures.
 */
#include "topics/graphs/GridGraphs.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/graphs/Graphing.h"
#include "topics/graphs/GraphingArithmetic.h"
#include "topics/graphs/GraphingText.h"

#include <algorithm>
#include <cmath>

namespace {

// One letter under the other, 10 units apart, each with the caller's bold
// (the library's downward text steps 9).
void PrintVerticalText(int16_t x, int16_t& y, const QString& text, int32_t colour, bool bold)
{
    for (const QChar letter : text) {
        graphing::text(x, y, QString(letter), colour, 8, bold);
        // y is passed by reference and is left just below the last letter, so "Values of y"
        // started at 110 ends at 220.
        y = int16_t(y + 10);
    }
}

// The two wide grids are one scheme: the value grid runs from -120 to 120 up
// its side, the distance/time grid from 0 to 240 miles with the hours of a
// working day along its foot.
enum class WideGrid { Values, DistanceTime };

void DrawWideGrid(WideGrid grid, const QString& label)
{
    using namespace graphing;
    const bool values = grid == WideGrid::Values;
    int16_t y = 110;
    PrintVerticalText(10, y, values ? QStringLiteral("Values of y") : QStringLiteral("Distance"), 4, true);
    for (int k = 0; k <= 40; ++k)
        vb::skip(DrawBox, 0, 51 + 12 * k, 20, BoxRelative, 0, 288, k % 5 == 0 && k > 0 ? 8 : 7, QString());
    for (int j = 0; j <= 24; ++j)
        lineBetween(50, 20 + 12 * j, 531, 20 + 12 * j, 7);
    const int top = values ? 120 : 240;
    for (int k = 0; k <= 240; k += 20)
        printTextRightAt(45, int(std::lround(10 + 1.2 * k)), QString::number(top - k), 4);
    vb::skip(DrawBox, 0, 50, 11, BoxRelative, 0, 298, 4, QString());
    lineBetween(50, 308, 560, 308, 1);
    vb::skip(DrawArrowheadRight, 560, 308, 1, 6);
    vb::skip(DrawArrowheadUp, 50, 5, 4, 8);
    printTextRightAt(45, 3, label, 4);
    if (values)
        return;
    // At 60 units per hour, 900 sits at x = 40 and 1700 at x = 520.
    for (int h = 9; h <= 17; ++h)
        text(60 * h - 500, 310, QString::number(100 * h), 1);
    text(200, 210, QStringLiteral("A"), 1);
    text(235, 160, QStringLiteral("B"), 1);
    text(295, 155, QStringLiteral("C"), 1);
    text(420, 80, QStringLiteral("D"), 1);
    text(-20, 365, QStringLiteral("Distance scale = 10 miles per square."), 4);
    text(-20, 385, QStringLiteral("Time scale 0.2hours (12mins) per square."), 1);
    printTextRightAt(375, 330, QStringLiteral("Time - Hours (working day)"), 1, 8, true);
}

void startWideGraph(Graphing& window, WideGrid grid)
{
    window.setCalcboxHeight(148);
    DrawWideGrid(grid, QString());
}

} // namespace

void DrawHorizontalGraph(Graphing& window)
{
    using namespace graphing;
    startWideGraph(window, WideGrid::Values);
    const float n = window.GraphingValue;
    for (int i = 0; i <= 80; i += 10)
        text(50 + 6 * i, 310, QString::number(10 * i), 1);
    printTextRightAt(320, 330, QStringLiteral("Values of x"), 1, 8, true);
    text(130, 385, QStringLiteral("All values of x will be shifted up or down by the amount n."), 4);
    // 164 is the middle row of the grid and each value takes 1.2 units, so n = 120 puts the line
    // at the top (20) and n = -120 at the bottom (308).
    const float y = 164 - 1.2f * n;
    lineBetween(50, y, 530, y, 12);
    const QString t = number(n);
    text(10, 340, QStringLiteral("y = ") + t, 4, 10, true);
    useValueVersion(window);
    text(10, 15, QStringLiteral("n = ") + t, 9);
    text(10, 40, QStringLiteral("y = ") + t, 9);
}

void DrawVerticalGraph(Graphing& window)
{
    using namespace graphing;
    startWideGraph(window, WideGrid::Values);
    const float n = window.GraphingValue;
    for (int i = 0; i <= 80; i += 10)
        text(50 + 6 * i, 310, QString::number(10 * i - 400), 1);
    printTextRightAt(320, 330, QStringLiteral("Values of n"), 1, 8, true);
    // The box starts at (291 + 0.6n, 308) and rises 290 units. At 0.6 units per value, n = -400
    // falls at x = 51 and n = 400 at x = 531, which matches the labels.
    vb::skip(DrawBox, 0, 291 + 0.6f * n, 308, BoxRelative, 0, -290, 12, QString());
    text(130, 385, QStringLiteral("All values of y will be shifted right or left by the amount n."), 1);
    const QString t = number(n);
    text(10, 340, QStringLiteral("x = ") + t, 1, 10, true);
    useValueVersion(window);
    text(10, 15, QStringLiteral("n = ") + t, 9);
    text(10, 40, QStringLiteral("x = ") + t, 9);
}

void DrawDistanceTimeGraph(Graphing& window)
{
    using namespace graphing;
    startWideGraph(window, WideGrid::DistanceTime);
    const QPointF p1 = journeyPoint(window.GraphingX1, window.GraphingY1);
    const QPointF p2 = journeyPoint(window.GraphingX2, window.GraphingY2);
    // The day's path starts at the grid's origin, 900 and 0 miles, and its eight steps of 60 units
    // each reach 1700.
    vb::skip(DrawCommands, 51, 308, QStringLiteral("c12 m60,-50 m60,-20 m60,-80 r60 m60,-45 m60,-40 m60,-25 m60,-28"));
    // The chord runs a length beyond each point.
    lineBetween(p1.x(), p1.y(), p2.x(), p2.y(), 1);
    lineBetween(p1.x(), p1.y(), 2 * p1.x() - p2.x(), 2 * p1.y() - p2.y(), 1);
    lineBetween(p2.x(), p2.y(), 2 * p2.x() - p1.x(), 2 * p2.y() - p1.y(), 1);
    vb::skip(DrawSmallDot, p1.x(), p1.y(), 4);
    vb::skip(DrawSmallDot, p2.x(), p2.y(), 2);
    for (const QPointF& p : { p1, p2 }) {
        // Guide lines run from each point down to y = 290 and left to x = 100, where the two
        // measures are drawn.
        lineBetween(p.x(), p.y(), p.x(), 290, 8, 2);
        lineBetween(p.x(), p.y(), 100, p.y(), 8, 2);
    }
    const JourneyMeasures measures = journeyMeasures(p1, p2);
    // The measures need the differences in picture units, which journeyMeasures does not return.
    const float dx = std::fabs(float(p2.x() - p1.x()));
    const float dy = std::fabs(float(p2.y() - p1.y()));
    const QString miles = FormatResult(measures.miles);
    // Measured from the left point and up from the lower one.
    vb::skip(DrawHorizontalMeasure, std::min(p1.x(), p2.x()), 290, dx / 2, 5, FormatResult(measures.hours), vb::True,
        vb::True);
    vb::skip(DrawVerticalMeasure, 100, std::max(p1.y(), p2.y()), (dy - 15) / 2, 5, vb::True, miles, vb::True, vb::True);
    const QString speed = number(measures.speed) + QStringLiteral(" m.p.h.");
    int end = fraction(320, 370, QStringLiteral("Speed"), 6, true, QStringLiteral("Distance in miles"),
        QStringLiteral("Time in hours"));
    text(end + 10, 370, QStringLiteral(" = ") + speed, 6);
    useValueVersion(window);
    // The value version divides by travelHours rather than hours, so equal times show a minute
    // here instead of 0 hours.
    end = fraction(10, 25, QStringLiteral("Speed"), 9, true, miles + QStringLiteral(" miles"),
        FormatResult(measures.travelHours) + QStringLiteral(" hours"));
    text(end + 10, 25, QStringLiteral(" = ") + speed, 9);
}
