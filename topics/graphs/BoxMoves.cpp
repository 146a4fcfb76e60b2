/*
 * Draws, for a SlopeTranslation window, a box moved by a translation and the same box mirrored in
 * both axes, on the coordinate grid whose left edge is at 50. plotted turns grid units into
 * picture points, 12 per unit across and 12 / DrawScale down, with v growing upwards; drawBox,
 * drawCross and label all place their marks through it. drawStart draws the grid, the start values
 * and the start box, and returns the values and their texts, so both drawings print the same start
 * figures.
 */
#include "topics/graphs/BoxMoves.h"

#include "common/Drawing.h"
#include "common/NumberTexts.h"
#include "common/SharedState.h"
#include "platform/vbrt.h"
#include "topics/graphs/CoordinateGrid.h"
#include "topics/graphs/GraphingText.h"
#include "topics/graphs/SlopeTranslation.h"

#include <QPointF>
#include <algorithm>

using graphing::number;
using graphing::text;

namespace {

// The grid point (u, v) on the grid whose left edge is at 50.
QPointF plotted(float u, float v, float originY)
{
    // For u = 2, v = 3, an origin of 130 and a DrawScale of 1, this gives (220, 94).
    return QPointF(196 + 12 * u, originY - 12 * v / Shared.DrawScale);
}

struct Box {
    float u, v; // top-left corner on the grid
    float width, height;
};

void drawBox(const Box& box, float originY, int16_t style, const QString& flags, int32_t colour)
{
    const QPointF corner = plotted(box.u, box.v, originY);
    // The corner is the top-left, so the box runs right by 12 per unit of width and down by 12 /
    // DrawScale per unit of height.
    vb::skip(DrawBox, style, corner.x(), corner.y(), BoxRelative, 12 * box.width, 12 * box.height / Shared.DrawScale,
        colour, flags);
}

// The start-point mark; the one below the x axis starts its upright stroke lower.
void drawCross(QPointF q, float uprightFrom = 5)
{
    // A 10-wide horizontal stroke is centred on the point, then a 10-long upright starts
    // uprightFrom above it: 5 centres the upright, while 3 leaves 7 of it below.
    vb::skip(DrawBox, 0, q.x() - 5, q.y(), BoxRelative, 10, 0, 13, QString());
    vb::skip(DrawBox, 0, q.x(), q.y() - uprightFrom, BoxRelative, 0, 10, 13, QString());
}

void label(QPointF q, const QString& text, int32_t colour)
{
    graphing::text(vb::CInt(q.x()), vb::CInt(q.y()), text, colour);
}

QString pair(const QString& x, const QString& y)
{
    return x + QStringLiteral(",") + y;
}

struct StartBox {
    float sx, sy, w, h;
    QString sxt, syt;
};

// The grid, the start box's values and the filled start box with its cross and label.
StartBox drawStart(const SlopeTranslation& window, float originY, int32_t sizeColour)
{
    DrawCoordinateGrid(50);
    StartBox s { float(window.BoxStartX), float(window.BoxStartY), float(window.BoxWidth), float(window.BoxHeight),
        number(float(window.BoxStartX)), number(float(window.BoxStartY)) };
    text(410, 20, QStringLiteral("Start position x = ") + s.sxt, 9, 8, true);
    text(410, 40, QStringLiteral("Start position y = ") + s.syt, 9, 8, true);
    text(410, 60, QStringLiteral("Box height = ") + number(s.h), sizeColour, 8, true);
    text(410, 80, QStringLiteral("Box width = ") + number(s.w), sizeColour, 8, true);
    drawBox({ s.sx, s.sy, s.w, s.h }, originY, 0, QStringLiteral("BF"), 9);
    const QPointF q = plotted(s.sx, s.sy, originY);
    drawCross(q);
    label(q, pair(s.sxt, s.syt), 14);
    return s;
}

} // namespace

void DrawTranslation(SlopeTranslation& window)
{
    constexpr float OriginY = 130.1f;
    const StartBox s = drawStart(window, OriginY, 4);
    const float tx = window.PointX2;
    const float ty = window.PointY2;
    text(410, 100, QStringLiteral("Translated amount x1 = ") + number(tx), 12, 8, true);
    text(410, 120, QStringLiteral("Translated amount y1 = ") + number(ty), 12, 8, true);
    // The translated corner is the start plus the amounts: a start of (2, 3) moved by (4, -1)
    // lands at (6, 2).
    const float u = s.sx + tx;
    const float v = s.sy + ty;
    drawBox({ u, v, s.w, s.h }, OriginY, 0, QStringLiteral("BF"), 4);
    const QPointF q = plotted(u, v, OriginY);
    drawCross(q);
    const QString ut = FormatResult(u);
    const QString vt = FormatResult(v);
    text(410, 140, QStringLiteral("Translated Position  x + x1 = ") + ut, 2, 8, true);
    text(410, 160, QStringLiteral("Translated Position  y + y1 = ") + vt, 2, 8, true);
    label(q, pair(ut, vt), 14);
    text(350, 260, QStringLiteral("All the points are translated to other points"), 6, 7, true);
    text(350, 274, QStringLiteral("in the same direction by the same amount."), 6, 7, true);
    text(350, 288, QStringLiteral("Where ±x and ±y indicate x and y positions on a grid."), 6, 7, true);
    text(350, 302, QStringLiteral("Blue box is the original. Red translated position."), 6, 7, true);
}

void DrawReflection(SlopeTranslation& window)
{
    constexpr float OriginY = 130;
    const StartBox s = drawStart(window, OriginY, 5);

    // Each mirrored box keeps its label at its own top-left corner; the cross
    // marks the mirrored start point.
    const Box mirroredInY { -s.sx - s.w, s.sy, s.w, s.h };
    drawBox(mirroredInY, OriginY, 2, QStringLiteral("B"), 12);
    drawCross(plotted(-s.sx, s.sy, OriginY));
    // A box mirrored past the picture's left edge keeps its label inside, at the edge.
    QPointF mirroredCorner = plotted(mirroredInY.u, mirroredInY.v, OriginY);
    mirroredCorner.setX(std::max(mirroredCorner.x(), -double(Shared.DrawOffsetX)));
    label(mirroredCorner, pair(FormatResult(-s.sx), s.syt), 12);
    text(410, 100, QStringLiteral("+y - (-y) Mirror line = ") + pair(number(-s.sx), s.syt), 12, 8, true);

    // Mirrored in the x axis, the top edge is h - sy: a box at sy 3 with height 2 spans 1 to 3,
    // mirrors to -3 to -1, and has its top at -1.
    const Box mirroredInX { s.sx, s.h - s.sy, s.w, s.h };
    drawBox(mirroredInX, OriginY, 2, QStringLiteral("B"), 2);
    // The start point mirrors to the box's lower-left corner, at (sx, -sy).
    drawCross(plotted(s.sx, -s.sy, OriginY), 3);
    label(plotted(mirroredInX.u, mirroredInX.v, OriginY), pair(s.sxt, FormatResult(-s.sy)), 2);
    text(410, 120, QStringLiteral("(-x) - x Mirror line = ") + pair(s.sxt, FormatResult(-s.sy)), 2, 8, true);

    text(350, 280, QStringLiteral("Reflection is a mirror image of object or shape."), 4, 8, true);
    text(350, 295, QStringLiteral("Axes ±x and ±y form the mirror lines."), 4, 8, true);
}
