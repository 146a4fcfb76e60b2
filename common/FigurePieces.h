#pragma once
// Fixed figures as data: a list of boxes, lines, dots, arcs, drawing commands
// and texts relative to the figure's reference point, drawn in order by one
// loop through the drawing primitives (so DrawOffsetX and DrawScale place them
// like everything else).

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
    ShadowBox, // box filled with a shadow ("BFS"), then outlined in `outline` unless it is -1
    Text, // `text` at (x, y) through PrintText, at `size`, bold and underlined as asked
    StyledText, // the same through PrintTextStyled
    Commands, // the drawing commands `text` from (x, y)
    Arc, // centre (x, y), radius w, from h degrees to `endAngle` degrees
    Circle, // whole circle, centre (x, y), radius w
    BitCellZero, // a bit cell showing 0 at (x, y)
};

struct FigurePiece {
    PieceKind kind;
    int16_t x, y, w, h;
    int32_t colour;
    const char* text = ""; // UTF-8
    int16_t size = 8;
    bool bold = false;
    bool underline = false;
    int32_t outline = -1;
    int16_t endAngle = 0;
};

// Draws the pieces at (X, Y); the sums are 16-bit as the coordinates are. A
// piece that fails ends the figure.
void drawPieces(int16_t X, int16_t Y, std::span<const FigurePiece> pieces);
// The same, each piece on its own: one that fails is skipped and the rest drawn.
void drawEachPiece(int16_t X, int16_t Y, std::span<const FigurePiece> pieces);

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
