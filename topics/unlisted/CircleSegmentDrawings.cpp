/*
 * Draws three circle lessons about one fixed centre: a circle split into a minor and a major
 * segment, the area of a segment, and the area of a sector. Each drawing opens with
 * openCircleDrawing and takes a random radius, start and end from drawRandomArc. It fills the
 * circle and the arc, then prints labelled rows whose {name} fields come from a ValueTexts built
 * by circleTexts. After the drawing is closed, a second printPlacedTexts call uses the same
 * ValueTexts to write out the worked figures.
 */
#include "common/Drawing.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "platform/vbrt.h"
#include "topics/unlisted/CircleAngles.h"
#include "topics/unlisted/CircleDrawings.h"
#include "topics/unlisted/CircleFigureParts.h"
#include "topics/unlisted/CircleTexts.h"

#include <cmath>

namespace {

// Single-precision pi. Both area formulas use it, and the segment area also prints it as {pi}.
constexpr float SegmentPi = 3.1415927f;
// Degrees-to-radians factor (pi / 180), used to feed degrees to std::sin.
constexpr float SegmentRadians = 0.017453292f;
// The centre of every figure in this file. All radii, arcs and rim labels are measured from it.
constexpr int16_t SegmentCentreX = 450;
constexpr int16_t SegmentCentreY = 150;

// A radius of the figure at the angle; its end, read back.
std::optional<CirclePoint> segmentRadius(int16_t style, float radius, float angle, int32_t colour)
{
    // The radius is rounded to a whole length before drawing, e.g. 72.6 becomes 73. The end is
    // then taken from lineEnd, so the point returned is where the drawn line stopped.
    vb::skip([&] { DrawPolarLine(style, SegmentCentreX, SegmentCentreY, vb::CInt(radius), angle, colour, vb::False); });
    return pointOf(lineEnd);
}

// The radii at the two angles, then the chord between their ends.
void drawSegmentChord(
    int16_t radiusStyle, int16_t chordStyle, float radius, float start, float end, int32_t radiusColour, int32_t colour)
{
    // Both radii are drawn even when a read-back fails. Only the chord depends on having both
    // ends.
    const std::optional<CirclePoint> p = segmentRadius(radiusStyle, radius, start, radiusColour);
    const std::optional<CirclePoint> q = segmentRadius(radiusStyle, radius, end, radiusColour);
    if (p && q)
        vb::skip([&] { DrawBox(chordStyle, p->x, p->y, BoxAbsolute, q->x, q->y, colour, QString()); });
}

// The printed angles of the two parts: the minor one in whole degrees, the
// major one what is left of 360 after it, so the two printed add up to 360.
float minorDegrees(float arc)
{
    // vb::Int floors, so an arc of 123.7 prints as 123° minor and 237° major.
    return float(vb::Int(arc));
}
float majorDegrees(float arc)
{
    return 360 - minorDegrees(arc);
}

} // namespace

void DrawSegment(CircleAngles& w)
{
    openCircleDrawing(w, 148);
    // The radius, start and end from this call drive every later shape and value of the drawing.
    const RandomArc arc = drawRandomArc(w, 40);
    const float r = arc.radius, s = arc.start, e = arc.end;
    // The letters sit just outside the rim along the start and end angles. With r = 80 they are at
    // 88 and 92, so A and B do not overlap the circle or each other.
    printAtLineEnd(0, SegmentCentreX, SegmentCentreY, vb::CInt(1.1 * r), s, 15, QStringLiteral("A"), 1, true);
    printAtLineEnd(0, SegmentCentreX, SegmentCentreY, vb::CInt(1.15 * r), e, 15, QStringLiteral("B"), 1, true);
    // The disc is drawn first so that the chord and arc marker drawn next stay visible over it.
    vb::skip([&] { DrawCircle(CircleDisc, SegmentCentreX, SegmentCentreY, r, 3, 0, 0, 1.0f); });
    drawSegmentChord(0, 12, r, s, e, 3, 15);
    drawArcDegrees(0, SegmentCentreX, SegmentCentreY, r, 2, s, e);
    printAtLineEnd(
        0, SegmentCentreX, SegmentCentreY, vb::CInt(r), (e + s + e) / 2, 3, QStringLiteral("Major segment "), 10, true);
    // Half the arc past its start places this label at the middle of the minor arc, e.g. s = 30, e
    // = 100 gives 65°.
    printAtLineEnd(
        0, SegmentCentreX, SegmentCentreY, vb::CInt(r), (e - s) / 2 + s, 3, QStringLiteral("Minor segment "), 12, true);
    // Both printed angles come from the same e - s, so the minor and major rows always total 360.
    printPlacedTexts(
        {
            { 20, 50, "Minor segment angle {minor}", 12, 8, true },
            { 20, 75, "Major segment angle {major}", 2, 8, true },
            { 20, 245, "Minor segment is an area enclosed", 12, 8, true },
            { 20, 260, "by a minor arc and a chord.", 12, 8, true },
            { 20, 275, "Major segment is the remainder of the circle area.", 2, 8, true },
            { 20, 290, "Major + minor segments = total circle area.", 6, 8, true },
        },
        circleTexts({ { "minor", degrees(minorDegrees(e - s)) }, { "major", degrees(majorDegrees(e - s)) } }));
    closeCircleDrawing(w);
}

void DrawSegmentArea(CircleAngles& w)
{
    openCircleDrawing(w, 167);
    const RandomArc arc = drawRandomArc(w, 40);
    const float r = arc.radius, s = arc.start, e = arc.end;
    // Each setCircleFill sets the fill for the shapes drawn after it. The whole circle is filled
    // first, then the arc in another colour, and fill is reset before the chord and radii.
    setCircleFill(7, true);
    drawWholeCircle(0, SegmentCentreX, SegmentCentreY, r, 7);
    setCircleFill(3, true);
    drawArcDegrees(0, SegmentCentreX, SegmentCentreY, r, 3, -s, -e);
    setCircleFill(0, false);
    drawSegmentChord(13, 13, r, s, e, 3, 4);

    // The angle is floored to whole degrees, so the printed ø and the areas worked from it match.
    const float a = float(vb::Int(e - s));
    // The drawn radius is floored to whole tenths and kept in w.CircleRadius, e.g. r = 87 gives R
    // = 8. Areas use R, not the drawn r.
    w.CircleRadius = float(vb::Int(r / 10));
    const float R = w.CircleRadius;
    // With R = 8 and a = 60: sector = 64 × (60/360) × pi ≈ 33.51, triangle = 64 × sin 60° × 0.5 ≈
    // 27.71, segment ≈ 5.80.
    const float sector = R * R * ((a / 360) * SegmentPi);
    const float triangle = R * R * (float(std::sin(a * SegmentRadians)) * 0.5f);
    const float segment = sector - triangle;
    // Each area is kept twice: formatted with its unit for the labelled rows, and plain for the
    // subtraction line.
    const ValueTexts t = circleTexts({ { "R", plain(R) }, { "a", plain(a) }, { "sector", areaText(sector) },
        { "triangle", areaText(triangle) }, { "segment", areaText(segment) }, { "full", plain(360) },
        { "pi", plain(SegmentPi) }, { "sectorValue", plain(sector) }, { "triangleValue", plain(triangle) } });
    printPlacedTexts(
        {
            { 20, 25, "Radius.{R}cm.", 4, 8, true },
            { 20, 50, "Minor Segment angle ø = {a}°", 12, 8, true },
            { 20, 75, "Sector Area = {sector}", 3, 8, true },
            { 20, 100, "Triangle Area = {triangle}", 4, 8, true },
            { 20, 125, "Segment Area = {segment}", 1, 8, true },
            { 20, 215, "a. Calculate minor sector area.", 3, 8, true },
            { 20, 235, "b. Find area of isosceles triangle.", 4, 8, true },
            { 20, 255, "c. Subtract triangle area from minor sector area.", 6, 8, true },
            { .x = 20,
                .y = 275,
                .text = "Sector Area ",
                .colour = 3,
                .bold = true,
                .numerator = "ø",
                .denominator = "{full}",
                .addEquals = true },
            { .x = 1, .y = 275, .text = "× pi × r²", .colour = 3, .bold = true, .afterPrevious = true },
            { 20, 300, "Triangle area = Sin(ø) × .5 × r²", 4, 8, true },
        },
        t);
    closeCircleDrawing(w);
    // These rows are printed after closeCircleDrawing and reuse t, so the worked lines show the
    // same numbers as the labelled ones.
    printPlacedTexts(
        {
            { .x = 10,
                .y = 30,
                .text = "Sector Area ",
                .colour = 9,
                .numerator = "{a}",
                .denominator = "{full}",
                .addEquals = true },
            { .x = 10, .y = 30, .text = "× {pi} × {R}² = {sector}", .colour = 9, .afterPrevious = true },
            { 10, 60, "Triangle Area = Sin ({a}) × .5 × {R}² = {triangle}", 9 },
            { 10, 90, "Segment Area = {sectorValue} - {triangleValue} = {segment}", 9 },
        },
        t);
}

void DrawSectorArea(CircleAngles& w)
{
    openCircleDrawing(w, 250);
    // The figure is taken from a fresh random arc. The sector is drawn as a pie slice between its
    // start and end.
    const RandomArc arc = drawRandomArc(w, 10);
    const float r = arc.radius, s = arc.start, e = arc.end;
    setCircleFill(10, true);
    drawWholeCircle(0, SegmentCentreX, SegmentCentreY, r, 10);
    setCircleFill(12, true);
    drawArcDegrees(CirclePie, SegmentCentreX, SegmentCentreY, r, 12, s, e);
    setCircleFill(0, false);

    const float m = e - s;
    // Here the drawn radius is used unscaled. With r = 20 and m = 90: total = 400 × pi ≈ 1256.64
    // and sector = 400 × 0.25 × pi ≈ 314.16.
    const float total = r * r * SegmentPi;
    const float sector = r * r * ((m / 360) * SegmentPi);
    // The minor and major rows show floored degrees, while {m} in the worked line shows the
    // unfloored difference.
    const ValueTexts t = circleTexts({ { "r", lengthText(r) }, { "minor", degrees(minorDegrees(m)) },
        { "major", degrees(majorDegrees(m)) }, { "total", areaText(total) }, { "sector", areaText(sector) },
        { "rValue", plain(r) }, { "m", plain(m) }, { "full", plain(360) }, { "pi", plain(SegmentPi) } });
    printPlacedTexts(
        {
            { 20, 30, "Radius.{r}", 1, 8, true },
            { 20, 50, "Minor sector angle {minor}", 12, 8, true },
            { 20, 70, "Major sector angle {major}", 2, 8, true },
            { 20, 90, "Total Circle Area = {total}", 8, 8, true },
            { 20, 110, "Sector Area = {sector}", 12, 8, true },
            { 20, 220, "Minor sector, area enclosed from the centre to minor arc.", 12, 8, true },
            { 20, 235, "Major sector is the remainder of the circle area.", 2, 8, true },
            { 20, 250, "Major + minor sectors = total circle area.", 8, 8, true },
            { 20, 270, "Total circle area = pi × r²", 8, 8, true },
            { .x = 20,
                .y = 290,
                .text = "Sector Area",
                .colour = 12,
                .bold = true,
                .numerator = "ø",
                .denominator = "360",
                .addEquals = true },
            { .x = 10, .y = 290, .text = "× pi × r²", .colour = 12, .bold = true, .afterPrevious = true },
        },
        t);
    closeCircleDrawingSpread(w, 148);
    // The worked rows follow the spread close and use t's plain values ({rValue}, {m}, {pi}) in
    // place of the unit texts.
    printPlacedTexts(
        {
            { 10, 25, "Total Circle Area = 3.142 × {rValue}² = {total}", 9 },
            { .x = 10,
                .y = 60,
                .text = "Sector Area",
                .colour = 9,
                .numerator = "{m}",
                .denominator = "{full}",
                .addEquals = true },
            { .x = 10, .y = 60, .text = "× {pi} × {rValue}² = {sector}", .colour = 9, .afterPrevious = true },
        },
        t);
}
