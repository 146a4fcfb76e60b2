/*
 * Turns each FigurePart row into one call of the common drawing primitives, with the call chosen
 * by the part's shape. It also gives short names to the DrawBox, PrintText and PrintTextStyled
 * calls that the pictures repeat.
 */
#include "simulator/FigureTable.h"

#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/ElectricalFigures.h"
#include "common/TextPrimitives.h"
#include "platform/vbrt.h"

namespace {

void drawFigurePart(const FigurePart& part)
{
    // Converted once for every shape, although only the text and command shapes read it.
    const QString text = QString::fromLatin1(part.text);
    switch (part.shape) {
    case FigureShape::ShadowBox:
        DrawBox(0, part.x, part.y, 0, part.width, part.height, part.colour, QStringLiteral("BFS"));
        // The default outline of -1 leaves the shadowed box without a border; any other value
        // draws a second box over the same rectangle.
        if (part.outline >= 0)
            DrawBox(0, part.x, part.y, 0, part.width, part.height, part.outline, QStringLiteral("B"));
        break;
    case FigureShape::FilledBox:
        fillBox(part.x, part.y, part.width, part.height, part.colour);
        break;
    case FigureShape::OutlineBox:
        DrawBox(0, part.x, part.y, 0, part.width, part.height, part.colour, QStringLiteral("B"));
        break;
    case FigureShape::Line:
        drawLine(part.x, part.y, part.width, part.height, part.colour);
        break;
    case FigureShape::Text: {
        int16_t bold = part.bold ? 1 : 0;
        PrintText(
            part.x, part.y, text, part.colour, part.size, bold, part.underlined ? TextStyleUnderline : TextStylePlain);
        break;
    }
    case FigureShape::StyledText: {
        int16_t bold = part.bold ? 1 : 0;
        PrintTextStyled(
            part.x, part.y, text, part.colour, part.size, bold, part.underlined ? TextStyleUnderline : TextStylePlain);
        break;
    }
    case FigureShape::Commands:
        DrawCommands(part.x, part.y, text);
        break;
    case FigureShape::Arc: {
        float aspect = 1;
        DrawCircle(
            0, part.x, part.y, part.width, part.colour, part.height * 0.01745329f, part.size * 0.01745329f, aspect);
        break;
    }
    case FigureShape::Circle: {
        float aspect = 1;
        // Passing 0 for both angles is how the whole circle is asked for.
        DrawCircle(0, part.x, part.y, part.width, part.colour, 0, 0, aspect);
        break;
    }
    case FigureShape::SmallDot:
        DrawSmallDot(part.x, part.y, part.colour);
        break;
    case FigureShape::BitCellZero:
        DrawBitCellZero(part.x, part.y, part.colour);
        break;
    }
}

} // namespace

void drawFigure(std::span<const FigurePart> parts)
{
    // Parts are drawn in array order, so a later part paints over an earlier one where they
    // overlap.
    for (const FigurePart& part : parts)
        vb::skip([&] { drawFigurePart(part); });
}

void printPlain(float x, float y, const QString& text, int32_t colour, int16_t size, bool bold)
{
    int16_t boldFlag = bold ? 1 : 0;
    PrintText(x, y, text, colour, size, boldFlag, TextStylePlain);
}

void printStyled(float x, float y, const QString& text, int32_t colour, int16_t size, bool bold)
{
    int16_t boldFlag = bold ? 1 : 0;
    PrintTextStyled(x, y, text, colour, size, boldFlag, TextStylePlain);
}

void fillBox(float x, float y, float width, float height, int32_t colour)
{
    DrawBox(0, x, y, 0, width, height, colour, QStringLiteral("BF"));
}

void drawLine(float x, float y, float dx, float dy, int32_t colour)
{
    // The same DrawBox call as the boxes but with no option letters, which gives the plain line
    // from (x, y) by (dx, dy).
    DrawBox(0, x, y, 0, dx, dy, colour, QString());
}
