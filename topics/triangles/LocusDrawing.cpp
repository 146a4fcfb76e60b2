#include "common/Colours.h"
#include "common/Drawing.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"

namespace {

// The panel stays empty, but is sized from a set height every time: sizing
// doubles the height at a zoomed display.
constexpr int LocusCalcboxHeight = 148;
constexpr int16_t LocusX = 200, LocusY = 125;
// The fixed points A and B, 75 above and below the path, and where their lines start.
constexpr int16_t PointA = LocusY - 75, PointB = LocusY + 75;
constexpr float FootA = 55, FootB = 195;
// Where the traced path starts; an object at or left of it traces nothing visible.
constexpr float PathStart = 150;
constexpr float LocusLabelGap = 4;

constexpr PlacedText LocusTexts[] = {
    { .x = 197, .y = 30, .text = "A", .colour = 12, .bold = true },
    { .x = 197, .y = 210, .text = "B", .colour = 12, .bold = true },
};
constexpr PlacedText LocusNotes[] = {
    { .x = 20, .y = 118, .text = "Direction of travel << >>", .colour = 12, .bold = true },
};
constexpr PlacedText LocusRules[] = {
    { .x = 20, .y = 315, .text = "Actual or imaginary line drawn when moving an", .colour = 6, .bold = true },
    { .x = 20, .y = 335, .text = "object equidistant between two fixed points.", .colour = 6, .bold = true },
    { .x = 20, .y = 355, .text = "Lines A and B have equal lengths at any ", .colour = 6, .bold = true },
    { .x = 20, .y = 375, .text = "point along the object path.", .colour = 6, .bold = true },
};
// The six grey lines from A's and B's feet to three points of the path.
struct FixedLocusLine {
    float fromY, toX;
};
constexpr FixedLocusLine FixedLocusLines[] = {
    { FootA, 150 },
    { FootB, 150 },
    { FootA, 200 },
    { FootB, 200 },
    { FootA, 350 },
    { FootB, 350 },
};

} // namespace

// Two fixed points A and B, the object dragged along the path halfway between
// them, the lines from both to the object, and the path traced so far.
void DrawLocus(TriangleAngles& window)
{
    vb::PictureBox* picture = Shared.CurrentPicture;
    picture->setToolTip(QStringLiteral("Drag the object in the direction of travel."));
    // The picture's own solid fill makes the two circles discs; the circle
    // leaves the fill transparent, so it is set for each.
    float aspect = 1;
    for (int16_t y : { PointA, PointB }) {
        picture->setFillStyle(0);
        picture->setFillColor(paletteColour(12));
        vb::skip(DrawCircle, 0.0f, float(LocusX), float(y), 3.0f, 12, 0.0f, 0.0f, vb::ByRef<float>(aspect));
    }
    picture->setFillColor(paletteColour(15));
    picture->setFillStyle(1);
    printPlacedTexts(LocusTexts);

    const float objectX = window.ObjectX;
    vb::skip(DrawBox, 0, PathStart, float(LocusY), BoxAbsolute, objectX + 20, float(LocusY),
        objectX <= PathStart ? 15 : 12, QString());
    // The path's label ends just left of the object, which would cover it.
    vb::skip(PrintTextRight, objectX - LocusLabelGap, 127, QStringLiteral("Locus"), 12, 8, vb::False);
    printPlacedTexts(LocusNotes);
    vb::skip(DrawBox, 3, float(LocusX), FootA, BoxAbsolute, objectX + 16, 120.0f, 9, QString());
    vb::skip(DrawBox, 3, float(LocusX), FootB, BoxAbsolute, objectX + 16, 130.0f, 9, QString());
    for (const FixedLocusLine& line : FixedLocusLines)
        vb::skip(DrawBox, 3, float(LocusX), line.fromY, BoxAbsolute, line.toX, float(LocusY), 8, QString());
    printPlacedTexts(LocusRules);

    window.setCalcboxHeight(LocusCalcboxHeight);
    useValueVersion(window);
}
