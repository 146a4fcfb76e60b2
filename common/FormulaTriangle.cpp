/*
 * Draws a formula triangle from its apex: the outline and bar from one DrawCommands string, the ×
 * sign and the three letters centred in bold size 20, then at most one disc over a letter. Every
 * position is added in 16 bits through triangleSum, so a sum out of that range raises the overflow
 * error and the drawing stops at that statement, leaving what was already drawn.
 */
#include "common/FormulaTriangle.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

namespace {

constexpr int16_t TriangleLetterSize = 20;
constexpr int32_t TriangleBarColour = 3;
constexpr int32_t TriangleDiscColour = 14;
constexpr float TriangleDiscRadius = 10;

// X + Dx as the 16-bit sum it is worked in.
int16_t triangleSum(int16_t x, int dx)
{
    return vb::toInteger(int64_t(x) + dx);
}

// Y + Dy + DisplayZoom, rounded to a whole unit with halves to even.
int16_t zoomedY(int16_t y, double dy, double zoomSign)
{
    // The sum is made in 16 bits first, then DisplayZoom times zoomSign is added and CInt rounds:
    // y 100, dy 43, zoom 2.5 gives 145.5, rounded to 146.
    return vb::CInt(double(triangleSum(y, int(dy))) + zoomSign * double(Shared.DisplayZoom));
}

} // namespace

void DrawFormulaTriangle(vb::Integer X, vb::Integer Y, const QString& TopText, const QString& LeftText,
    const QString& RightText, int32_t TopColour, int32_t LeftColour, int32_t RightColour, vb::Integer Ring)
{
    const int16_t x = X;
    const int16_t y = Y;
    DrawCommands(x, y, QStringLiteral("w2 c11 m-60,75 r120 m-60,-75 bd45 c3 l30 r60"));

    // Worked once and shared by the × sign and both lower letters, so the three stay on one
    // baseline.
    const int16_t lowerY = zoomedY(y, 43, 1);
    PrintTextCentred(x, lowerY, Symbol::Times, TriangleBarColour, TriangleLetterSize, vb::True, TextStylePlain);
    PrintTextCentred(x, zoomedY(y, 10, 1), TopText, TopColour, TriangleLetterSize, vb::True, TextStylePlain);
    PrintTextCentred(triangleSum(x, -20), lowerY, LeftText, LeftColour, TriangleLetterSize, vb::True, TextStylePlain);
    PrintTextCentred(triangleSum(x, 20), lowerY, RightText, RightColour, TriangleLetterSize, vb::True, TextStylePlain);

    // The top disc stays where it is; the lower two rise as the letters sink.
    int16_t discX = 0;
    int16_t discY = 0;
    // Any Ring other than the three returns here, after the letters are printed, so no disc is
    // drawn.
    switch (int16_t(Ring)) {
    case RingTop:
        discX = x;
        discY = triangleSum(y, 20);
        break;
    case RingLeft:
        discX = triangleSum(x, -30);
        discY = zoomedY(y, 62, -1);
        break;
    case RingRight:
        discX = triangleSum(x, 25);
        discY = zoomedY(y, 62, -1);
        break;
    default:
        return;
    }
    DrawCircle(CircleDisc, discX, discY, TriangleDiscRadius, TriangleDiscColour, 0, 0, 0.0f);
}
