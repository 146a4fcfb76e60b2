/*
 * Builds the random figures of the triangle drawings by repeated attempts. Each attempt is a pure
 * calculation from numbers drawn from the runtime's random source, and the loop stops at the first
 * attempt that stands or after MostFigureAttempts tries. The picture is then cleared. For a
 * triangle, sides 1 and 2 are drawn in colour 15, so that the picture's current point yields the
 * apex. Small helpers draw arcs given in degrees, print labelled value lists, and format numbers
 * and degrees as the drawings show them.
 */
#include "topics/triangles/AngleFigureParts.h"

#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/Runtime.h"
#include "topics/triangles/TriangleAngles.h"

namespace {

constexpr float AngleArcRadius = 30;
constexpr int32_t BackgroundColour = 15;

// The source is reseeded before the two side draws and again before the angle draw. The order of
// the Rnd calls fixes which number becomes r1, r2 and ra.
triangles::TriangleAttempt drawnTriangleAttempt(const triangles::TriangleRule& rule)
{
    vb::Randomize();
    const double r1 = vb::Rnd();
    const double r2 = vb::Rnd();
    vb::Randomize();
    const double ra = vb::Rnd();
    return triangles::triangleAttempt(r1, r2, ra, rule);
}

triangles::QuadrilateralAttempt drawnQuadrilateralAttempt()
{
    vb::Randomize();
    const double r1 = vb::Rnd();
    const double r2 = vb::Rnd();
    const double r3 = vb::Rnd();
    vb::Randomize();
    const double ra = vb::Rnd();
    vb::Randomize();
    const double rb = vb::Rnd();
    return triangles::quadrilateralAttempt(r1, r2, r3, ra, rb);
}

} // namespace

RandomTriangle makeRandomTriangle(const triangles::TriangleRule& rule)
{
    // An attempt is decided from its numbers: a rejected one would be cleared
    // before it was seen, so none of it is painted.
    RandomTriangle t;
    for (int attempt = 0; attempt < MostFigureAttempts; ++attempt) {
        // Only the TriangleAttempt base part is replaced on each try; apexX and apexY stay 0 until
        // they are read after the loop.
        static_cast<triangles::TriangleAttempt&>(t) = drawnTriangleAttempt(rule);
        if (t.stands)
            break;
    }
    vb::skip([] { Shared.CurrentPicture->Cls(); });
    // Side 1 is drawn level from the first vertex, then side 2 by (dx, -dy) from the same vertex.
    // After the second draw, the picture's current point is the apex, which the next two lines
    // read.
    vb::skip(DrawBox, 0, float(t.x0), float(t.y0), BoxRelative, t.s1, 0.0f, BackgroundColour, QString());
    vb::skip(DrawBox, 0, float(t.x0), float(t.y0), BoxRelative, t.dx, -t.dy, BackgroundColour, QString());
    t.apexX = Shared.CurrentPicture->CurrentX();
    t.apexY = Shared.CurrentPicture->CurrentY();
    return t;
}

triangles::QuadrilateralAttempt makeRandomQuadrilateral()
{
    triangles::QuadrilateralAttempt f;
    for (int attempt = 0; attempt < MostFigureAttempts; ++attempt) {
        f = drawnQuadrilateralAttempt();
        if (f.rejected == triangles::QuadrilateralRejection::None)
            break;
    }
    vb::skip([] { Shared.CurrentPicture->Cls(); });
    return f;
}

void drawArc(float x, float y, float radius, float from, float to, int32_t colour)
{
    float aspect = 1;
    // DrawCircle takes radians, so both degree ends are converted. An aspect of 1, passed by
    // reference, keeps the arc circular.
    vb::skip(DrawCircle, 0.0f, x, y, radius, colour, from * DegreesToRadians, to * DegreesToRadians,
        vb::ByRef<float>(aspect));
}

void drawAngleArc(float x, float y, float from, float to, int32_t colour)
{
    drawArc(x, y, AngleArcRadius, from, to, colour);
}

void printList(int16_t x, std::span<const ListedValue> lines, const QString& unit)
{
    for (const ListedValue& line : lines)
        printTextAt(x, line.y, QString::fromUtf8(line.label) + line.value + unit, line.colour, 8, true);
}

QString numberText(double value)
{
    // The value is narrowed to float before formatting, so 37.6 prints as FormatResult gives it
    // for 37.6f.
    return FormatResult(float(value));
}

QString degreesText(int value)
{
    return numberText(value) + QStringLiteral("\u00B0");
}

void captionNewAngles(TriangleAngles& window)
{
    // Element 0 of the window's Trigger control array gets the caption.
    vb::skip([&] { (*window.Trigger())(0).setCaption(QStringLiteral("New Angles")); });
}
