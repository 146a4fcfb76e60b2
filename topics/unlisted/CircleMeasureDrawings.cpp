/*
 * Draws the first six circle sub-topics: radius, area, chord, tangent, arc and arc length. Each
 * drawing keeps the same order: openCircleDrawing sets the working's height, then the figure and
 * its explanatory texts go on the drawing picture, then closeCircleDrawing makes Calcbox current
 * for the numeric working. Texts are templates whose {name} placeholders are filled from the
 * ValueTexts built by circleTexts. Radius, area and chord read the student's values from the
 * window, while tangent, arc and arc length pick random angles and radii on every call.
 */
#include "common/Arithmetic.h"
#include "common/Drawing.h"
#include "common/MarksAndMeasures.h"
#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/unlisted/CircleAngles.h"
#include "topics/unlisted/CircleDrawings.h"
#include "topics/unlisted/CircleFigureParts.h"
#include "topics/unlisted/CircleTexts.h"

#include <cmath>

namespace {

constexpr float CirclePi = 3.1415927f;
constexpr float DegreeRadians = 0.017453292f;

// Every arrow is 100 units long, the radius filledCircle draws, so the tip lands on the rim.
// vb::True asks for the arrowhead that printAtLineEnd's lines leave off.
void arrowFromCentre(int16_t x, int16_t y, float angle, int32_t colour)
{
    vb::skip([&] { DrawPolarLine(0, x, y, 100, angle, colour, vb::True); });
}

// The whole-circle disc of radius 100 in the colour, filled with it.
void filledCircle(int16_t x, int16_t y, int32_t fill, int32_t rim)
{
    setCircleFill(fill, true);
    drawWholeCircle(0, x, y, 100, rim);
    // Resets to a hollow fill so later shapes on the same picture are not filled.
    setCircleFill(0, false);
}

// The four direction labels round a circle, as one row set.
void printDirections(std::initializer_list<PlacedText> rows)
{
    printPlacedTexts(rows);
}

} // namespace

void DrawCircleRadius(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    // Read before anything else: PositionD holds the diameter prompt's value here, and
    // DrawCircleArea can replace it with twice its radius.
    const float d = w.PositionD;
    vb::Randomize();
    // PositionA, which is also the quadrilateral's corner A, is overwritten with a random whole
    // angle from 0 to 359. The two opposite arrows span a diameter at that angle, and a third
    // arrow sits 30° further round.
    w.PositionA = float(vb::Int(360 * vb::Rnd()));
    filledCircle(500, 150, 9, 9);
    arrowFromCentre(500, 150, w.PositionA, 10);
    arrowFromCentre(500, 150, w.PositionA + 180, 10);
    arrowFromCentre(500, 150, w.PositionA + 30, 12);
    // d is the diameter as held; the default 264 gives a radius of 132.
    const ValueTexts t = circleTexts({ { "d", lengthText(d) }, { "r", lengthText(d / 2) } });
    printPlacedTexts(
        {
            { 50, 40, "Diameter = {d}", 2, 8, true },
            { 50, 60, "Radius = {r}", 12, 8, true },
            { 20, 255, "Diameter is a line drawn across a circle", 6, 8, true },
            { 20, 270, "which passes through the centre.", 6, 8, true },
            { .x = 20,
                .y = 295,
                .text = "Radius",
                .colour = 12,
                .bold = true,
                .numerator = "Diameter",
                .denominator = "2",
                .addEquals = true },
            { .x = 20, .y = 140, .text = "Example.", .colour = 8, .underline = true },
            { 20, 160, "Diameter (d) = 25m", 8 },
            { .x = 20, .y = 185, .text = "Equation Editor.", .colour = 8, .underline = true },
            { 20, 205, "d / 2", 8 },
        },
        t);
    closeCircleDrawing(w);
    // The working uses the bare number for d but the length text for the result, e.g. 264 over 2 =
    // the length text of 132.
    const ValueTexts c = circleTexts({ { "d", plain(d) }, { "r", lengthText(d / 2) } });
    printPlacedTexts(
        {
            { .x = 10,
                .y = 25,
                .text = "Radius",
                .colour = 9,
                .numerator = "{d}",
                .denominator = "2",
                .addEquals = true },
            { .x = 10, .y = 25, .text = "= {r}", .colour = 9, .afterPrevious = true },
        },
        c);
}

void DrawCircleArea(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    const float r = w.CircleRadius;
    filledCircle(500, 125, 1, 1);
    vb::Randomize();
    // Like the radius drawing, this overwrites PositionA with a random whole angle from 0 to 359
    // for the two arrows.
    w.PositionA = float(vb::Int(360 * vb::Rnd()));
    arrowFromCentre(500, 125, w.PositionA, 12);
    arrowFromCentre(500, 125, w.PositionA + 180, 12);
    // A diameter beyond a Single is not stored, and no diameter is shown.
    const std::optional<float> diameter = singleOf([&] { return toSingle(double(r) + r); });
    // Only a diameter that fits a Single is stored into PositionD, which the Radius sub-topic then
    // shows as its diameter.
    if (diameter)
        w.PositionD = *diameter;
    // r × r is rounded to Single before it is multiplied by pi, then rounded again. The default
    // radius 55 gives 3025, then about 9503.32. A result beyond a Single leaves area empty, as for
    // the diameter.
    const std::optional<float> area = singleOf([&] { return toSingle(double(toSingle(double(r) * r)) * CirclePi); });
    const ValueTexts t = circleTexts({ { "r", lengthText(r) }, { "d", lengthText(diameter) }, { "pi", plain(CirclePi) },
        { "area", areaText(area) } });
    printPlacedTexts(
        {
            { 50, 40, "Radius = {r}", 9, 8, true },
            { 50, 60, "Diameter = {d}", 12, 8, true },
            { 50, 80, "pi = {pi}", 2, 8, true },
            { 50, 100, "Area = {area}", 6, 8, true },
            { 20, 235, "Radius is the distance from the circle centre", 9, 8, true },
            { 20, 250, "to any point on the circumference.", 9, 8, true },
            { 20, 265, "Diameter is a line across circle which passes", 12, 8, true },
            { 20, 280, "through the centre.", 12, 8, true },
            { 20, 295, "Area = pi × r²  or pi × (d × .5)²", 6, 8, true },
            { .x = 420, .y = 225, .text = "Example.", .colour = 8, .underline = true },
            { 420, 245, "Radius (x) = 23cm", 8 },
            { .x = 420, .y = 260, .text = "Equation Editor.", .colour = 8, .underline = true },
            { 420, 280, "pi (a) = 3.142", 8 },
            { 420, 295, "a × x ^2", 8 },
        },
        t);
    closeCircleDrawing(w);
    // The working writes r twice rather than squared, matching the multiplication performed above.
    printPlacedTexts(
        {
            { 10, 25, "Area = {pi} × {r} × {r}", 9 },
            { .x = 10, .y = 25, .text = "= {area}", .colour = 9, .afterPrevious = true },
        },
        circleTexts({ { "pi", plain(CirclePi) }, { "r", plain(r) }, { "area", areaText(area) } }));
}

void DrawChord(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    const float R = w.ChordRadius;
    const float a = w.ChordAngle;
    printPlacedTexts({ { 20, 30, "Radius  = {R}", 12, 8, true } }, circleTexts({ { "R", lengthText(R) } }));
    filledCircle(500, 150, 3, 3);
    // The first radius, at the chord angle; its end is the chord's first point.
    vb::skip([&] { DrawPolarLine(2, 500, 150, 100, a, 11, vb::False); });
    const std::optional<CirclePoint> p = pointOf(lineEnd);
    // PositionB is forced to 0 so the second radius always lies along 0°, which makes the angle
    // between the two radii equal to a.
    w.PositionB = 0;
    vb::skip([&] { DrawPolarLine(2, 500, 150, 100, w.PositionB, 11, vb::False); });
    const std::optional<CirclePoint> q = pointOf(lineEnd);
    // The chord line is drawn only when both radius ends were read; if either read failed, the
    // texts still print without it.
    if (p && q)
        vb::skip([&] { DrawBox(12, p->x, p->y, BoxAbsolute, q->x, q->y, 13, QString()); });
    const std::optional<float> chord
        = singleOf([&] { return toSingle(double(toSingle(std::sin((a / 2) * DegreeRadians) * double(R))) * 2); });
    const ValueTexts t = circleTexts({ { "a", angleText(a) }, { "c", lengthText(chord) } });
    printPlacedTexts(
        {
            { 20, 50, "angle ø = {a}", 9, 8, true },
            { 20, 230, "Length of chord = {c}", 5, 8, true },
        },
        t);
    // ø is printed at the end of a 5-unit line from the centre at angle PositionC.
    printAtLineEnd(0, 500, 150, 5, w.PositionC, 3, AngleSign, 11, false);
    printPlacedTexts({
        { 20, 265, "Length of Chord = Sin(", 5, 8, true },
        { .x = -1,
            .y = 265,
            .text = "",
            .colour = 5,
            .bold = true,
            .numerator = "ø",
            .denominator = "2",
            .afterPrevious = true },
        { .x = 5, .y = 265, .text = ") × Radius × 2", .colour = 5, .bold = true, .afterPrevious = true },
        { 20, 285, "A line drawn across any two points of a circle, the", 6, 8, true },
        { 20, 300, "length of which is usually less then the diameter.", 6, 8, true },
        { .x = 20, .y = 110, .text = "Example.", .colour = 8, .underline = true },
        { 20, 130, "Radius (a) = 1.5cm", 8 },
        { 20, 145, "angle (b) = 42.5°", 8 },
        { .x = 20, .y = 160, .text = "Equation Editor.", .colour = 8, .underline = true },
        { 20, 180, "Sin((b / 57.3) / 2 ) × a × 2", 8 },
    });
    closeCircleDrawing(w);
    printPlacedTexts(
        {
            { 10, 25, "Length of Chord = Sin(", 9 },
            { .x = -1,
                .y = 25,
                .text = "",
                .colour = 9,
                .numerator = "{a}",
                .denominator = "2",
                .afterPrevious = true },
            { .x = 5, .y = 25, .text = ") ×{R} × 2 = {c}", .colour = 9, .afterPrevious = true },
        },
        circleTexts({ { "a", plain(a) }, { "R", plain(R) }, { "c", lengthText(chord) } }));
}

void DrawCircleTangent(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    // CircleRadius is set to the drawn radius, 100, replacing the area prompt's value.
    w.CircleRadius = 100;
    printDirections({
        { 560, 130, "0°", 5 },
        { 440, 40, "90°", 5 },
        { 315, 125, "180°", 5 },
        { 440, 230, "270°", 5 },
    });
    filledCircle(450, 140, 11, 0);
    vb::Randomize();
    // A random whole contact angle from 0 to 359.
    const float t = float(vb::Int(360 * vb::Rnd()));
    printPlacedTexts({ { 20, 50, "Contact point. {t}", 12, 8, true } }, circleTexts({ { "t", degrees(t) } }));
    vb::skip([&] { DrawPolarLine(12, 450, 140, 100, t, 9, vb::False); });
    // From the contact point, two 100-unit lines at t + 90 and t − 90 form the tangent,
    // perpendicular to the radius. They are left out if that point could not be read.
    if (const std::optional<CirclePoint> c = pointOf(lineEnd)) {
        vb::skip([&] { DrawPolarLine(12, c->x, c->y, 100, t + 90, 12, vb::False); });
        vb::skip([&] { DrawPolarLine(12, c->x, c->y, 100, t - 90, 12, vb::False); });
    }
    printPlacedTexts({
        { 20, 260, "A line drawn which touches one point on the circle.", 12, 8, true },
        { 20, 275, "A line drawn at 90° will pass through the centre", 9, 8, true },
        { 20, 290, "of the circle.", 9, 8, true },
    });
    closeCircleDrawing(w);
}

void DrawArc(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    printDirections({
        { 560, 130, "0°", 5 },
        { 440, 45, "90°", 5 },
        { 320, 125, "180°", 5 },
        { 440, 223, "270°", 5 },
    });
    vb::Randomize();
    // s is a whole number from 0 to 358.
    const float s = float(vb::Int(359 * vb::Rnd()));
    vb::Randomize();
    // Int of 180 × Rnd + s gives s to s + 179, and the clamp keeps e at or below 359, so the minor
    // arc never reaches 180°. Example: s 300 with Rnd 0.5 gives 390, clamped to 359, so the minor
    // arc is 59° and the major arc 301°.
    float e = float(vb::Int(180 * vb::Rnd() + s));
    if (e > 359)
        e = 359;
    printPlacedTexts(
        {
            { 20, 50, "Minor arc angle {minor}", 12, 8, true },
            { 20, 70, "Major arc angle {major}", 2, 8, true },
        },
        circleTexts({ { "minor", degrees(e - s) }, { "major", degrees(360 - (e - s)) } }));
    // Layers, in order: a filled disc, then the sector with radii (negative angles) in colour 1,
    // then the whole outline in colour 2, and last the minor arc in colour 12 on top.
    vb::skip([&] { DrawCircle(CircleDisc, 450, 140, 100, 11, 0, 0, 1.0f); });
    drawArcDegrees(2, 450, 140, 100, 1, -s, -e);
    drawWholeCircle(13, 450, 140, 100, 2);
    drawArcDegrees(13, 450, 140, 100, 12, s, e);
    printPlacedTexts({
        { 20, 245, "Minor arc is less than 180°", 12, 8, true },
        { 20, 260, "Major arc is greater than 180°", 2, 8, true },
        { 20, 275, "Minor arc + Major arc = 360°", 6, 8, true },
        { 20, 290, "Semi circle is an arc of 180°", 6, 8, true },
    });
    closeCircleDrawing(w);
}

void DrawArcLength(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    vb::Randomize();
    // A whole radius from 100 to 149; unlike drawRandomArc, this drawing does not store it in
    // CircleRadius.
    const float R = float(vb::Int(50 * vb::Rnd() + 100));
    drawWholeCircle(12, 450, 150, R, 3);
    vb::Randomize();
    const float s = float(360 * vb::Rnd());
    vb::Randomize();
    float e = float(180 * vb::Rnd() + s);
    if (e > 359)
        e = 359;
    // The arc angle is truncated to whole degrees, and both lengths below use this truncated
    // angle.
    const float A = float(vb::Int(e - s));
    printPlacedTexts(
        {
            { 20, 50, "Arc angle ø = {A}", 9, 8, true },
            { 20, 75, "Radius. = {R}", 5, 8, true },
        },
        circleTexts({ { "A", angleText(A) }, { "R", lengthText(R) } }));
    drawArcDegrees(2, 450, 150, R, 12, -s, -e);
    drawArcDegrees(12, 450, 150, R, 12, s, e);
    printPlacedTexts({ { 447, 150, "ø", 12 } });
    const float circumference = 2 * CirclePi * R;
    // The two halves A/360 + A/360 make 2 × A/360, matching the × 2 × pi × r of the printed
    // formula. Example: R 120 and A 90 give a circumference ≈ 753.98 and an arc length ≈ 188.50.
    const float arcLength = (A / 360 + A / 360) * CirclePi * R;
    printPlacedTexts(
        {
            { 20, 100, "Circumference = {C}", 3, 8, true },
            { 20, 120, "Arc length = {L}", 12, 8, true },
            { 20, 260, "Circumference = 2 × pi × r. where r is the radius.", 3, 8, true },
            { .x = 20,
                .y = 290,
                .text = "Arc Length",
                .colour = 12,
                .bold = true,
                .numerator = "angle ø",
                .denominator = "360",
                .addEquals = true },
            { .x = 10, .y = 290, .text = "× 2 × pi × r", .colour = 12, .bold = true, .afterPrevious = true },
        },
        circleTexts({ { "C", lengthText(circumference) }, { "L", lengthText(arcLength) } }));
    closeCircleDrawing(w);
    // The working shows the fraction A over 360, then 2, pi and R, ending with the same arc length
    // printed above.
    printPlacedTexts(
        {
            { .x = 10,
                .y = 30,
                .text = "Arc length",
                .colour = 9,
                .numerator = "{A}",
                .denominator = "{full}",
                .addEquals = true },
            { .x = 10, .y = 30, .text = "× 2 × {pi} × {R} = {L}", .colour = 9, .afterPrevious = true },
        },
        circleTexts({ { "A", plain(A) }, { "full", plain(360) }, { "pi", plain(CirclePi) }, { "R", plain(R) },
            { "L", lengthText(arcLength) } }));
}
