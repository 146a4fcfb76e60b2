/*
 * Draws four flowchart symbols from arcs and straight lines placed relative to a point.
 * flowchartArc turns whole-degree limits into the radians DrawCircle takes and passes the aspect
 * through unchanged.
 */
#include "topics/data/FlowchartFigures.h"

#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/GuardedDrawing.h"
#include "platform/vbrt.h"

#include <QString>
#include <cmath>

namespace {

float flowchartRadians(int degrees)
{
    return float(degrees) * DegreesToRadians;
}

void flowchartArc(int16_t x, int16_t y, int16_t radius, int32_t colour, int from, int to, float aspect)
{
    vb::skip(DrawCircle, 0, x, y, radius, colour, flowchartRadians(from), flowchartRadians(to), aspect);
}

} // namespace

void DrawTerminalFigure(int16_t X, int16_t Y, int32_t Colour)
{
    // The left arc runs from 90 to 270 degrees and the right from 270 to 90, so each draws the
    // outer half; the lines at Y - 12 and Y + 12 span the 30 units between the two centres.
    vb::skip([&] { flowchartArc(coord(X, -15), Y, 15, Colour, 90, 270, 0); });
    vb::skip([&] { flowchartArc(coord(X, 15), Y, 15, Colour, 270, 90, 0); });
    vb::skip([&] { lineBy(coord(X, -15), coord(Y, -12), 30, 0, Colour); });
    vb::skip([&] { lineBy(coord(X, -15), coord(Y, 12), 30, 0, Colour); });
}

void DrawDocumentFigure(int16_t X, int16_t Y, int32_t Colour)
{
    float previousX = float(X) - 34;
    float previousY = float(Y) + 45;
    // The bottom edge is a polyline of one-unit steps, each joined by a DrawBox line from the
    // previous point; 4k degrees for k up to 70 covers 280 degrees of sine, at most 4 units either
    // side of Y + 45.
    for (int16_t k = 0; k <= 70; ++k) {
        const float w = 4 * float(std::sin(double(flowchartRadians(4 * k))));
        const float x = float(X) - 34 + float(k);
        const float y = float(Y) + 45 + w;
        vb::skip(DrawBox, 0, previousX, previousY, BoxAbsolute, x, y, Colour, QString());
        previousX = x;
        previousY = y;
    }
    vb::skip([&] { lineBy(coord(X, -34), Y, 68, 0, Colour); });
    vb::skip([&] { lineBy(coord(X, -34), Y, 0, 45, Colour); });
    vb::skip([&] { lineBy(coord(X, 34), Y, 0, 42, Colour); });
}

void DrawDiskFigure(int16_t X, int16_t Y, int16_t Radius, int16_t Depth, int32_t Colour)
{
    flowchartArc(X, Y, Radius, Colour, 0, 0, 0.5f);
    // The rim 5 units below the top is only its lower half, from 180 to 0 degrees, at the same 0.5
    // aspect as the top.
    vb::skip([&] { flowchartArc(X, coord(Y, 5), Radius, Colour, 180, 0, 0.5f); });
    vb::skip([&] { flowchartArc(X, coord(Y, Depth), Radius, Colour, 0, 0, 0.5f); });
    vb::skip([&] { lineBy(coord(X, -Radius), Y, 0, Depth, Colour); });
    vb::skip([&] { lineBy(coord(X, Radius), Y, 0, Depth, Colour); });
}

void DrawDisplayFigure(int16_t X, int16_t Y, int32_t Colour)
{
    // The screen's left side is two radius-60 arcs whose centres are 24 apart, its right side a
    // narrow arc of aspect 2.5, and the lines at Y - 14 and Y + 38 close it.
    vb::skip([&] { flowchartArc(X, coord(Y, 24), 60, Colour, 90, 160, 0.8f); });
    flowchartArc(X, Y, 60, Colour, 200, 270, 0.8f);
    vb::skip([&] { flowchartArc(coord(X, 11), coord(Y, 12), 32, Colour, 270, 90, 2.5f); });
    vb::skip([&] { lineBy(coord(X, -2), coord(Y, -14), 13, 0, Colour); });
    vb::skip([&] { lineBy(coord(X, -2), coord(Y, 38), 13, 0, Colour); });
}
