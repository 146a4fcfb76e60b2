/*
 * Draws flowchart symbols at a point: most are built from boxes, circles and centred text through
 * the drawing primitives, while the document symbol puts a filled polygon and a polyline on the
 * picture itself, applying DrawOffsetX and DrawScale by hand. Captions are either centred by
 * PrintTextCentred or measured bold with printedTextWidth and placed from their left edge. The
 * token and the reel switch the picture's fill style to 0 around their disc and set it back to 1.
 */
#include "common/FlowchartSymbols.h"

#include "common/Colours.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

void DrawParallelogramSymbol(
    vb::Integer X, vb::Integer Y, vb::Integer FillColour, vb::Integer LineColour, const QString& Caption)
{
    const int16_t x = X, y = Y;
    // The body is 60 wide horizontal lines of 120, line i starting i/2 left of X one row lower, so
    // the last (i = 60) starts 30 left at row Y + 60.
    for (int i = 1; i <= 60; ++i)
        DrawBox(12, float(x) - float(i) / 2, coord(y, i), BoxRelative, 120, 0, int16_t(FillColour), QString());
    DrawCommands(coord(x, -1), y,
        QStringLiteral("c") + NumText(int16_t(LineColour)) + QStringLiteral(" r120 m-30,60 l120 m30,-60"));
    // Centred at X + 45 rather than 60 because the body leans left by up to 30.
    PrintTextCentred(coord(x, 45), coord(y, 25), Caption, int16_t(LineColour), 8, -1, TextStylePlain);
}

void DrawProcessSymbol(
    vb::Integer X, vb::Integer Y, vb::Integer FillColour, vb::Integer LineColour, const QString& Caption)
{
    const int16_t x = X, y = Y;
    // Black shadow 2 right and 2 down first, then the fill and outline over it.
    DrawBox(0, coord(x, 2), coord(y, 2), BoxRelative, 120, 60, 0, QStringLiteral("BF"));
    DrawBox(0, x, y, BoxRelative, 120, 60, int16_t(FillColour), QStringLiteral("BF"));
    DrawBox(0, x, y, BoxRelative, 120, 60, int16_t(LineColour), QStringLiteral("B"));
    const int16_t w = printedTextWidth(Caption, 8, true);
    // The caption's left edge is X + 60 − w/2: a 40-wide caption starts at X + 40.
    PrintText(vb::CInt(x + 60 - w / 2.0), coord(y, 25), Caption, int16_t(LineColour), 8, vb::True, TextStylePlain);
}

void DrawDocumentSymbol(vb::Integer X, vb::Integer Y)
{
    const int16_t x = X, y = Y;
    vb::PictureBox& pic = figurePicture();
    // The wavy bottom edge as placed on the picture, from (X, Y + 45); the
    // inside, from the edge up to the top, is filled before the edge is drawn.
    auto wave = [](int k) { return 3 * std::sin(float(4 * k) * DegreesToRadians); };
    // Picture coordinates: X gets DrawOffsetX but is not scaled, while Y is multiplied by
    // DrawScale.
    const float left = float(x) + float(Shared.DrawOffsetX);
    const float top = float(y) * Shared.DrawScale;
    std::vector<QPointF> edge;
    edge.reserve(71);
    // 71 points half a unit apart make the 35-wide edge; the wave moves 4° a point, 280° in all,
    // so it is 0 at the left (row 45) and about −3 at the right (row 42), where the two side lines
    // end.
    for (int k = 0; k <= 70; ++k)
        edge.emplace_back(left + float(k) / 2, (float(y + 45) + wave(k)) * Shared.DrawScale);
    // The polygon is the edge closed up to the two top corners, so the fill covers everything
    // above the wave.
    std::vector<QPointF> inside = edge;
    inside.emplace_back(edge.back().x(), top);
    inside.emplace_back(edge.front().x(), top);
    pic.FilledPolygon(inside, paletteColour(14));
    // Solid style, width 1 and pen colour 1 are set for the polyline, which does not go through
    // DrawBox.
    pic.setDrawStyle(0);
    pic.setDrawWidth(1);
    SetPenColour(1);
    pic.Polyline(edge);
    DrawBox(0, x, y, BoxRelative, 35, 0, 1, QString());
    DrawBox(0, x, y, BoxRelative, 0, 45, 1, QString());
    DrawBox(0, coord(x, 35), y, BoxRelative, 0, 42, 1, QString());
    for (int i = 1; i <= 7; ++i)
        DrawBox(2, coord(x, 6), coord(y, 2 + 5 * i), BoxRelative, 25, 0, 9, QString());
}

void DrawJobToken(vb::Integer X, vb::Integer Y, int32_t Colour, const QString& Caption)
{
    const int16_t x = X, y = Y;
    vb::PictureBox& pic = figurePicture();
    // The disc takes the token's palette colour as fill only while fill style is 0; its radius
    // grows with the display zoom.
    pic.setFillColor(paletteColour(vb::CInt(double(Colour))));
    pic.setFillStyle(0);
    DrawCircle(0, x, y, 20 + Shared.DisplayZoom, 0, 0, 0, 0.0f);
    pic.setFillStyle(1);
    DrawBox(12, x, coord(y, 18), BoxRelative, 20, 0, 0, QString());
    PrintTextCentred(x, coord(y, -8), Caption, 0, 8, 0, TextStylePlain);
}

void DrawReelFigure(vb::Integer X, vb::Integer Y, const QString& Line1, const QString& Line2, const QString& Line3)
{
    const int16_t x = X, y = Y;
    // A 30-long, 2-high black bar reaching left from X at row Y + 23, drawn first so the disc
    // covers its right part.
    DrawBox(0, x, coord(y, 23), BoxRelative, -30, 2, 0, QStringLiteral("BF"));
    vb::PictureBox& pic = figurePicture();
    pic.setFillColor(paletteColour(7));
    pic.setFillStyle(0);
    DrawCircle(0, x, y, 30, 0, 0, 0, 0.0f);
    pic.setFillStyle(1);
    PrintTextCentred(x, coord(y, -17), Line1, 0, 8, 0, TextStylePlain);
    PrintTextCentred(x, coord(y, -6), Line2, 0, 8, 0, TextStylePlain);
    PrintTextCentred(x, coord(y, 6), Line3, 0, 8, 0, TextStylePlain);
}

void DrawLabelledBox(vb::Integer X, vb::Integer Y, const QString& Line1, const QString& Line2, const QString& Line3)
{
    const int16_t x = X, y = Y;
    DrawBox(0, x, y, BoxRelative, 100, 60, 3, QStringLiteral("BF"));
    DrawBox(0, x, y, BoxRelative, 100, 60, 11, QStringLiteral("B"));
    PrintTextCentred(coord(x, 50), coord(y, 10), Line1, 11, 8, 0, TextStylePlain);
    PrintTextCentred(coord(x, 50), coord(y, 22), Line2, 11, 8, 0, TextStylePlain);
    PrintTextCentred(coord(x, 50), coord(y, 35), Line3, 11, 8, 0, TextStylePlain);
}

void DrawShadowedLabelBox(vb::ByRef<int16_t> X, vb::Integer Y, vb::Integer FillColour, vb::Integer TextColour,
    vb::Integer Centred, const QString& Line1, const QString& Line2, const QString& Line3)
{
    const int16_t y = Y;
    // Height and middle row by which lines are given; other combinations are
    // never asked for and get the three-line layout.
    int16_t height = 100;
    int16_t middle = coord(y, 44);
    if (!Line1.isEmpty() && !Line2.isEmpty() && Line3.isEmpty()) {
        height = 50;
        // For two lines the middle is about Y + 28.5, putting them near Y + 8.5 and Y + 28.5 in a
        // 50-high box.
        middle = vb::CInt(y + 28.5);
    } else if (!Line1.isEmpty() && Line2.isEmpty() && Line3.isEmpty()) {
        height = 35;
        middle = vb::CInt(y + 30.5);
    }
    const int16_t colour = TextColour;
    const int16_t w1 = printedTextWidth(Line1, 8, true);
    const int16_t w2 = printedTextWidth(Line2, 8, true);
    const int16_t w3 = printedTextWidth(Line3, 8, true);
    // The box is the widest line, at least 100, plus 15: lines of 80 and 130 give 145.
    int16_t w = std::max({ w1, w2, w3 });
    if (w < 100)
        w = 100;
    w = coord(w, 15);
    // X is written back, so the caller learns the left edge of a centred box.
    if (int16_t(Centred) != 0)
        X = vb::CInt(X.get() - w / 2.0);
    const int16_t x = X.get();
    DrawBox(0, x, y, BoxRelative, w, height, int16_t(FillColour), QStringLiteral("BFS"));
    // Inner outline in the text colour, inset 3 across and 2 down.
    DrawBox(0, coord(x, 3), coord(y, 2), BoxRelative, w - 6, height - 4, colour, QStringLiteral("B"));
    const struct {
        const QString& text;
        int16_t width;
        int rise;
    } lines[] = { { Line1, w1, -20 }, { Line2, w2, 0 }, { Line3, w3, 20 } };
    // Each line is centred on its own width, 20 above, at or 20 below the middle row; an empty
    // line is still passed to PrintText.
    for (const auto& line : lines) {
        PrintText(vb::CInt(x + (w - line.width) / 2.0), coord(middle, line.rise), line.text, colour, 8, vb::True,
            TextStylePlain);
    }
}
