// Repeating an angle, and the fixed angles of 30, 60, 90 and 45 degrees.
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/LabelledPolarLine.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/unlisted/ConstructionSteps.h"
#include "topics/unlisted/Geometry.h"
#include "topics/unlisted/GeometryDrawings.h"

#include <cmath>
#include <vector>

namespace {

// Where a construction lists its instructions: line n (from 1) at
// (x, firstY + 15 (n - 1)) in the given size.
struct AngleInstructions {
    int x, firstY, size;
    std::vector<QString> lines;
    void print(int n) const { printInstruction(firstY + 15 * (n - 1), lines[size_t(n - 1)], x, size); }
};

// Draws through DrawLabelledPolarLine and returns the point the drawing was left at, which is the
// line's end, so later steps can start from it.
QPoint angleLine(int16_t style, QPoint from, int length, float angle, int32_t colour, const QString& label = {},
    bool bold = false, int16_t arrow = 0)
{
    vb::skip([&] {
        DrawLabelledPolarLine(
            style, from.x(), from.y(), length, angle, colour, arrow, label, bold ? vb::True : vb::False);
    });
    return currentDrawingPoint();
}

// The end of a DrawBox line, back in whole drawing units.
QPoint boxLineEnd()
{
    // With no current picture the end is (0, 0). Unlike currentDrawingPoint, Shared.DrawOffsetX is
    // removed from x and y is divided by Shared.DrawScale before rounding.
    vb::PictureBox* pic = Shared.CurrentPicture;
    int16_t x = 0;
    int16_t y = 0;
    if (pic) {
        vb::skip([&] { x = vb::CInt(double(pic->CurrentX()) - Shared.DrawOffsetX); });
        vb::skip([&] { y = vb::CInt(double(pic->CurrentY()) / Shared.DrawScale); });
    }
    return { x, y };
}

// The chord of an angle on a circle of the radius, in single precision.
float chordOf(float radius, float angle)
{
    // 2r sin(angle / 2): chordOf(75, 50) is 150 sin 25 degrees, about 63.4, and chordOf(150, 60)
    // is 150, the side of an equilateral triangle.
    return float(2 * radius * std::sin(double(angle / 2 * DegreesToRadians)));
}

QString degrees(const char* number)
{
    return QString::fromLatin1(number) + Symbol::Degree;
}

} // namespace

void DrawRepeatAngle(Geometry& window)
{
    // O is the vertex of the angle to copy, and J starts the copy on line C-D. Q lies 75 right of
    // J, where the step 4 arc of radius 75 (the O-X distance) meets that line.
    const QPoint o(50, 150), j(350, 270), q(425, 270);
    const AngleInstructions text { 320, 30, 8,
        { QStringLiteral("1. Draw the lines for the angle to be copied A-O-B."),
            QStringLiteral("2. Draw an arc to determine points X and Y."), QStringLiteral("3. Draw line C to D."),
            QStringLiteral("4. Repeat the O,X radius centred on J, beginning at Q."),
            QStringLiteral("5. Using compasses copy the distance X to Y."),
            QStringLiteral("6. Draw arc using distance X to Y to cut radius at R."),
            QStringLiteral("7. Draw line J,K to reproduce original angle.") } };
    const int16_t theta = window.ConstructionAngle;
    // The angle is drawn split evenly about the horizontal, with arms at +h and -h, so h is half
    // of it.
    const float h = float(theta) / 2;
    // Step 2 sets x and y, and step 5 reads them. Step 5 never runs in a draw without step 2
    // running before it.
    QPoint x, y;
    drawConstruction(window,
        {
            .title = QStringLiteral("Repeating an angle."),
            .steps = 7,
            .beforeWrap =
                [&] {
                    // vb::Str puts a blank before a number that is not negative, which keeps it
                    // apart from "of".
                    printConstructionHeading(
                        QStringLiteral("Steps to copy an angle of") + vb::Str(int(theta)) + Symbol::Degree, 320, 10);
                    // Instruction 1 sits in beforeWrap, so it shows at every step.
                    text.print(1);
                },
            .blocks = {
                [&] {
                    angleLine(0, o, 150, h, 0, QStringLiteral("A"), true);
                    angleLine(0, o, 150, -h, 0, QStringLiteral("B"), true);
                    printFigureText(35, 145, QStringLiteral("O"), 0, true);
                    // The radius-20 arc from -h to h marks the angle at O.
                    drawArc(0, o.x(), o.y(), 20, 9, 360 - h, h);
                },
                [&] {
                    text.print(2);
                    x = angleLine(0, o, 75, h, 0);
                    printFigureText(x.x() - 10, x.y() - 10, QStringLiteral("X"), 9, true);
                    vb::skip(DrawDot, x.x(), x.y(), 12);
                    y = angleLine(0, o, 75, 360 - h, 0);
                    printFigureText(y.x() - 10, y.y() + 5, QStringLiteral("Y"), 9, true);
                    vb::skip(DrawDot, y.x(), y.y(), 12);
                    drawArc(0, o.x(), o.y(), 75, 12, 360 - h, h);
                },
                [&] {
                    text.print(3);
                    // The line runs 400 right from (250, 270), so C and D label its ends at x 250
                    // and 650; J, at x 350, lies on it.
                    lineBy(250, 270, 400, 0, 0);
                    printFigureText(250, 275, QStringLiteral("C"), 9, true);
                    printFigureText(650, 275, QStringLiteral("D"), 9, true);
                },
                [&] {
                    text.print(4);
                    // The arc of radius 75 from J runs from 0.0001 to 120 degrees, which covers
                    // the copied arm for any angle up to 90.
                    drawArc(0, j.x(), j.y(), 75, 12, 0.0001f, 120);
                    printFigureText(350, 275, QStringLiteral("J"), 2, true);
                    vb::skip(DrawDot, q.x(), q.y(), 12);
                    vb::skip(DrawDot, j.x(), j.y(), 2);
                    angleLine(2, j, 75, h, 8, QString(), false, vb::True);
                },
                [&] {
                    text.print(5);
                    vb::skip([&] {
                        // The box goes from X to Y in absolute coordinates and shows the compass
                        // span that step 6 copies.
                        DrawBox(2, float(x.x()), float(x.y()), BoxAbsolute, float(y.x()), float(y.y()), 6, QString());
                    });
                    // The label of Q comes with this step, though its dot came with the last.
                    printFigureText(425, 275, QStringLiteral("Q"), 12, true);
                },
                [&] {
                    text.print(6);
                    // The chord of theta on radius 75 equals the X-Y distance, so it is the span
                    // set at Q.
                    const float chord = chordOf(75, float(theta));
                    // Q, J and R form an isosceles triangle with theta at J, so the angle at Q is
                    // 90 - h and the direction from Q to R is 180 - (90 - h) = 90 + h. For theta
                    // 50: h is 25, the direction is 115, and the chord is about 63.4, drawn as 63.
                    const int16_t direction = vb::CInt(180 - (90 - double(h)));
                    angleLine(2, q, vb::CInt(double(chord)), direction, 8, QStringLiteral("R"), true);
                    // A 20-degree arc of the chord's radius about that direction marks R.
                    drawArc(0, q.x(), q.y(), chord, 12, float(direction - 10), float(direction + 10));
                },
                [&] {
                    text.print(7);
                    // J-K at the full angle, 150 long like the original arms, completes the copy.
                    angleLine(0, j, 150, theta, 9, QStringLiteral("K"), true);
                },
            },
        });
}

void DrawFixedAngles30(Geometry& window)
{
    // P is the vertex. Q lies 150 right of P on the step 2 arc, and D lies 75 right of P on the
    // step 5 arc.
    const QPoint p(325, 275), q(475, 275), d(400, 275);
    const AngleInstructions text { 30, 30, 8,
        { QStringLiteral("1. Begin with a base line A - B."),
            QStringLiteral("2. Draw suitable radius centred on P beginning at Q."),
            QStringLiteral("3. Scribe an arc of same radius from Q."),
            QStringLiteral("4. Construct 60") + Symbol::Degree + QStringLiteral(" line P-R."),
            QStringLiteral("5. Draw arcs C,D from point P."), QStringLiteral("6. Scribe arcs at point E from C and D."),
            QStringLiteral("7. Join points P and E to bisect 60") + Symbol::Degree + QStringLiteral(" angle.") } };
    // Step 5 sets c and step 6 reads it; step 6 only ever runs after step 5 in the same draw.
    QPoint c;
    drawConstruction(window,
        {
            .title = QStringLiteral("Draw Fixed Angles of 30") + Symbol::Degree + QStringLiteral(" and 60")
                + Symbol::Degree + QStringLiteral("."),
            .steps = 7,
            .beforeWrap =
                [&] {
                    printConstructionHeading(QStringLiteral("Steps to construct 30") + Symbol::Degree
                            + QStringLiteral(" and 60") + Symbol::Degree + QStringLiteral(" angles."),
                        30, 10);
                    text.print(1);
                },
            .blocks = {
                [&] {
                    lineBy(225, 275, 400, 0, 0);
                    printFigureText(225, 280, QStringLiteral("A"), 9, true);
                    printFigureText(625, 280, QStringLiteral("B"), 9, true);
                },
                [&] {
                    text.print(2);
                    drawArc(0, p.x(), p.y(), 150, 12, 0.0001f, 120);
                    vb::skip(DrawDot, p.x(), p.y(), 5);
                    printFigureText(325, 280, QStringLiteral("P"), 5, true);
                    vb::skip(DrawDot, q.x(), q.y(), 12);
                    printFigureText(475, 280, QStringLiteral("Q"), 12, true);
                },
                [&] {
                    text.print(3);
                    // The chord is 150, so P, Q and R make an equilateral triangle. The line from
                    // Q at 120 degrees ends at R on P's arc, at 60 degrees from P.
                    const float chord = chordOf(150, 60);
                    const QPoint r = angleLine(2, q, vb::CInt(double(chord)), 120, 6);
                    vb::skip(DrawDot, r.x(), r.y(), 12);
                    printFigureText(r.x() - 10, r.y() - 20, QStringLiteral("R"), 12, true);
                    drawArc(0, q.x(), q.y(), 150, 12, 110, 130);
                },
                [&] {
                    text.print(4);
                    // The 60 degree line from P is 225 long, so it runs past R, which is 150 out.
                    angleLine(0, p, 225, 60, 9, degrees("60"));
                },
                [&] {
                    text.print(5);
                    drawArc(0, p.x(), p.y(), 75, 2, 50, 70);
                    // C is 75 along the 60 degree line, as D is 75 along the base, so both lie on
                    // the same arc about P.
                    c = angleLine(2, p, 75, 60, 9);
                    drawArc(0, p.x(), p.y(), 75, 2, 350, 10);
                    vb::skip(DrawDot, c.x(), c.y(), 2);
                    printFigureText(c.x() - 10, c.y() - 20, QStringLiteral("C"), 2, true);
                    vb::skip(DrawDot, d.x(), d.y(), 2);
                    printFigureText(400, 280, QStringLiteral("D"), 2, true);
                },
                [&] {
                    text.print(6);
                    // The 15 degree line from C and the 45 degree line from D mirror each other
                    // across the 30 degree line: reflecting there maps a direction a to 60 - a,
                    // and D to C. So the two lines meet on that line, at E.
                    angleLine(2, c, 150, 15, 6);
                    drawArc(0, c.x(), c.y(), 150, 12, 5, 25);
                    const QPoint e = angleLine(2, d, 150, 45, 6);
                    vb::skip(DrawDot, e.x(), e.y(), 2);
                    printFigureText(e.x() + 10, e.y() - 20, QStringLiteral("E"), 2, true);
                    drawArc(0, d.x(), d.y(), 150, 12, 35, 55);
                },
                [&] {
                    text.print(7);
                    // The 30 degree line from P, 300 long, runs through E.
                    angleLine(0, p, 300, 30, 2, degrees("30"));
                },
            },
        });
}

void DrawFixedAngles90(Geometry& window)
{
    // P is the vertex, and Q lies 150 right of it on the step 2 arc. A and B are fixed points for
    // the 45 degree part, with B 190 right of P.
    const QPoint p(170, 275), q(320, 275), a(170, 128), b(360, 275);
    const AngleInstructions text { 430, 30, 7,
        { QStringLiteral("1. Begin with a base line J - K."),
            QStringLiteral("2. Draw suitable radius centred on P from Q."),
            QStringLiteral("3. With same radius scribe arcs E and F."),
            QStringLiteral("4. Construct intersect G from points E and F."),
            QStringLiteral("5. Draw 90") + Symbol::Degree + QStringLiteral(" angle, from P through G."),
            QStringLiteral("6. Scribe arcs A and B from point P."),
            QStringLiteral("7. Scribe arcs C from points A and B."),
            QStringLiteral("8. Draw 45") + Symbol::Degree + QStringLiteral(" angle, from P through C.") } };
    // The working angle is kept in the window's angle field.
    window.ConstructionAngle = 60;
    // chord, e and f carry values from step 3 to the later steps, and step 3 always runs before
    // those steps. When only steps 1 and 2 show, chord stays 0.
    float chord = 0;
    QPoint e, f;
    drawConstruction(window,
        {
            .title = QStringLiteral("Draw Fixed Angles of 90") + Symbol::Degree + QStringLiteral(" and 45")
                + Symbol::Degree + QStringLiteral("."),
            .steps = 8,
            .beforeWrap =
                [&] {
                    printConstructionHeading(QStringLiteral("Steps to construct 45") + Symbol::Degree
                            + QStringLiteral(" and 90") + Symbol::Degree + QStringLiteral(" angles."),
                        430, 10);
                    text.print(1);
                },
            .blocks = {
                [&] {
                    lineBy(70, 275, 400, 0, 0);
                    printFigureText(70, 280, QStringLiteral("J"), 9, true);
                    printFigureText(470, 280, QStringLiteral("K"), 9, true);
                },
                [&] {
                    text.print(2);
                    drawArc(0, p.x(), p.y(), 150, 12, 0.0001f, 180);
                    vb::skip(DrawDot, p.x(), p.y(), 2);
                    printFigureText(170, 280, QStringLiteral("P"), 2, true);
                    vb::skip(DrawDot, q.x(), q.y(), 12);
                    printFigureText(320, 280, QStringLiteral("Q"), 12, true);
                },
                [&] {
                    text.print(3);
                    // ConstructionAngle is 60 here, because it is set at the top of every draw, so
                    // chord is chordOf(150, 60) = 150.
                    chord = chordOf(150, float(window.ConstructionAngle));
                    // The direction from Q to E is 180 - (90 - 30) = 120, which puts E at P + 150
                    // at 60 degrees. ConstructionAngle keeps 120 for step 4.
                    window.ConstructionAngle = vb::CInt(180 - (90 - window.ConstructionAngle / 2.0));
                    e = angleLine(2, q, vb::CInt(double(chord)), window.ConstructionAngle, 6);
                    drawArc(0, q.x(), q.y(), chord, 12, 115, 125);
                    // F lies 150 left of E at the same height, which is P + 150 at 120 degrees,
                    // also on P's arc. boxLineEnd reads that end back.
                    lineBy(e.x(), e.y(), -chord, 0, 6, 2);
                    f = boxLineEnd();
                    drawArc(0, e.x(), e.y(), chord, 12, 175, 185);
                    vb::skip(DrawDot, e.x(), e.y(), 12);
                    vb::skip(DrawDot, f.x(), f.y(), 12);
                    printFigureText(e.x(), e.y() - 20, QStringLiteral("E"), 12, true);
                    printFigureText(f.x(), f.y() - 20, QStringLiteral("F"), 12, true);
                },
                [&] {
                    text.print(4);
                    angleLine(2, f, vb::CInt(double(chord)), 60, 6);
                    drawArc(0, f.x(), f.y(), chord, 12, 55, 65);
                    const QPoint g = angleLine(2, e, vb::CInt(double(chord)), window.ConstructionAngle, 6);
                    printFigureText(g.x() + 10, g.y() - 20, QStringLiteral("G"), 12, true);
                    drawArc(0, e.x(), e.y(), chord, 12, 115, 125);
                },
                [&] {
                    text.print(5);
                    angleLine(0, p, 300, 90, 9, degrees("90"));
                },
                [&] {
                    text.print(6);
                    // The radii are 1.25 * 150 = 187.5 and 1.25 * 152 = 190; the second matches
                    // B's offset of 190 from P.
                    drawArc(0, p.x(), p.y(), 1.25f * chord, 2, 85, 95);
                    drawArc(0, p.x(), p.y(), 1.25f * (chord + 2), 2, 355, 5);
                    vb::skip(DrawDot, a.x(), a.y(), 2);
                    vb::skip(DrawDot, b.x(), b.y(), 2);
                    printFigureText(180, 128, QStringLiteral("A"), 2, true);
                    printFigureText(362, 280, QStringLiteral("B"), 2, true);
                },
                [&] {
                    text.print(7);
                    lineBy(a.x(), a.y(), 190, 0, 6, 2);
                    drawArc(0, a.x(), a.y(), 190, 6, 355, 5);
                    lineBy(b.x(), b.y(), 0, -150, 6, 2);
                    const QPoint end = boxLineEnd();
                    printFigureText(end.x() + 10, end.y() - 25, QStringLiteral("C"), 6, true);
                    drawArc(0, b.x(), b.y(), 187, 6, 85, 95);
                },
                [&] {
                    text.print(8);
                    // After a draw, ConstructionAngle is left at 60, 120 or 45, depending on
                    // whether the last step shown is before step 3, from 3 to 7, or step 8.
                    window.ConstructionAngle = 45;
                    angleLine(0, p, 300, window.ConstructionAngle, 2, degrees("45"));
                },
            },
        });
}
