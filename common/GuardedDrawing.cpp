/*
 * Thin wrappers that each run one DrawBox, text or DrawCircle call under vb::skip, so a failing
 * call is dropped and the caller's next statement still runs. Bold flags become vb::True or
 * vb::False, and BoxRelative or BoxAbsolute chooses whether the second point is an offset or an
 * end point.
 */
#include "common/GuardedDrawing.h"

#include "common/Drawing.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

void boxAt(float x, float y, float width, float height, int32_t colour, const QString& flags, int16_t style)
{
    vb::skip(DrawBox, style, x, y, BoxRelative, width, height, colour, flags);
}

void shadowedBox(float x, float y, float width, float height, int32_t colour)
{
    vb::skip(DrawBox, 0, x, y, BoxRelative, width, height, colour, QStringLiteral("BFS"));
}

void lineBy(float x, float y, float dx, float dy, int32_t colour, int16_t style)
{
    // Empty flags make DrawBox draw a line, not a box; dx and dy are an offset from (x, y).
    vb::skip(DrawBox, style, x, y, BoxRelative, dx, dy, colour, QString());
}

void lineBetween(float x1, float y1, float x2, float y2, int32_t colour, int16_t style)
{
    vb::skip(DrawBox, style, x1, y1, BoxAbsolute, x2, y2, colour, QString());
}

void printTextAt(double x, double y, const QString& text, int32_t colour, int size, bool bold, int16_t style)
{
    vb::skip(PrintText, x, y, text, colour, size, bold ? vb::True : vb::False, style);
}

void printTextRightAt(double x, double y, const QString& text, int32_t colour, int size, bool bold)
{
    vb::skip(PrintTextRight, x, y, text, colour, size, bold ? vb::True : vb::False);
}

void printTextCentredAt(double x, double y, const QString& text, int32_t colour, int size, bool bold, int16_t style)
{
    vb::skip(PrintTextCentred, x, y, text, colour, size, bold ? vb::True : vb::False, style);
}

void circleAt(float x, float y, float radius, int32_t colour)
{
    // A first argument of 0 draws the outline; discAt passes CircleDisc instead to fill it.
    vb::skip(DrawCircle, 0, x, y, radius, colour, 0, 0, 1.0f);
}

void discAt(float x, float y, float radius, int32_t colour)
{
    vb::skip(DrawCircle, float(CircleDisc), x, y, radius, colour, 0.0f, 0.0f, 1.0f);
}
