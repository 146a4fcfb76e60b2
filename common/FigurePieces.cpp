#include "common/FigurePieces.h"

#include "common/Drawing.h"
#include "common/SharedState.h"
#include "platform/PictureBox.h"

void drawPieces(int16_t X, int16_t Y, std::span<const FigurePiece> pieces)
{
    for (const FigurePiece& p : pieces) {
        const int16_t x = coord(X, p.x);
        const int16_t y = coord(Y, p.y);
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
        }
    }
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
    spec.size = float(vb::toInteger(int(size) + int(vb::CInt(double(Shared.DisplayZoom))) + 1));
    spec.bold = bold;
    spec.italic = false;
    pic.setFontSpec(spec);
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? int16_t(0) : vb::CInt(double(pic.TextWidth(trimmed)));
}
