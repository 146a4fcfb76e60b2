// Bisecting a line, a perpendicular from a point and bisecting an angle.
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/LabelledPolarLine.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "topics/unlisted/ConstructionSteps.h"
#include "topics/unlisted/Geometry.h"
#include "topics/unlisted/GeometryDrawings.h"

#include <array>

namespace {

// A line through DrawBox from (x, y) by (dx, dy); the x where it ends.
int16_t bisectionLineEnd(int16_t style, int x, int y, float dx, float dy, int32_t colour)
{
    // Only x is read back. Callers use it after horizontal lines, whose ends keep y 150.
    vb::skip([&] { DrawBox(style, float(x), float(y), BoxRelative, dx, dy, colour, QString()); });
    return int16_t(currentDrawingPoint().x());
}

// A construction line without label or arrowhead.
void bisectionRadius(int style, QPoint from, int length, float angle, int32_t colour)
{
    vb::skip([&] { DrawLabelledPolarLine(style, from.x(), from.y(), length, angle, colour, 0, QString(), 0); });
}

// A labelled construction line from `from`; the point where it ends.
QPoint bisectionArm(QPoint from, int length, float angle, int32_t colour, const QString& label)
{
    // The line has style 0, no arrow and a bold label. Its end is returned, so dots and later arcs
    // can start there.
    vb::skip([&] { DrawLabelledPolarLine(0, from.x(), from.y(), length, angle, colour, 0, label, vb::True); });
    return currentDrawingPoint();
}

} // namespace

void DrawBisectLine(Geometry& window)
{
    constexpr int my = 150;
    // Step 1 sets ax and bx at every draw, before step 2 reads them.
    int16_t ax = 230, bx = 430;
    drawConstruction(window,
        {
            .title = QStringLiteral("Bisecting a Line at Right Angles."),
            .steps = 3,
            .beforeWrap =
                [] {
                    // The legend for the dot that marks a compass point sits in beforeWrap, so it
                    // shows at every step.
                    vb::skip(DrawDot, 15, 260, 2);
                    vb::skip(DrawDot, 15, 275, 2);
                    printFigureText(30, 253, QStringLiteral("Compasses point,"), 8, false);
                    printFigureText(30, 268, QStringLiteral("i.e. centre of radius."), 8, false);
                },
            .always =
                [] {
                    printFigureText(30, 285, QStringLiteral("Line lengths are unimportant."), 8, false);
                    printFigureText(30, 300, QStringLiteral("Choose any convenient radius to scribe the arcs."), 8, false);
                },
            .blocks = {
                [&] {
                    printConstructionHeading(QStringLiteral("Steps to bisect line A-B"));
                    printInstruction(50, QStringLiteral("1. Draw the line to be bisected."));
                    // The line is drawn from its midpoint at x 330, 100 each way, so the bisector
                    // J-K runs at x 330.
                    bx = bisectionLineEnd(0, 330, my, 100, 0, 0);
                    vb::skip(DrawDot, bx, my, 2);
                    printFigureText(bx, 155, QStringLiteral("B"), 2, false);
                    ax = bisectionLineEnd(0, 330, my, -100, 0, 0);
                    vb::skip(DrawDot, ax, my, 2);
                    printFigureText(225, 155, QStringLiteral("A"), 2, false);
                },
                [&] {
                    printInstruction(65, QStringLiteral("2. Scribe arcs from A and B."));
                    // The radius is 140, more than half of A-B's 200. So the arcs from A and B
                    // cross at x 330, sqrt(140^2 - 100^2), about 98, above and below the line, at
                    // about 44.4 degrees from each end. The 10-degree arcs cover those crossings.
                    bisectionRadius(2, { ax, my }, 140, 45, 6);
                    bisectionRadius(2, { bx, my }, 140, 135, 6);
                    bisectionRadius(2, { ax, my }, 140, 315, 6);
                    bisectionRadius(2, { bx, my }, 140, 225, 6);
                    drawArc(0, ax, my, 140, 12, 40, 50);
                    drawArc(0, bx, my, 140, 12, 130, 140);
                    drawArc(0, ax, my, 140, 12, 310, 320);
                    drawArc(0, bx, my, 140, 12, 220, 230);
                },
                [&] {
                    printInstruction(80, QStringLiteral("3. Draw line J-K."));
                    // J and K are centred at x 330, at the ends of the line that runs from y 260
                    // by -220 to y 40.
                    vb::skip([] { PrintTextCentred(330, 25, QStringLiteral("J"), 1, 8, vb::True, TextStylePlain); });
                    vb::skip([] { PrintTextCentred(330, 265, QStringLiteral("K"), 1, 8, vb::True, TextStylePlain); });
                    bisectionLineEnd(0, 330, 260, 0, -220, 1);
                    // The small DrawBox at (330, 150) sits where J-K crosses A-B.
                    vb::skip([] { DrawBox(0, 330, my, BoxRelative, 12, 10, 9, QStringLiteral("B")); });
                },
            },
        });
}

void DrawPerpendicular(Geometry& window)
{
    constexpr int my = 150;
    drawConstruction(window,
        {
            .title = QStringLiteral("Construct a Perpendicular Line."),
            .steps = 5,
            .beforeWrap =
                [&] {
                    captionStepButton(window, 2);
                    printConstructionHeading(QStringLiteral("Steps to construct Perpendicular."));
                    printInstruction(50, QStringLiteral("1. Draw the Line X-Y."));
                },
            .blocks = {
                [] {
                    // X-Y runs 150 each way from x 330 along y 150, and the perpendicular is built
                    // at x 330.
                    const int16_t right = bisectionLineEnd(0, 330, my, 150, 0, 0);
                    printFigureText(right, 155, QStringLiteral("Y"), 2, true);
                    bisectionLineEnd(0, 330, my, -150, 0, 0);
                    printFigureText(175, 155, QStringLiteral("X"), 2, true);
                },
                [] {
                    printInstruction(65, QStringLiteral("2. Choose compass point P."));
                    printFigureText(340, 65, QStringLiteral("P"), 9, true, 9);
                    // P is at (330, 74), 76 above X-Y.
                    vb::skip(DrawDot, 330, 74, 9);
                },
                [] {
                    printInstruction(80, QStringLiteral("3. Draw two arcs A and B."));
                    // The dashed lines run from P to A (230, 150) and to B (430, 150), each 100
                    // either side of x 330.
                    lineBetween(330, 74, 230, my, 6, 2);
                    lineBetween(330, 74, 430, my, 6, 2);
                    drawArc(0, 330, 74, 140, 12, 215, 235);
                    drawArc(0, 330, 74, 140, 12, 305, 325);
                    vb::skip(DrawDot, 230, int(my), 12);
                    printFigureText(230, 155, QStringLiteral("A"), 12, true);
                    vb::skip(DrawDot, 430, int(my), 12);
                    printFigureText(430, 155, QStringLiteral("B"), 12, true);
                },
                [] {
                    printInstruction(95, QStringLiteral("4. Draw two further arcs point C."));
                    // C at (330, 226) lies 76 below X-Y, as P's mirror image, so C and P together
                    // fix the line at x 330.
                    lineBetween(330, 226, 230, my, 6, 2);
                    lineBetween(330, 226, 430, my, 6, 2);
                    drawArc(0, 230, my, 140, 6, 305, 325);
                    drawArc(0, 430, my, 140, 6, 215, 235);
                    printFigureText(340, 222, QStringLiteral("C"), 6, true);
                    vb::skip(DrawDot, 330, 226, 6);
                },
                [] {
                    printInstruction(110, QStringLiteral("5. From C to P, construct perpendicular."));
                    // The line from the foot up 110 to y 40 passes P, and the dashed line down 110
                    // to y 260 passes C.
                    bisectionLineEnd(0, 330, my, 0, -110, 1);
                    vb::skip([] { DrawBox(0, 330, my, BoxRelative, 12, -10, 8, QStringLiteral("B")); });
                    bisectionLineEnd(2, 330, my, 0, 110, 6);
                },
            },
        });
}

void DrawBisectAngle(Geometry& window)
{
    const int16_t angle = window.ConstructionAngle;
    // Half may end in .5: an angle of 25 gives 12.5, which signedNumberText writes without
    // trailing zeros.
    const double half = angle / 2.0;
    const QString armX = QStringLiteral("X ") + signedNumberText(angle) + Symbol::Degree;
    const QString bisector = QStringLiteral("C ") + signedNumberText(half) + Symbol::Degree;
    // These texts serve both the clearance check and the printing in the blocks, so the texts
    // checked are the ones printed.
    const std::array<PlannedText, 5> steps = {
        constructionHeadingText(
            QStringLiteral("Steps to bisect an angle of ") + signedNumberText(angle) + Symbol::Degree),
        instructionText(50, QStringLiteral("1. Draw the lines for the angle to be bisected.")),
        instructionText(70, QStringLiteral("2. Scribe two lines at A and B.")),
        instructionText(90, QStringLiteral("3. From points A and B scribe two futher lines.")),
        instructionText(110, QStringLiteral("4. Draw line O - C through intersection.")),
    };
    // An arm steep enough to reach the steps' rows takes the figure right,
    // just so its labels stand clear of them.
    const QPoint home(150, 275);
    // Each label copies one the drawing makes at home: the same length, angle, text and boldness
    // as the bisectionArm calls, and the same places as the O and angle-mark prints. A change to
    // one needs the same change here, or the shift is found for labels that are never drawn.
    const std::array<PlannedText, 7> labels = {
        PlannedText { .x = 135, .y = 270, .text = QStringLiteral("O"), .bold = true },
        PlannedText { .x = 170, .y = 258, .text = QString(Symbol::AngleMark), .size = 10, .bold = true },
        LabelledPolarLineLabel(home.x(), home.y(), 300, angle, armX, true),
        LabelledPolarLineLabel(home.x(), home.y(), 300, 0, QStringLiteral("Y"), true),
        LabelledPolarLineLabel(home.x(), home.y(), 150, angle, QStringLiteral("A"), true),
        LabelledPolarLineLabel(home.x(), home.y(), 150, 0, QStringLiteral("B"), true),
        LabelledPolarLineLabel(home.x(), home.y(), 450, float(half), bisector, true),
    };
    // The shift is found over all five texts, shown or not, and every x of the figure below adds
    // it.
    const int shift = figureShiftClearOf(labels, steps);
    const QPoint o(home.x() + shift, home.y());
    QPoint a, b;
    drawConstruction(window,
        {
            .title = QStringLiteral("Bisecting an Angle."),
            .steps = 4,
            .always =
                [&] {
                    // Drawn at every step: the angle mark, a radius-40 arc across the angle, the
                    // heading and instruction 1.
                    printFigureText(170 + shift, 258, QString(Symbol::AngleMark), 1, true, 10);
                    drawArc(2, o.x(), o.y(), 40, 1, 0.001f, angle);
                    printConstructionHeading(steps[0].text);
                    printInstruction(steps[1].y, steps[1].text);
                },
            .blocks = {
                [&] {
                    vb::skip(DrawDot, o.x(), o.y(), 9);
                    printFigureText(135 + shift, 270, QStringLiteral("O"), 9, true);
                    const QPoint x = bisectionArm(o, 300, angle, 8, armX);
                    vb::skip(DrawDot, x.x(), x.y(), 12);
                    const QPoint y = bisectionArm(o, 300, 0, 8, QStringLiteral("Y"));
                    vb::skip(DrawDot, y.x(), y.y(), 12);
                },
                [&] {
                    printInstruction(steps[2].y, steps[2].text);
                    // A and B lie 150 along the arms. Steps 3 and 4 read a and b, and they only
                    // run after this block in the same draw.
                    a = bisectionArm(o, 150, angle, 5, QStringLiteral("A"));
                    vb::skip(DrawDot, a.x(), a.y(), 5);
                    b = bisectionArm(o, 150, 0, 5, QStringLiteral("B"));
                    vb::skip(DrawDot, b.x(), b.y(), 5);
                    drawArc(0, o.x(), o.y(), 150, 12, float(angle - 10), float(angle + 10));
                    drawArc(0, o.x(), o.y(), 150, 12, 350, 10);
                },
                [&] {
                    printInstruction(steps[3].y, steps[3].text);
                    // Radius-150 arcs from A about 0 degrees and from B about the angle meet at O
                    // + 150 at the angle + 150 at 0. That is the fourth corner of a rhombus, and
                    // it lies on the bisector.
                    drawArc(0, a.x(), a.y(), 150, 9, 350, 10);
                    drawArc(0, b.x(), b.y(), 150, 9, float(angle - 10), float(angle + 10));
                },
                [&] {
                    printInstruction(steps[4].y, steps[4].text);
                    // The rhombus corner lies 300 cos(half) from O, about 271.9 for 50 degrees, so
                    // the 450-long bisector runs through it.
                    const QPoint c = bisectionArm(o, 450, float(half), 1, bisector);
                    vb::skip(DrawDot, c.x(), c.y(), 1);
                    // The dashed lines from A at 0 degrees and from B at the angle, each 150 long,
                    // meet at that corner.
                    bisectionRadius(2, a, 150, 0, 6);
                    bisectionRadius(2, b, 150, angle, 6);
                },
            },
        });
}
