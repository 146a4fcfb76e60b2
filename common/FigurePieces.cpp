/*
 * Turns a table of FigurePiece records into calls on the drawing primitives: drawPiece adds each
 * piece's offset to the figure's point with coord and dispatches on its kind, and the two public
 * loops differ only in whether a failing piece ends the table or is passed over. It also gives
 * figure code its picture and a way to measure text with the font PrintText uses; measuring leaves
 * the picture's font set to Verdana at that size.
 */
#include "common/FigurePieces.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/ElectricalFigures.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"

namespace {

// Degrees to radians for an arc piece (pi/180 to seven places, as its
// figures were always drawn).
constexpr float ArcDegreesToRadians = 0.01745329f;

void printPiece(const FigurePiece& p, int16_t x, int16_t y)
{
    // Bold becomes exactly 1 or 0 for the text calls.
    int16_t bold = p.bold ? 1 : 0;
    const int16_t style = p.underline ? TextStyleUnderline : TextStylePlain;
    if (p.kind == PieceKind::StyledText)
        PrintTextStyled(x, y, QString::fromUtf8(p.text), p.colour, p.size, bold, style);
    else
        PrintText(x, y, QString::fromUtf8(p.text), p.colour, p.size, bold, style);
}

void drawPiece(int16_t X, int16_t Y, const FigurePiece& p)
{
    const int16_t x = coord(X, p.x);
    const int16_t y = coord(Y, p.y);
    // Arcs and circles are always drawn round, never flattened.
    float aspect = 1;
    switch (p.kind) {
    case PieceKind::Filled:
        DrawBox(0, x, y, BoxRelative, p.w, p.h, p.colour, QStringLiteral("BF"));
        break;
    case PieceKind::Outline:
        DrawBox(0, x, y, BoxRelative, p.w, p.h, p.colour, QStringLiteral("B"));
        break;
    case PieceKind::Line:
        DrawBox(0, x, y, BoxRelative, p.w, p.h, p.colour, QString());
        break;
    case PieceKind::WideLine:
        DrawBox(12, x, y, BoxRelative, p.w, p.h, p.colour, QString());
        break;
    case PieceKind::DottedLine:
        DrawBox(2, x, y, BoxRelative, p.w, p.h, p.colour, QString());
        break;
    case PieceKind::Dot:
        DrawDot(x, y, p.colour);
        break;
    case PieceKind::SmallDot:
        DrawSmallDot(x, y, p.colour);
        break;
    case PieceKind::ShadowBox:
        DrawBox(0, x, y, BoxRelative, p.w, p.h, p.colour, QStringLiteral("BFS"));
        if (p.outline >= 0)
            DrawBox(0, x, y, BoxRelative, p.w, p.h, p.outline, QStringLiteral("B"));
        break;
    case PieceKind::Text:
    case PieceKind::StyledText:
        printPiece(p, x, y);
        break;
    case PieceKind::Commands:
        DrawCommands(x, y, QString::fromUtf8(p.text));
        break;
    case PieceKind::Arc:
        DrawCircle(
            0, x, y, p.w, p.colour, float(p.h) * ArcDegreesToRadians, float(p.endAngle) * ArcDegreesToRadians, aspect);
        break;
    case PieceKind::Circle:
        DrawCircle(0, x, y, p.w, p.colour, 0, 0, aspect);
        break;
    case PieceKind::BitCellZero:
        DrawBitCellZero(x, y, p.colour);
        break;
    }
}

} // namespace

void drawPieces(int16_t X, int16_t Y, std::span<const FigurePiece> pieces)
{
    for (const FigurePiece& p : pieces)
        drawPiece(X, Y, p);
}

void drawEachPiece(int16_t X, int16_t Y, std::span<const FigurePiece> pieces)
{
    for (const FigurePiece& p : pieces)
        vb::skip(drawPiece, X, Y, p);
}

vb::PictureBox& figurePicture()
{
    if (!Shared.CurrentPicture)
        throw vb::VbError(vb::InvalidCall, QStringLiteral("No picture to draw on."));
    return *Shared.CurrentPicture;
}

int16_t printedTextWidth(const QString& text, int16_t size, bool bold)
{
    vb::PictureBox& pic = figurePicture();
    vb::FontSpec spec = pic.font();
    spec.name = QStringLiteral("Verdana");
    // Point size is Size + rounded zoom + 1, so 8 at zoom 2 gives 11; the sum goes through
    // toInteger, so an out-of-range size raises an error.
    spec.size = float(vb::toInteger(int(size) + int(vb::CInt(double(Shared.DisplayZoom))) + 1));
    spec.bold = bold;
    spec.italic = false;
    pic.setFontSpec(spec);
    // Surrounding spaces are not measured; an empty or blank text gives 0, though the font has
    // still been changed.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? int16_t(0) : vb::CInt(double(pic.TextWidth(trimmed)));
}
