// Dividing long lengths, the centre of a rhombus and the centre of a circle.
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/LabelledPolarLine.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "topics/unlisted/ConstructionSteps.h"
#include "topics/unlisted/Geometry.h"
#include "topics/unlisted/GeometryDrawings.h"

#include <array>

namespace {

// Draws a labelled polar line and returns the current drawing point read just after it, which the
// rhombus code takes as the far end of each side to start the next side from.
QPoint centresLine(
    int16_t style, QPoint from, int length, float angle, int32_t colour, int16_t arrow, const QString& label, bool bold)
{
    vb::skip([&] {
        DrawLabelledPolarLine(
            style, from.x(), from.y(), length, angle, colour, arrow, label, bold ? vb::True : vb::False);
    });
    return currentDrawingPoint();
}

// Bisecting the length from a to b on row y (a < b): ticks, small dots, the
// bisector, its label and the four arcs that meet on the bisector.
void drawRowBisection(int a, int b, int y, const QString& label, int32_t colour)
{
    // Ticks at b and then a start 13 above the row, so that each one crosses the row.
    lineBy(float(b), float(y - 13), 0, 25, 12);
    lineBy(float(a), float(y - 13), 0, 25, 12);
    vb::skip(DrawSmallDot, b, y, 12);
    vb::skip(DrawSmallDot, a, y, 12);
    // The bisector at a + 25 is the midpoint only when b - a is 50, which holds for both calls:
    // 450 to 500 gives 475, and 365 to 415 gives 390.
    lineBy(float(a + 25), float(y - 38), 0, 75, 1);
    printFigureText(b + 5, y + 20, label, colour, false);
    // A radius more than half the gap lets the arcs from a and b cross. With a gap of 50 it is 35,
    // so they meet above and below the row on the bisector.
    const float radius = 0.7f * float(b - a);
    // The arcs at 30 to 55 from a and at 125 to 150 from b meet on one side of the row; the arcs
    // at 305 to 330 and at 210 to 240 meet on the other.
    drawArc(0, a, y, radius, 12, 30, 55);
    drawArc(0, b, y, radius, 12, 125, 150);
    drawArc(0, a, y, radius, 12, 305, 330);
    drawArc(0, b, y, radius, 12, 210, 240);
}

} // namespace

// The twelve entries of blocks match steps = 4 times panels = 3, four to each figure, and the
// empty entries fill the fourth step of the wall and the track, which need only three.
void DrawDivideLongDistances(Geometry& window)
{
    drawConstruction(window,
        {
            .title = QStringLiteral("Dividing Longer Lengths or Distances."),
            .steps = 4,
            .beforeWrap =
                [] {
                    // Drawn before the blocks. The vertical at x 250 parts the wall from the
                    // right-hand figures, and the horizontal at y 140 parts the track, drawn above
                    // it, from the subdivision below it.
                    lineBy(250, 20, 0, 280, 6);
                    lineBy(250, 140, 420, 0, 6);
                },
            .blocks = {
                // The wall.
                [] {
                    printFigureText(20, 15, QStringLiteral("1. Inside vertical."), 0, true);
                    printFigureText(130, 27, QStringLiteral("A"), 9, true);
                    printFigureText(130, 290, QStringLiteral("B"), 9, true);
                    lineBy(50, 40, 125, 0, 8);
                    lineBy(50, 290, 125, 0, 8);
                    // The wall runs 250 high, from the A mark at y 40 down to the B mark at y 290.
                    boxAt(130, 40, 3, 250, 9, "BF");
                },
                [] {
                    // A stick 135 long, a little more than half of 250, is laid down from the top
                    // and ends at y 175.
                    boxAt(100, 40, 3, 135, 11, "BF");
                    lineBy(100, 175, 100, 0, 8, 2);
                },
                [] {
                    // The same stick laid up from the bottom ends at y 155. This leaves an overlap
                    // of 20 between 155 and 175, whose centre at 165 is the wall's centre.
                    boxAt(110, 290, 3, -135, 13, "BF");
                    lineBy(110, 155, 90, 0, 8, 2);
                    printFigureText(180, 158, QStringLiteral("Overlap"), 8, false);
                },
                {},
                // The running track.
                [] {
                    printFigureText(420, 115, QStringLiteral("2. Sports Field Running Track."), 0, true);
                    lineBy(300, 20, 0, 55, 6);
                    lineBy(650, 20, 0, 55, 6);
                    lineBy(300, 48, 350, 0, 0);
                },
                [] {
                    // The track spans 350, from x 300 to x 650. A 200 rope is longer than its half
                    // of 175, so the mark from the right end falls near x 450.
                    centresLine(2, { 650, 48 }, 200, 190, 9, 0, QStringLiteral("A"), true);
                    drawArc(0, 650, 48, 200, 12, 170, 190);
                    printFigureText(345, 15, QStringLiteral("Rope lines."), 9, false);
                    vb::skip(DrawDot, 650, 48, 9);
                },
                [] {
                    centresLine(2, { 300, 48 }, 200, 10, 9, 0, QStringLiteral("B"), true);
                    // The arc from 350 to 10 passes through 0, scribing around the mark near x 500
                    // that the rope from the left end reaches.
                    drawArc(0, 300, 48, 200, 12, 350, 10);
                    vb::skip(DrawDot, 300, 48, 9);
                    printFigureText(455, 88, QStringLiteral("Overlap"), 8, false);
                },
                {},
                // Sub-division.
                [] {
                    printFigureText(560, 285, QStringLiteral("3. Subdividing."), 0, true);
                    lineBy(300, 160, 0, 125, 6);
                    lineBy(650, 160, 0, 55, 6);
                    lineBy(300, 188, 350, 0, 0);
                },
                [] {
                    // Arrows 200 long from each end reach x 450 and x 500, which are the ends
                    // passed to the following drawRowBisection.
                    centresLine(0, { 650, 180 }, 200, 180, 9, vb::True, QStringLiteral("A"), true);
                },
                [] {
                    centresLine(0, { 300, 170 }, 200, 0, 9, vb::True, QStringLiteral("B"), true);
                    drawRowBisection(450, 500, 238, QStringLiteral("Bisect distance A-B"), 9);
                },
                [] {
                    // D ends at 300 + 115 = 415 and C at 475 - 110 = 365, the two ends handed to
                    // the second bisection.
                    centresLine(0, { 300, 220 }, 115, 0, 5, vb::True, QStringLiteral("D"), true);
                    centresLine(0, { 475, 230 }, 110, 180, 5, vb::True, QStringLiteral("C"), true);
                    drawRowBisection(365, 415, 278, QStringLiteral("Further bisect C-D"), 5);
                },
            },
            .panels = 3,
        });
}

void DrawRhombusCentre(Geometry& window)
{
    const int16_t angle = window.ConstructionAngle;
    const std::array<PlannedText, 3> steps = {
        constructionHeadingText(QStringLiteral("Steps to find centre.")),
        instructionText(50, QStringLiteral("1. Construct the Rhombus.")),
        instructionText(65, QStringLiteral("2. Connect the diagonals.")),
    };
    // A rhombus steep enough to reach the steps' rows stands right of its
    // place, just so its corners' letters stand clear of them.
    const QPoint home(150, 250);
    // B's corner at the unshifted place, so that C's label, drawn 225 along from B, can be planned
    // before any shift is known.
    const QPoint homeB = LabelledPolarLineEnd(home.x(), home.y(), 225, angle);
    const std::array<PlannedText, 5> labels = {
        PlannedText { .x = 135, .y = 245, .text = QStringLiteral("A") },
        PlannedText { .x = 170, .y = 233, .text = QString(Symbol::AngleMark), .size = 10, .bold = true },
        LabelledPolarLineLabel(home.x(), home.y(), 225, angle, QStringLiteral("B"), false),
        LabelledPolarLineLabel(home.x(), home.y(), 225, 0, QStringLiteral("D"), false),
        LabelledPolarLineLabel(homeB.x(), homeB.y(), 225, 0, QStringLiteral("C"), false),
    };
    // The shift is worked out from label boxes at the unshifted place, so every figure x below
    // adds shift, and the hard-coded positions of the A label and the angle mark do too.
    const int shift = figureShiftClearOf(labels, steps);
    const QPoint a(home.x() + shift, home.y());
    // c is set only by the first block and read by the second, which captures it by reference.
    // Step 2 therefore depends on the first block having run, and otherwise uses a default QPoint.
    QPoint c;
    drawConstruction(window,
        {
            .title = QStringLiteral("Finding the Centre of Rhombus."),
            .steps = 2,
            .beforeWrap =
                [&] {
                    printConstructionHeading(steps[0].text);
                    printInstruction(steps[1].y, steps[1].text);
                    printFigureText(170 + shift, 233, QString(Symbol::AngleMark), 1, true, 10);
                    drawArc(2, a.x(), a.y(), 40, 1, 0.001f, angle);
                    captionStepButton(window, 2);
                },
            .blocks = {
                [&] {
                    vb::skip(DrawDot, a.x(), a.y(), 9);
                    printFigureText(135 + shift, 245, QStringLiteral("A"), 0, false);
                    // B is 225 from A at the construction angle, and D is 225 along the
                    // horizontal.
                    const QPoint b = centresLine(0, a, 225, angle, 0, 0, QStringLiteral("B"), false);
                    vb::skip(DrawDot, b.x(), b.y(), 9);
                    const QPoint d = centresLine(0, a, 225, 0, 0, 0, QStringLiteral("D"), false);
                    vb::skip(DrawDot, d.x(), d.y(), 9);
                    // The first diagonal belongs to step 2, drawn under the sides still to come.
                    if (stepShown(window, 2))
                        lineBetween(float(b.x()), float(b.y()), float(d.x()), float(d.y()), 12, 1);
                    // C is placed by going 225 along the horizontal from B. The last side, from D
                    // at the angle, closes the rhombus, so its returned end is not needed.
                    c = centresLine(0, b, 225, 0, 0, 0, QStringLiteral("C"), false);
                    vb::skip(DrawDot, c.x(), c.y(), 9);
                    centresLine(0, d, 225, angle, 0, 0, QString(), false);
                },
                [&] {
                    printInstruction(steps[2].y, steps[2].text);
                    // The second diagonal, A to C, crosses the B-D diagonal at the rhombus's
                    // centre.
                    lineBetween(float(a.x()), float(a.y()), float(c.x()), float(c.y()), 12, 1);
                },
            },
        });
}

void DrawCircleCentre(Geometry& window)
{
    // Vertical lengths in this drawing are divided by Shared.DrawScale and horizontal ones are
    // not. So h is the vertical counterpart of the circle's radius of 100.
    const float h = 100 / Shared.DrawScale;
    drawConstruction(window,
        {
            .title = QStringLiteral("Finding the Centre of a Circle."),
            .steps = 3,
            .beforeWrap =
                [&] {
                    printConstructionHeading(QStringLiteral("Steps to find centre."));
                    printInstruction(50, QStringLiteral("1. Draw the circle."));
                    vb::skip([] { DrawCircle(CircleDiscOutlined, 425, 150, 100, 14, 0, 0, 1.0f); });
                    captionStepButton(window, 2);
                },
            .blocks = {
                {},
                [&] {
                    printInstruction(65, QStringLiteral("2. Construct a box around the circle."));
                    // The box is 200 wide, from x 325 to x 525, and 2h tall, centred on the circle
                    // at (425, 150).
                    boxAt(325, 150 - h, 200, 2 * h, 6, "B");
                },
                [&] {
                    printInstruction(80, QStringLiteral("3. Connect the corners to form diagonals."));
                    // The two diagonals join opposite corners of the box and cross at (425, 150),
                    // the circle's centre.
                    lineBetween(325, 150 + h, 525, 150 - h, 12, 1);
                    lineBetween(525, 150 + h, 325, 150 - h, 12, 1);
                },
            },
            .after =
                [] {
                    // Bisecting the angle between two tangents.
                    const float s = Shared.DrawScale;
                    // A circle of radius 50 centred at x 100 and 50 / s above y 280 touches both
                    // the vertical line at x 50 and the horizontal line at y 280.
                    vb::skip([&] { DrawCircle(0, 100, 280 - 50 / s, 50, 8, 0, 0, 1.0f); });
                    lineBy(50, 280, 0, -100 / s, 9);
                    lineBy(50, 280, 100, 0, 9);
                    // The 45 degree line from the corner (50, 280) bisects the right angle between
                    // the two tangents and passes through the small circle's centre.
                    vb::skip(DrawPolarLine, 0, 50, 280, 150, 45.0f, 12, 0);
                    vb::skip(DrawSmallDot, 50, 280, 12);
                    lineBy(250, 241, -180, 0, 2);
                    vb::skip(DrawPolarLine, 0, 250, 241, 180, 160.0f, 6, 0);
                    vb::skip(DrawPolarLine, 0, 250, 241, 180, 199.0f, 6, 0);
                    vb::skip(DrawSmallDot, 250, 241, 6);
                    vb::skip([] {
                        PrintText(50, 295, QStringLiteral("Bisecting angles method."), 0, 8, vb::False,
                            TextStyleUnderline);
                    });
                },
        });
}
