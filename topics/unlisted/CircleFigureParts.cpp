/*
 * Implements the shared helpers of the circle drawings and defines the sign strings their texts
 * use. Drawing calls are wrapped in vb::skip so that a failing statement is passed over. The arc
 * helpers convert degrees to radians for DrawCircle. The point helpers read the current position
 * left by the last line on the drawing picture, so they must be called straight after that line.
 */
#include "topics/unlisted/CircleFigureParts.h"

#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/MarksAndMeasures.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/unlisted/CircleAngles.h"

#include <cmath>

const QString AngleSign = QStringLiteral("ø");
const QString Times = QStringLiteral("×");
const QString Squared = QStringLiteral("²");
const QString Degree = QStringLiteral("°");

namespace {

constexpr float RadiansPerDegree = 0.017453292f;
// Just above 0 radians: an arc, never the whole circle.
constexpr float ArcFromZero = 1e-6f;
constexpr int RandomArcAttempts = 1000;

} // namespace

void openCircleDrawing(CircleAngles& window, int calcboxHeight)
{
    vb::skip([&] { window.setCalcboxHeight(calcboxHeight); });
}

void closeCircleDrawing(CircleAngles& window)
{
    useValueVersion(window);
}

void closeCircleDrawingSpread(CircleAngles& window, float units)
{
    useValueVersion(window);
    vb::PictureBox* panel = window.Calcbox();
    // The scale height changes only when Calcbox exists and the display zoom is below 1; otherwise
    // it is left as it is.
    if (panel && Shared.DisplayZoom < 1)
        panel->setScaleHeight(units);
}

void setCircleFill(int32_t colour, bool solid)
{
    vb::skip([&] {
        vb::PictureBox& picture = drawingPicture();
        picture.setFillColor(paletteColour(colour));
        picture.setFillStyle(solid ? 0 : 1);
    });
}

void drawArcDegrees(float style, float x, float y, float radius, int32_t colour, float from, float to)
{
    float start = from * RadiansPerDegree;
    float end = to * RadiansPerDegree;
    // DrawCircle with start and end both 0 draws the whole circle, as drawWholeCircle relies on.
    // So a zero angle is nudged to ArcFromZero to keep an arc.
    if (start == 0)
        start = ArcFromZero;
    if (end == 0)
        end = ArcFromZero;
    // Negative angles ask for a sector with its radii. The nudge above makes a zero start
    // positive, so from 0 to -90 would lose its sign; this turns the start into -1e-6, giving
    // -1e-6 to about -1.571 radians.
    if (from < 0 || (from == 0 && to < 0))
        start = -std::fabs(start);
    vb::skip([&] { DrawCircle(style, x, y, radius, colour, start, end, 1.0f); });
}

void drawWholeCircle(float style, float x, float y, float radius, int32_t colour)
{
    vb::skip([&] { DrawCircle(style, x, y, radius, colour, 0, 0, 1.0f); });
}

CirclePoint lineEnd()
{
    const vb::PictureBox& picture = drawingPicture();
    return { vb::CInt(picture.CurrentX()), vb::CInt(picture.CurrentY()) };
}

CirclePoint arrowTip()
{
    const vb::PictureBox& picture = drawingPicture();
    // Unlike lineEnd, the current y is multiplied by DrawScale before CInt rounds it.
    return { vb::CInt(picture.CurrentX()), vb::CInt(double(picture.CurrentY()) * Shared.DrawScale) };
}

void printAtLineEnd(int16_t lineStyle, int16_t x, int16_t y, int16_t length, float angle, int32_t lineColour,
    const QString& text, int32_t textColour, bool bold)
{
    vb::skip([&] { DrawPolarLine(lineStyle, x, y, length, angle, lineColour, vb::False); });
    vb::skip([&] {
        const CirclePoint end = lineEnd();
        PrintText(end.x, end.y, text, textColour, 8, bold ? vb::True : vb::False, TextStylePlain);
    });
}

RandomArc drawRandomArc(CircleAngles& window, float minimumArc)
{
    RandomArc arc;
    for (int attempt = 0; attempt < RandomArcAttempts; ++attempt) {
        // Randomize is called before every Rnd here, reseeding before each draw.
        vb::Randomize();
        arc.radius = float(50 * vb::Rnd() + 100);
        window.CircleRadius = arc.radius;
        vb::Randomize();
        arc.start = float(330 * vb::Rnd());
        vb::Randomize();
        // Radius falls in [100, 150), start in [0, 330) and end from 10 below to 160 above the
        // start, clamped to 359. For example, start 300 plus an offset of 100 gives 390, clamped
        // to 359, a 59° arc.
        arc.end = float(170 * vb::Rnd() + arc.start - 10);
        if (arc.end > 359)
            arc.end = 359;
        // A span below minimumArc, including an end below the start, draws again. After 1000
        // failures the last attempt is returned as it is, with its radius already in CircleRadius.
        if (arc.end - arc.start >= minimumArc)
            break;
    }
    return arc;
}

QString plain(float value)
{
    return vb::Str(value);
}

QString degrees(float value)
{
    return vb::Str(value) + Degree;
}
