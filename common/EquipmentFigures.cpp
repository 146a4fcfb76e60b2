/*
 * Draws fixed pictures of computing equipment by combining tables of pieces, placed relative to
 * the figure's point through drawPieces, with loops for repeated detail such as keys, dots, rings
 * and wedges. Some figures reuse others: the network figure is five user terminals, the
 * minicomputer draws a terminal beside its cabinet, and the desktop and workstation share the
 * monitor table. Every coordinate is summed with coord, so an X or Y near the 16-bit limit raises
 * an overflow error instead of wrapping.
 */
#include "common/EquipmentFigures.h"

#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/FigurePieces.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

#include <cmath>

namespace {

using K = PieceKind;

// Case, screen, bevel and neck of the desktop computer and the workstation.
constexpr FigurePiece monitor[] = {
    { K::Filled, 0, 0, 120, 75, 7 },
    { K::Outline, 0, 0, 120, 75, 0 },
    { K::Filled, 5, 5, 110, 65, 3 },
    { K::Line, 6, 5, 109, 0, 0 },
    { K::Line, 5, 6, 0, 64, 0 },
    { K::Line, 5, 70, 110, 0, 15 },
    { K::Line, 115, 5, 0, 65, 15 },
    { K::Filled, 35, 76, 50, 5, 7 },
};

// Cabinet under the monitor (rows 80 to 105), used by the desktop only, with two slots and two
// small dots.
constexpr FigurePiece systemUnit[] = {
    { K::Filled, 0, 80, 120, 25, 7 },
    { K::Outline, 0, 80, 120, 25, 0 },
    { K::Filled, 5, 85, 28, 3, 0 },
    { K::Filled, 10, 95, 38, 4, 0 },
    { K::SmallDot, 95, 90, 0, 0, 10 },
    { K::SmallDot, 96, 100, 0, 0, 12 },
};

// Terminal screen, 58 by 37, framed like the monitor's: colour 0 lines along the top and left,
// colour 15 along the bottom and right, and a neck at row 38.
constexpr FigurePiece terminal[] = {
    { K::Filled, 0, 0, 58, 37, 7 },
    { K::Outline, 0, 0, 58, 37, 0 },
    { K::Filled, 3, 2, 53, 32, 3 },
    { K::Line, 4, 2, 54, 0, 0 },
    { K::Line, 4, 3, 0, 32, 0 },
    { K::Line, 2, 35, 55, 0, 15 },
    { K::Line, 57, 2, 0, 33, 15 },
    { K::Filled, 15, 38, 25, 3, 7 },
};

// Cabinet 75 by 80 with a 5-high cap from -3 to 79 above its top, a panel framed by lines in
// colours 8 and 7, and two dots.
constexpr FigurePiece mainframe[] = {
    { K::Filled, 0, 0, 75, 80, 7 },
    { K::Outline, 0, 0, 75, 80, 8 },
    { K::Filled, -3, -5, 82, 5, 8 },
    { K::Filled, 4, 3, 68, 13, 15 },
    { K::Line, 4, 3, 68, 0, 8 },
    { K::Line, 4, 3, 0, 12, 8 },
    { K::Line, 4, 15, 68, 0, 7 },
    { K::Line, 71, 3, 0, 12, 7 },
    { K::Dot, 55, 8, 0, 0, 10 },
    { K::Dot, 65, 8, 0, 0, 13 },
};

// A 100 by 68 cabinet with a lower wing from 100 to 180 at rows 48 to 68, on which
// DrawMinicomputerFigure stands a terminal.
constexpr FigurePiece minicomputer[] = {
    { K::Filled, 0, 0, 100, 68, 7 },
    { K::Filled, 100, 48, 80, 20, 7 },
    { K::Outline, 0, 0, 100, 68, 8 },
    { K::Outline, 100, 48, 80, 20, 8 },
    { K::Filled, 10, 10, 35, 5, 9 },
    { K::Filled, 10, 20, 35, 5, 9 },
    { K::Dot, 85, 10, 0, 0, 12 },
    { K::Filled, 5, 32, 90, 25, 2 },
    { K::Line, 5, 32, 90, 0, 0 },
    { K::Line, 5, 32, 0, 25, 0 },
    { K::Line, 5, 57, 91, 0, 15 },
    { K::Line, 95, 32, 0, 25, 15 },
};

// Plinth drawn after the terminal, so its rows 65 to 90 cover the bottoms of the cabinet and the
// wing.
constexpr FigurePiece minicomputerBase[] = {
    { K::Filled, 0, 65, 180, 20, 0 },
    { K::Filled, 5, 70, 170, 20, 15 },
};

constexpr FigurePiece modem[] = {
    { K::Filled, 0, 0, 85, 20, 14 },
    { K::Outline, 0, 0, 85, 20, 0 },
};

constexpr FigurePiece printer[] = {
    { K::Outline, 0, 0, 60, 30, 8 },
    { K::Filled, -20, 30, 100, 30, 7 },
    { K::Outline, -20, 30, 100, 30, 8 },
    { K::Line, -15, 45, 90, 0, 9 },
    { K::Line, -15, 48, 90, 0, 9 },
};

constexpr FigurePiece tapeCabinet[] = { { K::Filled, 0, 0, 60, 80, 13 } };

// The scanner before its beam (steps 2 to 7) and the window edges after it.
constexpr FigurePiece scannerBody[] = {
    { K::Filled, 0, 0, 120, -12, 15 }, // clears the previous label
    { K::Filled, 0, 0, 120, 55, 7 },
    { K::Filled, 10, 0, 100, 40, 15 },
    { K::Line, 10, 0, 0, 40, 0 },
    { K::Outline, 0, 0, 120, 55, 0 },
    { K::Filled, 5, 55, 110, 12, 4 },
    { K::Outline, 5, 55, 110, 12, 0 },
    { K::WideLine, 5, 45, 110, 0, 3 },
    { K::WideLine, 5, 50, 110, 0, 3 },
};

// Drawn after the dotted beam so the window's right and bottom edges lie on top of it.
constexpr FigurePiece scannerEdges[] = {
    { K::Line, 109, 0, 0, 40, 7 },
    { K::Line, 10, 39, 101, 0, 7 },
};

// Draws count filled keys of w by h in colour 1 along row Y + yOffset, key i at X + first + step ×
// i; for the desktop (16, 7, -1) they start at 6 and the last ends at 111 + 4 = 115, inside the
// 120-wide keyboard.
void keys(int16_t X, int16_t Y, int count, int step, int first, int16_t yOffset, int16_t w, int16_t h)
{
    for (int i = 1; i <= count; ++i)
        DrawBox(0, coord(X, first + step * i), coord(Y, yOffset), BoxRelative, w, h, 1, QStringLiteral("BF"));
}

void captionCentred(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size)
{
    PrintTextCentred(x, y, text, colour, size, 0, TextStylePlain);
}

// Sets the current picture's fill colour; figurePicture raises the invalid-call error when there
// is no picture.
void setPaletteFill(int number)
{
    figurePicture().setFillColor(paletteColour(number));
}

void circle(float style, int16_t x, int16_t y, float radius, int32_t colour, float from, float to, float aspect)
{
    DrawCircle(style, x, y, radius, colour, from, to, aspect);
}

} // namespace

void DrawDesktopPc(vb::Integer X, vb::Integer Y, const QString& Caption)
{
    setPaletteFill(7);
    drawPieces(X, Y, monitor);
    drawPieces(X, Y, systemUnit);
    captionCentred(coord(X, 60), coord(Y, 25), Caption, 15, 8);
    // Keyboard 120 by 5 under the system unit; the keys at row 108 overlap its top edge.
    DrawBox(0, int16_t(X), coord(Y, 110), BoxRelative, 120, 5, 7, QStringLiteral("BF"));
    keys(X, Y, 16, 7, -1, 108, 4, 3);
}

void DrawWorkstation(vb::Integer X, vb::Integer Y, const QString& Caption)
{
    drawPieces(X, Y, monitor);
    captionCentred(coord(X, 60), coord(Y, 25), Caption, 15, 8);
    // Without a system unit the keyboard sits at row 80, overlapping the foot of the monitor's
    // neck (rows 76 to 81).
    DrawBox(0, int16_t(X), coord(Y, 80), BoxRelative, 120, 5, 7, QStringLiteral("BF"));
    keys(X, Y, 16, 7, -1, 78, 4, 3);
}

void DrawUserTerminal(vb::Integer X, vb::Integer Y, const QString& Line1, const QString& Line2)
{
    drawPieces(X, Y, terminal);
    captionCentred(coord(X, 31), coord(Y, 5), Line1, 15, 7);
    captionCentred(coord(X, 31), coord(Y, 15), Line2, 15, 7);
    DrawBox(0, int16_t(X), coord(Y, 44), BoxRelative, 58, 2, 7, QStringLiteral("BF"));
    // Nine 2 by 2 keys at offsets 4 to 52, step 6, on the 58-wide keyboard.
    keys(X, Y, 9, 6, -2, 42, 2, 2);
}

void DrawNetworkFigure(vb::Integer X, vb::Integer Y, int32_t TextColour, const QString& Caption)
{
    // Terminal k (1 to 5) stands at (X + 20k, Y + 20k), so they step down to the right; the last
    // one is captioned as the server.
    for (int k = 1; k <= 5; ++k) {
        const bool server = k == 5;
        DrawUserTerminal(coord(X, 20 * k), coord(Y, 20 * k),
            server ? QStringLiteral("Network") : QStringLiteral("Work-"),
            server ? QStringLiteral("Server") : QStringLiteral("station"));
    }
    // The cable: a wide line from (X − 15, Y + 40) running 100 right and 100 down, parallel to the
    // terminals' diagonal.
    DrawBox(12, coord(X, -15), coord(Y, 40), BoxRelative, 100, 100, 0, QString());
    // A 30-long wide stub at row Y + 22 + 20k, from 30 left of terminal k to its left edge.
    for (int k = 1; k <= 5; ++k)
        DrawBox(12, coord(X, -30 + 20 * k), coord(Y, 22 + 20 * k), BoxRelative, 30, 0, 0, QString());
    // Each text line sits 10 further right and 15 further down than the one before, following the
    // cable's slope; the caller's Caption is the fourth line.
    const struct {
        int dx, dy;
        QString text;
    } labels[] = { { -30, 80, QStringLiteral("Local") }, { -20, 95, QStringLiteral("Area") },
        { -10, 110, QStringLiteral("Network") }, { 0, 125, Caption } };
    for (const auto& label : labels) {
        PrintText(coord(X, label.dx), coord(Y, label.dy), label.text, TextColour, 8, vb::True, TextStylePlain);
    }
}

void DrawMainframe(vb::Integer X, vb::Integer Y)
{
    drawPieces(X, Y, mainframe);
    // An 8 by 2 grid of small dots in colour 12 at columns 9 to 44 and rows 7 and 12, inside the
    // panel (rows 3 to 16).
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 2; ++j)
            DrawSmallDot(coord(X, 4 + 5 * i), coord(Y, 2 + 5 * j), 12);
    // Eight 3-wide, 50-tall bars at columns 9 to 65, drawn twice 5 rows apart (from 21 and 26), so
    // each reaches row 76 inside the 80-tall cabinet.
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 2; ++j)
            DrawBox(0, coord(X, 1 + 8 * i), coord(Y, 16 + 5 * j), BoxRelative, 3, 50, 8, QStringLiteral("BF"));
}

void DrawMinicomputerFigure(vb::Integer X, vb::Integer Y)
{
    drawPieces(X, Y, minicomputer);
    // Four 2 by 20 bars in colour 10 on the screen at columns 10, 15, 20 and 25.
    for (int i = 1; i <= 4; ++i)
        DrawBox(0, coord(X, 5 + 5 * i), coord(Y, 34), BoxRelative, 2, 20, 10, QStringLiteral("BF"));
    // The terminal stands on the wing at X + 110; its keyboard ends at row 46, above the wing's
    // top at 48.
    DrawUserTerminal(coord(X, 110), Y, QStringLiteral("Mini-"), QStringLiteral("computer"));
    drawPieces(X, Y, minicomputerBase);
}

void DrawHardDisk(vb::Integer X, vb::Integer Y, float Scale)
{
    // Platters from 60 × Scale up to 40 × Scale below Y, 7 apart, lowest first so each upper one
    // covers the one beneath; Scale 1 gives 60, 53 and 46, Scale 0.5 only 30 and 23.
    const int lowest = vb::CInt(double(60 * Scale));
    const int highest = vb::CInt(double(40 * Scale));
    for (int d = lowest; d >= highest; d -= 7) {
        const int16_t cy = coord(Y, d);
        // An outlined disc of radius 50 × Scale flattened to 0.28, then five rings and ten
        // 5-degree wedges starting at 1, 38, … 334.
        circle(CircleDiscOutlined, X, cy, 50 * Scale, 11, 0, 0, 0.28f);
        for (int r = 10; r <= 50; r += 10)
            circle(4, X, cy, float(r) * Scale, 1, 0, 0, 0.28f);
        for (int a = 1; a <= 360; a += 37)
            circle(
                CirclePie, X, cy, 50 * Scale, 3, float(a) * DegreesToRadians, float(a + 5) * DegreesToRadians, 0.28f);
    }
}

void DrawTapeUnit(vb::Integer X, vb::Integer Y)
{
    drawPieces(X, Y, tapeCabinet);
    // The two lower arcs run from 180° to 1° and the upper one from 1° to 180°, so they bend
    // opposite ways.
    const float lowerFrom = 180 * DegreesToRadians, lowerTo = 1 * DegreesToRadians;
    circle(12, coord(X, 20), coord(Y, 70), 5, 0, lowerFrom, lowerTo, 1);
    circle(12, coord(X, 40), coord(Y, 70), 5, 0, lowerFrom, lowerTo, 1);
    circle(12, coord(X, 30), coord(Y, 35), 5, 0, lowerTo, lowerFrom, 1);
    // Four wide tape lines at columns 15 to 45 from row 35 down to row 73.
    for (int dx = 15; dx <= 45; dx += 10)
        DrawBox(12, coord(X, dx), coord(Y, 35), BoxRelative, 0, 38, 0, QString());
    // Two reels at columns 5 and 55 on row 20, radius 20, each with six 20-degree wedges at 1, 61,
    // … 301.
    for (int k = 0; k <= 1; ++k) {
        const int16_t cx = coord(X, 5 + 50 * k);
        const int16_t cy = coord(Y, 20);
        circle(CircleDiscOutlined, cx, cy, 20, 15, 0, 0, 1);
        for (int a = 1; a <= 301; a += 60)
            circle(CirclePie, cx, cy, 20, 3, float(a) * DegreesToRadians, float(a + 20) * DegreesToRadians, 1);
    }
    // Leaves palette colour 7 as the picture's fill colour on return.
    setPaletteFill(7);
}

void DrawModemIcon(vb::Integer X, vb::Integer Y)
{
    drawPieces(X, Y, modem);
    // Six small dots at columns 17 to 67 along the modem's middle row.
    for (int i = 1; i <= 6; ++i)
        DrawSmallDot(coord(X, 7 + 10 * i), coord(Y, 10), 12);
}

void DrawPrinterIcon(vb::Integer X, vb::Integer Y)
{
    drawPieces(X, Y, printer);
}

void DrawBarcodeScanner(vb::Integer X, vb::Integer Y, const QString& Caption)
{
    // r1, the label's centre column, falls between about 10 and 100, and r2, where the beam meets
    // the right edge, between about 10 and 40.
    vb::Randomize();
    const int r1 = vb::CInt(vb::Rnd() * 90 + 10);
    vb::Randomize();
    const int r2 = vb::CInt(vb::Rnd() * 30 + 10);

    // The first body piece clears rows Y − 12 to Y across the width, removing a label left there
    // by an earlier draw at another r1.
    drawPieces(X, Y, scannerBody);
    // Dotted beam in colour 9 with absolute end points: from the label down to the window's bottom
    // middle (X + 60, Y + 40), then up to its right edge at row Y + r2.
    DrawBox(2, coord(X, r1), coord(Y, -2), BoxAbsolute, coord(X, 60), coord(Y, 40), 9, QString());
    DrawBox(2, coord(X, 60), coord(Y, 38), BoxAbsolute, coord(X, 110), coord(Y, r2), 9, QString());
    drawPieces(X, Y, scannerEdges);
    // The 20 by 10 label rises from row Y − 1 centred on r1, filled in 14 and outlined in 4, then
    // crossed by eight black bars 6 high; for r1 from 10 to 100 it stays within columns 0 to 110.
    DrawBox(0, coord(X, r1 - 10), coord(Y, -1), BoxRelative, 20, -10, 14, QStringLiteral("BF"));
    DrawBox(0, coord(X, r1 - 10), coord(Y, -1), BoxRelative, 20, -10, 4, QStringLiteral("B"));
    for (int d : { -8, -6, -3, -2, 1, 2, 5, 7 })
        DrawBox(0, coord(X, r1 + d), coord(Y, -3), BoxRelative, 0, -6, 0, QString());
    // The caption goes on the strip at rows 55 to 67.
    captionCentred(coord(X, 60), coord(Y, 55), Caption, 15, 8);
}
