/*
 * Draws the two gradient sub-topics on one square grid: a 24-by-24-unit grid centred at picture
 * point (295, 164), with a fixed parabola over it. DrawPointGradient sets a ruler through the
 * student's point at RulerAngle. It measures the ruler's rise and run between two helper points 51
 * picture units either side of that point and writes the gradient. DrawCurveGradient draws the
 * chord through two points with drop lines, measures and the chord's angle. Both call
 * startSquareGrid first, draw their text, then call useValueVersion and write the formula again
 * with the measured numbers.
 */
#include "topics/graphs/GradientDrawings.h"

#include "common/BrokenResultLine.h"
#include "common/Drawing.h"
#include "common/DrawnTextClearance.h"
#include "common/GuardedDrawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/graphs/Graphing.h"
#include "topics/graphs/GraphingArithmetic.h"
#include "topics/graphs/GraphingText.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

namespace {

// The grid's origin is at (295, 164); a grid unit is 12 picture units.
QPointF gridPoint(float u, float v)
{
    // Picture y grows downward, so v is subtracted: gridPoint(6.5, -3) gives (295 + 78, 164 + 36)
    // = (373, 200).
    return QPointF(295 + 12 * u, 164 - 12 * v);
}

void DrawQuadrantGrid()
{
    using namespace graphing;
    // Columns stand at x = 151 to 439, and k = 12 gives 295, the y axis. Each line is therefore
    // one grid unit apart, and the grid reaches 12 units each side, the same limit the square
    // prompts set.
    for (int k = 0; k <= 24; ++k)
        vb::skip(DrawBox, 0, 151 + 12 * k, 18, BoxRelative, 0, 288, 7, QString());
    // Rows stand at y = 20 to 308, with j = 12 at 164 on the x axis.
    for (int j = 0; j <= 24; ++j)
        lineBetween(150, 20 + 12 * j, 438, 20 + 12 * j, 7);
    // The axes come after the grid lines so they are drawn over them.
    vb::skip(DrawBox, 0, 295, 15, BoxRelative, 0, 298, 8, QString());
    lineBetween(148, 164, 443, 164, 8);
    text(292, 3, QStringLiteral("+y"), 4);
    text(292, 310, QStringLiteral("-y"), 4);
    text(128, 156, QStringLiteral("-x"), 1);
    text(447, 156, QStringLiteral("+x"), 1);
}

// The fixed curve, joined point to point from x = -120 to 120.
void DrawFixedCurve()
{
    using namespace graphing;
    QPointF previous;
    for (float x = -120; x <= 120; x += 1) {
        // In picture units the curve sits 97 below the origin at x = 0, at (295, 261). It rises to
        // y = 117 at x = ±120, where x²/100 is 144.
        const QPointF point(295 + x, 164 + (97 - x * x / 100));
        // Without this the first segment would run from the default QPointF at (0, 0); here it has
        // zero length.
        if (x == -120)
            previous = point;
        lineBetween(previous.x(), previous.y(), point.x(), point.y(), 12);
        previous = point;
    }
}

void startSquareGrid(Graphing& window, int calcboxHeight)
{
    // Grid first, then curve, so the curve lies over the grid.
    window.setCalcboxHeight(calcboxHeight);
    DrawQuadrantGrid();
    DrawFixedCurve();
}

// A line of Length from the centre at Angle, drawn in Colour; its far end as
// the picture's current point.
QPointF polarEnd(QPoint centre, int length, float angle, int32_t colour)
{
    vb::skip(DrawPolarLine, 0, centre.x(), centre.y(), length, angle, colour, vb::False);
    const vb::PictureBox* picture = Shared.CurrentPicture;
    // Shared.DrawOffsetX is taken off the reported x so the point is in the caller's x; y is kept
    // as the picture gives it.
    return QPointF(picture->CurrentX() - Shared.DrawOffsetX, picture->CurrentY());
}

// The chord through two points, a length beyond each of them.
void drawChord(QPointF p1, QPointF p2, int32_t colour)
{
    using namespace graphing;
    lineBetween(p1.x(), p1.y(), p2.x(), p2.y(), colour);
    // 2·p1 − p2 lies as far beyond p1 as p2 lies on the other side, so the chord runs three times
    // the span. With p1 = (355, 224) and p2 = (387.4, 176) the ends are (322.6, 272) and (419.8,
    // 128).
    lineBetween(p1.x(), p1.y(), 2 * p1.x() - p2.x(), 2 * p1.y() - p2.y(), colour);
    lineBetween(p2.x(), p2.y(), 2 * p2.x() - p1.x(), 2 * p2.y() - p1.y(), colour);
}

// Where the ruler's measures stand, by the quarter θ lies in.
struct MeasurePlace {
    int horizontalDy; // from B's y
    bool horizontalFromA;
    int verticalDx; // from A's x
    bool verticalFromA;
};
// Indexed by quarterOf. For a 56-degree ruler, row 0 puts the horizontal measure 10 below B
// starting at B's x, and the vertical one 10 right of A starting at B's y.
constexpr MeasurePlace MeasurePlaces[4] = {
    { 10, false, 10, false },
    { 10, true, -10, false },
    { -10, true, -10, true },
    { -10, false, 10, true },
};

// Each boundary falls in the lower quarter: 90 gives 0, 180 gives 1, 270 gives 2. Values at or
// below 90, negatives included, give 0, and any above 270 give 3.
int quarterOf(float angle)
{
    if (angle <= 90)
        return 0;
    if (angle <= 180)
        return 1;
    if (angle <= 270)
        return 2;
    return 3;
}

// A point's label stands above it to its left; where it would lie over a text
// drawn before it (the axis label beside the top row), below it.
void printPointLabel(QPointF p, const QString& label, int32_t colour)
{
    // For p = (355, 224) the label's right edge is at 345 and its top at 209; moved below, its top
    // is at 229 with the same right edge.
    const int right = vb::CInt(p.x() - 10);
    const int above = vb::CInt(p.y() - 15);
    const int left = vb::CInt(right - PrintedLineWidth(label, 8, false));
    const bool over = LiesOverDrawnText(left, above, label, 8, false);
    printTextRightAt(right, over ? vb::CInt(p.y() + 5) : above, label, colour);
}

} // namespace

void DrawPointGradient(Graphing& window)
{
    using namespace graphing;
    startSquareGrid(window, 148);
    // The folded angle is written back, so the next spin click turns from it rather than from an
    // unbounded sum.
    window.RulerAngle = foldedRulerAngle(window.RulerAngle);
    const float angle = window.RulerAngle;
    text(490, 10, QStringLiteral("x = ") + number(window.GraphingX1), 1, 8, true);
    text(490, 35, QStringLiteral("y = ") + number(window.GraphingY1), 1, 8, true);

    const QPointF c = gridPoint(window.GraphingX1, window.GraphingY1);
    const QPoint centre(vb::CInt(c.x()), vb::CInt(c.y()));
    // The white helper lines give the ends of the ruler's middle part.
    const QPointF a = polarEnd(centre, 51, angle, 15);
    vb::skip(DrawBox, 2, a.x(), a.y(), BoxRelative, 0, 2 * (c.y() - a.y()), 8, QString());
    // a and b lie opposite each other through the centre, so b's y equals 2·c.y − a.y. The foot
    // therefore shares b's y, and the vertical from a and the line from b to the foot are the rise
    // and run legs.
    const QPointF foot(a.x(), 2 * c.y() - a.y());
    const QPointF b = polarEnd(centre, 51, angle + 180, 15);
    lineBetween(b.x(), b.y(), foot.x(), foot.y(), 8, 2);
    polarEnd(centre, 75, angle, 1);
    polarEnd(centre, 75, angle + 180, 1);
    vb::skip(DrawSmallDot, centre.x(), centre.y(), 1);

    // Run and rise span the 102 picture units between a and b. At 56 degrees they are about 57.0
    // and 84.6, giving dx ≈ 4.75 and dy ≈ 7.05 grid units and a gradient of about 1.48.
    const float run = std::fabs(float(a.x() - b.x()));
    const float rise = std::fabs(float(a.y() - b.y()));
    const QString dxText = FormatResult(run / 12);
    const QString dyText = FormatResult(rise / 12);
    const MeasurePlace& place = MeasurePlaces[quarterOf(angle)];
    vb::skip(DrawHorizontalMeasure, (place.horizontalFromA ? a : b).x(), b.y() + place.horizontalDy, run / 2, 9, dxText,
        vb::True, vb::True);
    vb::skip(DrawVerticalMeasure, a.x() + place.verticalDx, (place.verticalFromA ? a : b).y(), rise / 2 - 8, 9,
        vb::True, dyText, vb::True, vb::True);
    // An upright ruler has no gradient to write.
    QString gradient;
    if (run != 0)
        gradient = FormatResult(rise / run);
    // Both measures are absolute, so the gradient text is a magnitude; its sign comes from
    // gradientSign, chosen by the angle.
    const QString result = QStringLiteral(" = ") + gradientSign(angle) + gradient;
    vb::skip([&] { window.Label2()->setCaption(angleText(angle)); });

    text(200, 90, QStringLiteral("y = -8 + x") + Symbol::Squared, 12);
    // fraction returns the right end of what it wrote, which places the result 10 units after it.
    int end = fraction(20, 370, QStringLiteral("Gradient (ratio)"), 1, true, QStringLiteral("Vertical units"),
        QStringLiteral("Horizontal units"));
    text(end + 10, 370, result, 1);
    fraction(555, 200, QStringLiteral("Gradient"), 1, true, QStringLiteral("dy"), QStringLiteral("dx"));
    text(555, 230, QStringLiteral("d represents change"), 0);
    text(400, 365, QStringLiteral("Positive gradient slopes upward, negative"), 0, 7);
    text(400, 380, QStringLiteral("slope downward.  Angle is the slope of the line."), 0, 7);

    // The lines after this write the gradient again, with the measured dy and dx texts in place of
    // the words.
    useValueVersion(window);
    end = fraction(10, 25, QStringLiteral("Gradient"), 9, true, dyText, dxText);
    text(end + 10, 25, result, 9);
}

void DrawCurveGradient(Graphing& window)
{
    using namespace graphing;
    startSquareGrid(window, 167);
    const float x1 = window.GraphingX1;
    const float y1 = window.GraphingY1;
    const float x2 = window.GraphingX2;
    const float y2 = window.GraphingY2;
    text(490, 10, QStringLiteral("x1 = ") + number(x1), 4, 8, true);
    text(490, 35, QStringLiteral("y1 = ") + number(y1), 4, 8, true);
    text(490, 60, QStringLiteral("x2 = ") + number(x2), 2, 8, true);
    text(490, 85, QStringLiteral("y2 = ") + number(y2), 2, 8, true);

    const QPointF p1 = gridPoint(x1, y1);
    const QPointF p2 = gridPoint(x2, y2);
    drawChord(p1, p2, 1);
    vb::skip(DrawSmallDot, p1.x(), p1.y(), 4);
    vb::skip(DrawSmallDot, p2.x(), p2.y(), 2);
    const auto pointText = [](float x, float y) {
        return QStringLiteral("(") + number(x) + QStringLiteral(", ") + number(y) + QStringLiteral(")");
    };
    printPointLabel(p1, pointText(x1, y1), 4);
    printPointLabel(p2, pointText(x2, y2), 2);
    for (const QPointF& p : { p1, p2 }) {
        lineBetween(p.x(), p.y(), p.x(), 290, 8, 2);
        lineBetween(p.x(), p.y(), 100, p.y(), 8, 2);
    }
    // With the default points (5, −5) and (7.7, −1), the run is 32.4 and the rise 48 picture
    // units, written as 2.7 and 4.
    const float run = std::fabs(float(p2.x() - p1.x()));
    const float rise = std::fabs(float(p2.y() - p1.y()));
    vb::skip(
        DrawHorizontalMeasure, std::min(p1.x(), p2.x()), 290, run / 2, 5, FormatResult(run / 12), vb::True, vb::True);
    // The vertical measure starts at the lower point, the one with the larger picture y.
    vb::skip(DrawVerticalMeasure, 100, std::max(p1.y(), p2.y()), (rise - 15) / 2, 5, vb::True, FormatResult(rise / 12),
        vb::True, vb::True);

    // A vertical chord stands at 90 degrees.
    window.RulerAngle = chordAngle(x1, y1, x2, y2);
    const QString angle = QStringLiteral(" = ") + angleText(window.RulerAngle);
    const QString label = QStringLiteral("Gradient of the line = tansup(-1)");
    // Each difference is written larger minus smaller, so both terms are positive and match the
    // absolute values written at the second fraction.
    int end = fraction(20, 350, label, 6, false, y1 < y2 ? QStringLiteral("y2 - y1") : QStringLiteral("y1 - y2"),
        x1 < x2 ? QStringLiteral("x2 - x1") : QStringLiteral("x1 - x2"));
    text(end + 10, 350, angle, 6);

    useValueVersion(window);
    const auto difference = [](float p, float q) { return number(p) + QStringLiteral(" - ") + number(q); };
    fraction(10, 25, label, 9, false, y1 < y2 ? difference(y2, y1) : difference(y1, y2),
        x1 < x2 ? difference(x2, x1) : difference(x1, x2));
    end = fraction(10, 65, QStringLiteral(" = tansup(-1)"), 9, false, FormatResult(std::fabs(y1 - y2)),
        FormatResult(std::fabs(x1 - x2)));
    text(end + 10, 65, angle, 9);
}
