/*
 * Draws circle-theorem lessons about a fixed centre: the right angle in a semicircle, the
 * circumference angle, the subtended angle and a cyclic quadrilateral. Each one reads its inputs
 * from CircleAngles and draws through the shared primitives, with each step wrapped in vb::skip.
 * Radii are drawn by helpers that read back their ends as optional points, and sides, labels and
 * markers that need a missing point are simply not drawn. Labelled rows come from printPlacedTexts
 * with a ValueTexts from circleTexts, and the worked calculation is printed after
 * closeCircleDrawing. orderAngles must run before the start and end are read, since it may swap
 * them in w.
 */
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/DrawnTextClearance.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/unlisted/CircleAngles.h"
#include "topics/unlisted/CircleDrawings.h"
#include "topics/unlisted/CircleFigureParts.h"
#include "topics/unlisted/CircleTexts.h"

#include <cmath>

namespace {

constexpr int16_t TheoremX = 500;
constexpr int16_t TheoremY = 135;
// Degrees-to-radians factor for the std::sin and std::cos calls below.
constexpr float TheoremRadians = 0.017453292f;

// A straight side in style 0, drawn only when both ends are known.
void side(const std::optional<CirclePoint>& from, const std::optional<CirclePoint>& to, int32_t colour)
{
    if (from && to)
        vb::skip([&] { DrawBox(0, from->x, from->y, BoxAbsolute, to->x, to->y, colour, QString()); });
}

// Draws a radius from the theorem centre, rounding its length with vb::CInt. Returns the end read
// back from lineEnd, or nothing when that read fails.
std::optional<CirclePoint> radiusTo(float radius, float angle, int32_t colour)
{
    vb::skip([&] { DrawPolarLine(0, TheoremX, TheoremY, vb::CInt(radius), angle, colour, vb::False); });
    return pointOf(lineEnd);
}

// The offset is added before rounding, so the text lands dx, dy from the point. Nothing is printed
// for a missing point.
void textAt(const std::optional<CirclePoint>& point, int dx, int dy, const QString& text, int32_t colour)
{
    if (point)
        vb::skip([&] {
            PrintText(vb::CInt(point->x + dx), vb::CInt(point->y + dy), text, colour, 8, vb::False, TextStylePlain);
        });
}

// A radius's label beside its end; where it would lie over a text drawn before
// it (an axis's degrees, by an end at 0°), the first row below the end where
// it stands clear.
void labelBesideEnd(const std::optional<CirclePoint>& end, const QString& text, int32_t colour)
{
    if (!end)
        return;
    // Only the row changes between tries; the label always starts 10 to the right of the end.
    const int x = vb::CInt(end->x + 10);
    for (int dy : { -5, 10, 25 })
        if (!LiesOverDrawnText(x, vb::CInt(end->y + dy), text, 8, false)) {
            textAt(end, 10, dy, text, colour);
            return;
        }
    // When all three rows overlap, the first row is used anyway, so the label is always printed.
    textAt(end, 10, -5, text, colour);
}

// The class of an angle; the exact right, straight and full angles have their
// own names.
QString angleClass(const char* start, float angle, bool reflexToo)
{
    // The comparisons are exact, so 89.99 counts as acute and only exactly 90 is a right angle. An
    // angle of 180 or more that the rules do not cover, such as 200 with reflexToo false, gives an
    // empty text.
    const QString lead = QString::fromUtf8(start);
    if (angle < 90)
        return lead + QStringLiteral(" is acute.");
    if (angle == 90)
        return lead + QStringLiteral(" is a right angle.");
    if (angle < 180)
        return lead + QStringLiteral(" is obtuse.");
    if (angle == 180)
        return lead + QStringLiteral(" is a straight angle.");
    if (reflexToo && angle < 360)
        return lead + QStringLiteral(" is reflex.");
    if (reflexToo && angle == 360)
        return lead + QStringLiteral(" is a full turn.");
    return {};
}

// The start and end angles in order: the fields are exchanged when the start
// is the greater, and the labels show what the fields then hold.
void orderAngles(CircleAngles& w)
{
    // Equal angles are left as they are and the labels are not touched.
    if (w.StartAngle <= w.EndAngle)
        return;
    std::swap(w.StartAngle, w.EndAngle);
    w.showHeldAngle(0, w.StartAngle);
    w.showHeldAngle(1, w.EndAngle);
}

// Circle of the angle drawings, filled, with its axes and their degrees.
struct AngleAxes {
    // Radius of the circle in drawing units.
    float radius;
    // Fill colour passed to setCircleFill for the disc.
    int32_t fill;
    float reach; // half-length of the axes, as a share of the radius
    // Amount cut from each end of the vertical axis, so the vertical axis is 2 × inset shorter
    // than the horizontal one.
    int16_t verticalInset;
};

void drawAngleCircle(const AngleAxes& axes)
{
    setCircleFill(axes.fill, true);
    drawWholeCircle(0, TheoremX, TheoremY, axes.radius, 0);
    setCircleFill(0, false);
    // Half the axis length, divided by DrawScale. With a DrawScale of 1, radius 115 and reach
    // 1.05, h = 120.75, so the horizontal axis spans 241.5 across the centre.
    const float h = axes.reach * axes.radius / Shared.DrawScale;
    vb::skip([&] { DrawBox(0, TheoremX - h, TheoremY, BoxRelative, 2 * h, 0, 11, QString()); });
    vb::skip([&] {
        DrawBox(0, TheoremX, TheoremY - h + axes.verticalInset, BoxRelative, 0, 2 * h - 2 * axes.verticalInset, 11,
            QString());
    });
}

void printAxisLabel(double x, double y, const char* text)
{
    vb::skip([&] { PrintText(vb::CInt(x), vb::CInt(y), QString::fromUtf8(text), 1, 8, vb::False, TextStylePlain); });
}

// The radii to the vertex at 0 and to the start and end, the labels beside
// the two and the chords from the vertex. The vertex is returned.
std::optional<CirclePoint> drawAngleLines(float radius, float s, float e, int32_t vertexColour, int32_t otherColour)
{
    // The vertex is the circle's point at 0°. Every chord here starts from it, so a missing vertex
    // leaves both chords undrawn.
    const std::optional<CirclePoint> v = radiusTo(radius, 0, vertexColour);
    const std::optional<CirclePoint> sp = radiusTo(radius, s, otherColour);
    const std::optional<CirclePoint> ep = radiusTo(radius, e, otherColour);
    labelBesideEnd(sp, QStringLiteral("Start angle."), 4);
    labelBesideEnd(ep, QStringLiteral("End angle."), 2);
    side(v, sp, 4);
    side(v, ep, 4);
    return v;
}

// "Circumference angle = (e - s) / 2 = ..." at y on Calcbox.
void printHalfDifference(float s, float e, int16_t y)
{
    // The fraction shows (e - s) / 2, followed by its value. For example, s = 40 and e = 140 give
    // 50°.
    printPlacedTexts(
        {
            { .x = 10,
                .y = y,
                .text = "Circumference angle",
                .colour = 9,
                .numerator = "{e} - {s}",
                .denominator = "2",
                .addEquals = true },
            { .x = 10, .y = y, .text = "= {half}°", .colour = 9, .afterPrevious = true },
        },
        circleTexts({ { "e", plain(e) }, { "s", plain(s) }, { "half", plain((e - s) / 2) } }));
}

} // namespace

void DrawCircleTheorem(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    const float a = w.AngleA;
    // The disc is followed by its outline at the same radius 100, so the diameter runs from x 400
    // to 600 along y 135.
    vb::skip([&] { DrawCircle(CircleDisc, TheoremX, TheoremY, 100, 14, 0, 0, 1.0f); });
    drawWholeCircle(0, TheoremX, TheoremY, 100, 0);
    vb::skip([&] { DrawBox(0, 400, 60, BoxRelative, 0, 150, 6, QString()); });
    printPlacedTexts({ { 385, 45, "A", 6, 8, true }, { 385, 205, "B", 6, 8, true } });
    vb::skip([&] { DrawBox(0, 400, 135, BoxAbsolute, 600, 135, 1, QString()); });
    // A line from one end of a diameter at angle a meets the circle after 2R cos a, here 200 cos
    // a. For a = 30 that is 173, so p lies on the circle and the triangle to (600, 135) is
    // inscribed.
    const int16_t chord = vb::CInt(200 * std::cos(a * TheoremRadians));
    vb::skip([&] { DrawPolarLine(0, 400, 135, chord, a, 1, vb::False); });
    const std::optional<CirclePoint> p = pointOf(lineEnd);
    side(p, CirclePoint { 600, 135 }, 1);
    // Below 1 degree the marker from 1 to a would run almost all the way round.
    if (a >= 1)
        drawArcDegrees(0, 400, 135, 30, 12, 1, a);
    // The marker at the far end spans 90 + a to 180, which is 90 - a degrees: the angle c printed
    // below.
    drawArcDegrees(0, 600, 135, 30, 5, 90 + a, 180);
    // The marker at p needs p, so it is left out when the end could not be read.
    if (p)
        drawArcDegrees(0, p->x, p->y, 30, 9, 180 + a, 270 + a);
    drawArcDegrees(0, 400, 135, 30, 3, a, 90);
    printPlacedTexts({ { 415, 125, "a°", 12 }, { 585, 125, "c°", 5 }, { 380, 120, "'a°", 3 } });
    textAt(p, -10, 5, QStringLiteral("b°"), 9);
    // Only a goes through angleText; c and the worked value are plain numbers, and the rows add
    // their own degree signs.
    const ValueTexts t = circleTexts({ { "a", angleText(a) }, { "c", plain(90 - a) }, { "aValue", plain(a) } });
    printPlacedTexts(
        {
            { 20, 50, "angle a = {a}", 12, 8, true },
            { 20, 75, "angle b = 90°", 9, 8, true },
            { 20, 100, "angle c = {c}°", 5, 8, true },
            { 20, 125, "angle = 'a = {c}°", 3, 8, true },
            { 20, 245, "The angles formed from a triangle drawn within a circle.", 6, 8, true },
            { 20, 260, "The diameter of the circle is the triangle hypotenuse.", 1, 8, true },
            { 20, 275, "Angle b always 90°", 9, 8, true },
            { 20, 290, "Angle a can be found from line A - B (tangent)", 12, 8, true },
            { 20, 305, "drawn 90° to hypotenuse (diameter).", 12, 8, true },
        },
        t);
    closeCircleDrawing(w);
    printPlacedTexts({ { 10, 25, "angle 'a = 90 - {aValue} = {c}°", 9 } }, t);
}

void DrawCircumferenceAngle(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    const float R = 115;
    // The fixed radius is stored in w.CircleRadius as well as being drawn.
    w.CircleRadius = R;
    drawAngleCircle({ R, 10, 1.05f, 5 });
    // This repeats the axis half-length worked out in drawAngleCircle so that the degree labels
    // sit just past the axis ends.
    const float h = 1.05f * R / Shared.DrawScale;
    printAxisLabel(500 + h + 25, 130, "0°");
    printAxisLabel(495, 135 - h - 10, "90°");
    printAxisLabel(500 - h - 50, 130, "180°");
    printAxisLabel(490, 135 + h, "270°");
    orderAngles(w);
    const float s = w.StartAngle, e = w.EndAngle;
    // The inscribed angle is half the arc between the ordered start and end, e.g. 40 and 140 give
    // 50.
    const float half = (e - s) / 2;
    printPlacedTexts(
        {
            { 20, 50, "Start angle {s}°", 4, 8, true },
            { 20, 75, "End angle {e}°", 2, 8, true },
        },
        circleTexts({ { "s", plain(s) }, { "e", plain(e) } }));
    const std::optional<CirclePoint> v = drawAngleLines(R, s, e, 12, 12);
    // A chord from the 0° point to a point at θ runs at 90 + θ/2. The marker therefore starts on
    // the chord to the start point and spans half degrees. With s = 40 and e = 140 it runs from
    // 110 to 160.
    if (v)
        drawArcDegrees(0, v->x, v->y, 30, 4, 90 + s / 2, 90 + s / 2 + half);
    textAt(v, -10, -5, AngleSign, 1);
    printPlacedTexts(
        {
            { 20, 115, "{class}", 1, 8, true },
            { 20, 145, "angle ø = {half}°", 1, 8, true },
            { 20, 255, "The vertex of the angles is positioned on", 6, 8, true },
            { 20, 270, "the circumference of the circle.", 6, 8, true },
            { 20, 285, "Acute angles are < 90°", 1, 8, true },
            { 20, 300, "Obtuse angles are > 90° and < 180°", 1, 8, true },
        },
        circleTexts({ { "class", angleClass("Circumference angle", half, false) }, { "half", plain(half) } }));
    closeCircleDrawing(w);
    printHalfDifference(s, e, 25);
}

void DrawSubtendedAngle(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    const float R = 100;
    w.CircleRadius = R;
    // This circle is smaller with a longer reach, and its vertical axis is inset 15 at each end.
    drawAngleCircle({ R, 14, 1.2f, 15 });
    const float h = 1.2f * R / Shared.DrawScale;
    printAxisLabel(500 + h + 15, 125, "0°");
    printAxisLabel(495, 135 - h, "90°");
    printAxisLabel(500 - h - 35, 130, "180°");
    printAxisLabel(490, 135 + h, "270°");
    orderAngles(w);
    const float s = w.StartAngle, e = w.EndAngle;
    // The angle at the centre is the full difference, which may be reflex, so angleClass is asked
    // to name reflex and full turns too.
    const float angle = e - s;
    printPlacedTexts(
        {
            { 20, 50, "Start angle {s}°", 4, 8, true },
            { 20, 75, "End angle {e}°", 2, 8, true },
            { 20, 100, "Subtended angle = {angle}°", 12, 8, true },
            { 20, 125, "{class}", 12, 8, true },
        },
        circleTexts({ { "s", plain(s) }, { "e", plain(e) }, { "angle", plain(angle) },
            { "class", angleClass("Subtended angle", angle, true) } }));
    // The vertex point returned here is not needed, because the angle is marked at the centre.
    drawAngleLines(R, s, e, 11, 15);
    // These cover the white radii.
    radiusTo(R, s, 3);
    radiusTo(R, e, 3);
    // The marker at the centre spans the start to end angles, i.e. exactly the subtended angle.
    drawArcDegrees(0, TheoremX, TheoremY, 30, 12, s, e);
    // The sign stands by the point the arc leaves: the centre on the picture.
    vb::skip([&] {
        const vb::PictureBox& picture = drawingPicture();
        PrintText(vb::CInt(picture.CurrentX() - 20), vb::CInt(picture.CurrentY() - 10), AngleSign, 12, 8, vb::False,
            TextStylePlain);
    });
    printPlacedTexts({
        { 20, 270, "The subtended angle is found by joining ", 12, 8, true },
        { 20, 285, "the start and end angles to the circle centre.", 12, 8, true },
        { 20, 300, "Subtended angle is twice the circumference angle.", 12, 8, true },
    });
    closeCircleDrawing(w);
    printHalfDifference(s, e, 25);
    // With s = 40 and e = 140 the two worked lines read 50° and then 50 × 2 = 100°.
    printPlacedTexts({ { 10, 60, "Subtended angle = {half} × 2 = {angle}°", 9 } },
        circleTexts({ { "half", plain(angle / 2) }, { "angle", plain(angle) } }));
}

void DrawCyclicQuadrilateral(CircleAngles& w)
{
    openCircleDrawing(w, 200);
    setCircleFill(11, true);
    drawWholeCircle(0, TheoremX, TheoremY, 100, 4);
    setCircleFill(0, false);
    printPlacedTexts({
        { 610, 130, "0°", 9 },
        { 495, 45, "90°", 9 },
        { 370, 130, "180°", 9 },
        { 490, 220, "270°", 9 },
    });
    struct Corner {
        float position;
        const char* letter;
        int32_t colour;
    };
    // The four corners are entered as positions in degrees around the circle and joined in the
    // order A, B, C, D.
    const Corner corners[4]
        = { { w.PositionA, "A", 12 }, { w.PositionB, "B", 2 }, { w.PositionC, "C", 9 }, { w.PositionD, "D", 4 } };
    std::optional<CirclePoint> tips[4];
    for (int i = 0; i < 4; ++i) {
        // Each radius is drawn with an arrow, and its letter is printed at the arrow tip read back
        // below.
        vb::skip([&] { DrawPolarLine(0, TheoremX, TheoremY, 100, corners[i].position, 11, vb::True); });
        tips[i] = pointOf(arrowTip);
        if (tips[i])
            vb::skip([&] {
                PrintText(tips[i]->x, tips[i]->y, QString::fromUtf8(corners[i].letter), corners[i].colour, 8, vb::True,
                    TextStylePlain);
            });
        // Each side joins the previous tip to this one, and the closing side D to A follows the
        // loop. A missing tip drops only the two sides that meet at it.
        if (i > 0)
            side(tips[i - 1], tips[i], 4);
    }
    side(tips[3], tips[0], 4);

    // Each distance from the magnitude of the difference: the order in which
    // the points were entered does not change it.
    const float pairs[4][2] = { { w.PositionA, w.PositionB }, { w.PositionB, w.PositionC },
        { w.PositionC, w.PositionD }, { w.PositionA, w.PositionD } };
    float difference[4];
    float length[4];
    for (int i = 0; i < 4; ++i) {
        // Differences are floored to whole degrees, e.g. 70.5 - 10 gives 60.
        difference[i] = float(vb::Int(std::fabs(pairs[i][1] - pairs[i][0])));
        // A chord is 2R sin(d/2) with R = 100, floored. For d = 90, sin 45° × 200 ≈ 141.4 gives
        // 141. Since sin(d/2) is the same for d and 360 - d, d = 270 also gives 141.
        length[i] = float(vb::Int(100 * float(std::sin(difference[i] / 2 * TheoremRadians)) * 2));
    }
    QString radiusText;
    // The radius text is formatted directly from the fixed 100, not through lengthText.
    vb::skip([&] { FormatLength(100, radiusText); });
    const ValueTexts t = circleTexts({ { "radius", radiusText }, { "A", angleText(w.PositionA) },
        { "B", angleText(w.PositionB) }, { "C", angleText(w.PositionC) }, { "D", angleText(w.PositionD) },
        { "AB", lengthText(length[0]) }, { "BC", lengthText(length[1]) }, { "CD", lengthText(length[2]) },
        { "DA", lengthText(length[3]) }, { "dAB", plain(difference[0]) }, { "dBC", plain(difference[1]) },
        { "dCD", plain(difference[2]) }, { "dDA", plain(difference[3]) } });
    printPlacedTexts(
        {
            { 20, 20, "Circle Radius = {radius}", 8, 8, true },
            { 20, 40, "Position A = {A}", 12, 8, true },
            { 20, 60, "Position B = {B}", 2, 8, true },
            { 20, 80, "Position C = {C}", 9, 8, true },
            { 20, 100, "Position D = {D}", 5, 8, true },
            { 20, 160, "Distance A to B {AB}", 8 },
            { 20, 175, "Distance B to C {BC}", 8 },
            { 20, 190, "Distance C to D {CD}", 8 },
            { 20, 205, "Distance D to A {DA}", 8 },
            { .x = 20,
                .y = 230,
                .text = "Distance A to B = Sin(",
                .colour = 0,
                .numerator = "B to A",
                .denominator = "2" },
            { .x = 5, .y = 230, .text = ") × Radius × 2", .colour = 0, .afterPrevious = true },
            { 20, 255, "A quadrilateral drawn inside a circle.", 4, 8, true },
            { 20, 270, "Angles formed at A and C = 180°", 6, 8, true },
            { 20, 285, "Angles formed at B and D = 180°", 6, 8, true },
            { 20, 300, "The angles input are positions on the circle.", 1, 8, true },
        },
        t);
    closeCircleDrawing(w);
    printPlacedTexts(
        {
            { .x = 10,
                .y = 25,
                .text = "Distance A to B = Sin(",
                .colour = 9,
                .numerator = "{dAB}",
                .denominator = "2" },
            { .x = 5, .y = 25, .text = ") × 100 × 2 = {AB}", .colour = 9, .afterPrevious = true },
            { .x = 10,
                .y = 60,
                .text = "Distance B to C = Sin(",
                .colour = 9,
                .numerator = "{dBC}",
                .denominator = "2" },
            { .x = 5, .y = 60, .text = ") × 100 × 2 = {BC}", .colour = 9, .afterPrevious = true },
            { .x = 10,
                .y = 95,
                .text = "Distance C to D = Sin(",
                .colour = 9,
                .numerator = "{dCD}",
                .denominator = "2" },
            { .x = 5, .y = 95, .text = ") × 100 × 2 = {CD}", .colour = 9, .afterPrevious = true },
            { .x = 10,
                .y = 130,
                .text = "Distance D to A = Sin(",
                .colour = 9,
                .numerator = "{dDA}",
                .denominator = "2" },
            { .x = 5, .y = 130, .text = ") × 100 × 2 = {DA}", .colour = 9, .afterPrevious = true },
        },
        t);
}
