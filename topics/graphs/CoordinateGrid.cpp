/*
 * Draws a 24 by 24 grid with its axes and signs, and on it either one point with its coordinates
 * and four lettered quadrants, or two points joined by a line whose slope is worked out. plotted
 * turns grid values into picture positions and divides vertical distances by the shared DrawScale,
 * as DrawCoordinateGrid does for its lines. DrawLineSlope takes its numbers from slope::lineSlope
 * and prints the working in the Calcbox.
 */
#include "topics/graphs/CoordinateGrid.h"

#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/graphs/GraphingText.h"
#include "topics/graphs/SlopeArithmetic.h"
#include "topics/graphs/SlopeTranslation.h"

#include <QPointF>
#include <cmath>

using graphing::fraction;
using graphing::number;
using graphing::text;

namespace {

// The grid point (u, v) on the picture: 12 across and 12 screen units up per step.
QPointF plotted(float u, float v)
{
    // The origin is at (296, 130.1). For example, (2, 3) at scale 1 lands at (320, 94.1).
    return QPointF(296 + 12 * u, 130.1f - 12 * v / Shared.DrawScale);
}

int whole(double v)
{
    // vb::CInt rounds to the nearest whole number, with halves going to the even one.
    return vb::CInt(v);
}

// A point's coordinates stand above it to its right; where they would lie
// over a text drawn before them (the axis label beside the top row), below it.
void printPointCoordinates(QPointF p, const QString& label, int32_t colour)
{
    const int x = whole(p.x() + 5);
    const int above = whole(p.y() - 10);
    // For example, a point at y 94.1 has its label at y 84, or at y 99 when that row would lie
    // over text already drawn.
    text(x, LiesOverDrawnText(x, above, label, 8, false) ? whole(p.y() + 5) : above, label, colour);
}

} // namespace

void DrawCoordinateGrid(int16_t left)
{
    const float scale = Shared.DrawScale;
    for (int i = 0; i <= 24; ++i)
        vb::skip(DrawBox, 0, left + 1 + 12 * i, 18, BoxRelative, 0, 288 / scale, 7, QString());
    // 25 horizontal lines, each 288 long. Their y positions are divided by the scale, as in
    // plotted.
    for (int j = 0; j <= 24; ++j)
        vb::skip(DrawBox, 0, left, (10 + 12 * j) / scale + 10, BoxRelative, 288, 0, 7, QString());
    // The two axes are drawn in colour 8 and cross at x left + 145 and y 167 divided by the scale.
    vb::skip(DrawBox, 0, left + 145, 15, BoxRelative, 0, 298 / scale, 8, QString());
    vb::skip(DrawBox, 0, left - 2, 167 / scale, BoxRelative, 295, 0, 8, QString());
    text(left + 145, 3, QStringLiteral("+y"), 4);
    text(left + 145, 248, QStringLiteral("-y"), 4);
    text(left - 18, 125, QStringLiteral("-x"), 1);
    text(left + 297, 125, QStringLiteral("+x"), 1);
}

void DrawXYCoordinates(SlopeTranslation& window)
{
    DrawCoordinateGrid(150);
    const float x = window.PointX1;
    const float y = window.PointY1;
    const QString xt = number(x);
    const QString yt = number(y);
    text(490, 30, QStringLiteral("x = ") + xt, 1, 10, true);
    text(490, 60, QStringLiteral("y = ") + yt, 4, 10, true);
    const QPointF p = plotted(x, y);
    const float scale = Shared.DrawScale;
    // Guide lines run from the y axis across to the point and from the x axis up to it, at 12
    // units per grid step. The vertical one is scaled as in plotted.
    vb::skip(DrawBox, 2, 296, p.y(), BoxRelative, 12 * x, 0, 1, QString());
    vb::skip(DrawBox, 2, p.x(), 130.1f, BoxRelative, 0, -12 * y / scale, 1, QString());
    vb::skip(DrawSmallDot, p.x(), p.y(), 12);
    // This label always stands above and to the right, with none of the overlap test that
    // printPointCoordinates makes.
    text(whole(p.x() + 5), whole(p.y() - 10), xt + QStringLiteral(",") + yt, 12);
    const struct {
        int x, y;
        const char* letter;
    } quadrants[] = { { 130, 15, "B" }, { 450, 15, "A" }, { 130, 225, "C" }, { 450, 225, "D" } };
    for (const auto& q : quadrants)
        vb::skip(PrintText, q.x, q.y, QString::fromLatin1(q.letter), 8, 12, vb::True, TextStyleUnderline);
    text(20, 295, QStringLiteral("Any location can be specified by just two positive or negative coordinates."), 12, 8,
        true);
}

void DrawLineSlope(SlopeTranslation& window)
{
    window.setCalcboxHeight(148);
    DrawCoordinateGrid(150);
    const float x1 = window.PointX1;
    const float y1 = window.PointY1;
    const float x2 = window.PointX2;
    const float y2 = window.PointY2;
    const QString x1t = number(x1);
    const QString y1t = number(y1);
    const QString x2t = number(x2);
    const QString y2t = number(y2);
    text(490, 10, QStringLiteral("x1 = ") + x1t, 2, 10, true);
    text(490, 35, QStringLiteral("y1 = ") + y1t, 2, 10, true);
    text(490, 60, QStringLiteral("x2 = ") + x2t, 1, 10, true);
    text(490, 85, QStringLiteral("y2 = ") + y2t, 1, 10, true);

    // The rise, run, divisor, sign and magnitude all come from lineSlope. The magnitude is always
    // printed after s.sign.
    const slope::LineSlope s = slope::lineSlope(x1, y1, x2, y2);
    const QString st = number(s.magnitude);
    const QPointF p1 = plotted(x1, y1);
    const QPointF p2 = plotted(x2, y2);
    // Each point's label uses the same colour as that point's values at the right, 2 for the first
    // point and 1 for the second.
    printPointCoordinates(p1, x1t + QStringLiteral(",") + y1t, 2);
    printPointCoordinates(p2, x2t + QStringLiteral(",") + y2t, 1);
    vb::skip(DrawBox, 0, p1.x(), p1.y(), BoxAbsolute, p2.x(), p2.y(), 12, QString());
    text(430, 275, QStringLiteral("Slope of line = ") + s.sign + st, 12, 10, true);
    text(20, 280, QStringLiteral("Slope is found from the vertical to horizontal relationship."), 6, 8, true);
    text(20, 295, QStringLiteral("Slope = distances y1 to y2 ÷ x1 to x2"), 6, 8, true);

    useValueVersion(window);
    // The vertical distance is the absolute difference of the y values, while the horizontal one
    // is lineSlope's run.
    text(10, 25,
        QStringLiteral("Vertical distance = ") + y2t + QStringLiteral(" to ") + y1t + QStringLiteral(" = ")
            + FormatResult(std::fabs(y1 - y2)),
        9);
    text(10, 50,
        QStringLiteral("Horizontal distance = ") + x2t + QStringLiteral(" to ") + x1t + QStringLiteral(" = ")
            + FormatResult(s.run),
        9);
    // fraction returns the x where the fraction ends, and the result follows 10 past that.
    const int end = fraction(
        10, 75, QStringLiteral("Slope = ") + s.sign, 9, false, FormatResult(s.rise), FormatResult(s.divisor));
    text(end + 10, 75, QStringLiteral(" = ") + s.sign + st, 9);
}
