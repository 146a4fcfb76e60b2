#include "common/Drawing.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/triangles/AngleFigureParts.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"

namespace {

constexpr int OctagonCalcboxHeight = 148;
constexpr int16_t OctagonX = 200, OctagonY = 125;
constexpr int16_t SectorX = 380, SectorY = 250;

// A point of the figure as multiples of r and d from the centre.
struct RdOffset {
    int r, d;
    float of(int16_t radius, int16_t diagonal) const { return float(r * radius + d * diagonal); }
};
struct OctagonPoint {
    RdOffset x, y;
};

// The spokes, each from a point by an offset: the two diameters, then the four diagonal half-spokes.
struct OctagonStroke {
    OctagonPoint from, by;
};
constexpr OctagonStroke OctagonSpokes[] = {
    { { { -1, 0 }, { 0, 0 } }, { { 2, 0 }, { 0, 0 } } },
    { { { 0, 0 }, { -1, 0 } }, { { 0, 0 }, { 2, 0 } } },
    { { { 0, 0 }, { 0, 0 } }, { { 0, 1 }, { 0, 1 } } },
    { { { 0, 0 }, { 0, 0 } }, { { 0, 1 }, { 0, -1 } } },
    { { { 0, 0 }, { 0, 0 } }, { { 0, -1 }, { 0, 1 } } },
    { { { 0, 0 }, { 0, 0 } }, { { 0, -1 }, { 0, -1 } } },
};
// The sides, with absolute ends: from the top, bottom, left and right vertices to their neighbours.
constexpr OctagonStroke OctagonSides[] = {
    { { { 0, 0 }, { -1, 0 } }, { { 0, 1 }, { 0, -1 } } },
    { { { 0, 0 }, { -1, 0 } }, { { 0, -1 }, { 0, -1 } } },
    { { { 0, 0 }, { 1, 0 } }, { { 0, 1 }, { 0, 1 } } },
    { { { 0, 0 }, { 1, 0 } }, { { 0, -1 }, { 0, 1 } } },
    { { { -1, 0 }, { 0, 0 } }, { { 0, -1 }, { 0, -1 } } },
    { { { -1, 0 }, { 0, 0 } }, { { 0, -1 }, { 0, 1 } } },
    { { { 1, 0 }, { 0, 0 } }, { { 0, 1 }, { 0, 1 } } },
    { { { 1, 0 }, { 0, 0 } }, { { 0, 1 }, { 0, -1 } } },
};

// The letters of the central angles at fixed offsets from the centre, clockwise from the top.
struct CentralLetter {
    const char* letter;
    int16_t dx, dy;
};
constexpr CentralLetter CentralLetters[] = {
    { "a", 5, -25 },
    { "b", 15, -13 },
    { "c", 15, 2 },
    { "d", 5, 15 },
    { "e", -10, 15 },
    { "f", -20, 2 },
    { "g", -20, -15 },
    { "h", -10, -25 },
};

constexpr PlacedText OctagonRules[] = {
    { .x = 50, .y = 280, .text = "Each octagon internal angle = 135°", .colour = 6, .bold = true },
    { .x = 50, .y = 310, .text = "Sum of internal angles = 1080°", .colour = 4, .bold = true },
    { .x = 50, .y = 340, .text = "Each angle = a ... h = 45°", .colour = 1, .bold = true },
    { .x = 50, .y = 370, .text = "The angles remain the same irrespective of object size.", .colour = 4, .bold = true },
};
constexpr PlacedText OctagonWorking[] = {
    { .x = 10, .y = 25, .text = "Octagon interior angles = 135°  *  8 sides = 1080°", .colour = 9 },
    { .x = 10, .y = 50, .text = "Sum of angles a...h = 45° × 8 = 360°", .colour = 9 },
    { .x = 10, .y = 75, .text = "Other triangle internal angles = 135° ÷ 2 = 67.5°", .colour = 9 },
    { .x = 10, .y = 100, .text = "Sum of internal angles = 67.5° ×  2  + 45° = 180°", .colour = 9 },
};

} // namespace

// A regular octagon of the window's size with its spokes and lettered central
// angles, one internal angle marked, one of its eight triangles drawn apart
// with its angles, the rules, and the worked sums on the calculations panel.
void DrawOctagonalAngles(TriangleAngles& window)
{
    window.setCalcboxHeight(OctagonCalcboxHeight);
    const int16_t r = window.OctagonSize;
    const int16_t d = vb::CInt(double(r) * 0.707);
    const auto xAt = [&](int16_t centre, const RdOffset& o) { return float(centre) + o.of(r, d); };
    for (const OctagonStroke& s : OctagonSpokes)
        vb::skip(DrawBox, 0, xAt(OctagonX, s.from.x), xAt(OctagonY, s.from.y), BoxRelative, s.by.x.of(r, d),
            s.by.y.of(r, d), 0, QString());
    for (const OctagonStroke& s : OctagonSides)
        vb::skip(DrawBox, 0, xAt(OctagonX, s.from.x), xAt(OctagonY, s.from.y), BoxAbsolute, xAt(OctagonX, s.by.x),
            xAt(OctagonY, s.by.y), 0, QString());
    for (const CentralLetter& l : CentralLetters)
        vb::skip(
            PrintText, OctagonX + l.dx, OctagonY + l.dy, QString::fromUtf8(l.letter), 1, 8, vb::False, TextStylePlain);
    drawArc(float(OctagonX + d), float(OctagonY + d), float(d) / 3, 70, 205, 6);
    vb::skip(PrintText, OctagonX + d + 1, OctagonY + d + 1, QStringLiteral("Internal angle."), 6, 8, vb::False,
        TextStylePlain);

    // One of the eight triangles, between the right and the upper right vertices.
    vb::skip(DrawBox, 0, float(SectorX), float(SectorY), BoxRelative, float(r), 0.0f, 12, QString());
    vb::skip(DrawBox, 0, float(SectorX), float(SectorY), BoxRelative, float(d), float(-d), 12, QString());
    const float arcRadius = float(r) / 5;
    drawArc(SectorX, SectorY, arcRadius, 1, 45, 1);
    drawArc(float(SectorX + r), SectorY, arcRadius, 111, 180, 6);
    drawArc(float(SectorX + d), float(SectorY - d), arcRadius, 227, 295, 6);
    vb::skip(DrawBox, 0, float(SectorX + r), float(SectorY), BoxAbsolute, float(SectorX + d), float(SectorY - d), 2,
        QString());
    vb::skip(
        DrawBox, 2, float(SectorX), float(SectorY), BoxRelative, float(r * 0.85), float(-(r * 0.35)), 8, QString());
    printPlacedTexts(OctagonRules);

    useValueVersion(window);
    printPlacedTexts(OctagonWorking);
}
