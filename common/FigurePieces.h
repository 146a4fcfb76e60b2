#pragma once
// Fixed figures as data: a list of boxes, lines and dots relative to the
// figure's reference point, drawn in order by one loop through the drawing
// primitives (so DrawOffsetX and DrawScale place them like everything else).

#include "platform/vbrt.h"

#include <cstdint>
#include <span>

namespace vb {
class PictureBox;
}

enum class PieceKind {
    Filled, // box (x, y) of w by h, filled ("BF")
    Outline, // box outline ("B")
    Line, // line from (x, y) by (w, h)
    WideLine, // the same, two pixels wide
    DottedLine, // the same, dotted
    Dot, // disc of radius 3 at (x, y)
    SmallDot, // disc of radius 2 at (x, y)
};

struct FigurePiece {
    PieceKind kind;
    int16_t x, y, w, h;
    int32_t colour;
};

// Draws the pieces at (X, Y); the sums are 16-bit as the coordinates are.
void drawPieces(int16_t X, int16_t Y, std::span<const FigurePiece> pieces);

// Sum of 16-bit coordinates, overflow checked.
inline int16_t coord(int a, int b)
{
    return vb::toInteger(int64_t(a) + b);
}

// The width PrintText returns for the text at Size (Verdana, zoom added),
// without printing it.
int16_t printedTextWidth(const QString& text, int16_t size, bool bold);

// The picture the figures draw on (the invalid-call error when there is none).
vb::PictureBox& figurePicture();
