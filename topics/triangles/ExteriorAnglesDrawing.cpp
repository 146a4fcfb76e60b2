/*
 * Draws a random triangle's internal and external angles from the one RandomTriangle that
 * makeRandomTriangle builds under the rule below. DrawExteriorAngles lays out the angle table, the
 * paired coloured arcs, the extended sides and the worked sums. Each external angle is taken as
 * 180 minus its internal one, in the table and in the panel alike. DrawAngledLine draws a line of
 * a given length at an angle from a point, and extends side 2 past the apex.
 */
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/CalculationLine.h"
#include "topics/triangles/AngleFigureParts.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"
#include "topics/triangles/TriangleArithmetic.h"

#include <array>
#include <cmath>

namespace {

constexpr int ExteriorCalcboxHeight = 167;
// Palette colours shared by the column headings, the listed values and the arcs, so each arc
// matches its column.
constexpr int32_t InternalColour = 12;
constexpr int32_t ExternalColour = 1;
constexpr int32_t FigureColour = 5;

const triangles::TriangleRule& exteriorTriangleRule()
{
    // Built once on the first call and returned by reference. The scale makes base plus side 2
    // span 300: s1 = 4 and s2 = 2 give 50 per unit.
    static const triangles::TriangleRule rule {
        .y0 = 230,
        .scale = [](float s1, float s2, int16_t) { return float(300.0 / (std::fabs(s1) + double(std::fabs(s2)))); },
        .firstX = [](float) { return int16_t(200); },
        // An acute angle at the first vertex: a wider one is drawn as 60.
        .largestAngle = 90,
    };
    return rule;
}

// The headings and letters of the table and the rules under the figure.
constexpr PlacedText ExteriorFixedTexts[] = {
    { .x = 520, .y = 30, .text = "Internal.", .colour = InternalColour, .bold = true },
    { .x = 580, .y = 30, .text = "External.", .colour = ExternalColour, .bold = true },
    { .x = 520, .y = 50, .text = "a.", .colour = 2, .bold = true },
    { .x = 520, .y = 80, .text = "b.", .colour = 2, .bold = true },
    { .x = 520, .y = 110, .text = "c.", .colour = 2, .bold = true },
};
constexpr PlacedText ExteriorRules[] = {
    { .x = 50, .y = 280, .text = "In each case when an external angle is ", .colour = 3, .bold = true },
    { .x = 50, .y = 300, .text = "added to an internal angle = 180°", .colour = 3, .bold = true },
    { .x = 50, .y = 330, .text = "Total internal angles = 180°", .colour = InternalColour, .bold = true },
    { .x = 50, .y = 360, .text = "Total external angles = 360°", .colour = ExternalColour, .bold = true },
};
// The five lines of the calculations panel; the totals are fixed texts.
constexpr PlacedText ExteriorWorking[] = {
    { .x = 10, .y = 25, .text = "a = {a} + {A} = 180°", .colour = 9 },
    { .x = 10, .y = 50, .text = "b = {b} + {B} = 180°", .colour = 9 },
    { .x = 10, .y = 75, .text = "c = {c} + {C} = 180°", .colour = 9 },
    { .x = 10, .y = 100, .text = "Sum of Internal angles. = {a} + {b} + {c} = 180°", .colour = 9 },
    { .x = 10, .y = 125, .text = "Sum of External angles. = {A} + {B} + {C} = 360°", .colour = 9 },
};

} // namespace

void DrawAngledLine(vb::Integer X, vb::Integer Y, float Length, int16_t Angle, int32_t Colour, const QString& Label)
{
    const double radians = triangles::radians(Angle);
    const float dy = float(std::sin(radians) * Length);
    const float dx = float(std::cos(radians) * Length);
    // Screen y grows downward, so the upward component is negated.
    float offsetX = dx, offsetY = -dy;
    // Straight up and down take exact offsets, because the floating-point cosine of 90 or 270
    // degrees is a tiny nonzero number rather than zero.
    if (Angle == 90) {
        offsetX = 0;
        offsetY = -Length;
    } else if (Angle == 270) {
        offsetX = 0;
        offsetY = Length;
    }
    DrawBox(0, float(int16_t(X)), float(int16_t(Y)), BoxRelative, offsetX, offsetY, Colour, QString());
    const vb::PictureBox* picture = Shared.CurrentPicture;
    // The label sits 10 right of and 8 above the picture's current point after the line is drawn.
    PrintText(picture->CurrentX() + 10.0f, picture->CurrentY() - 8.0f, Label, Colour, 8, vb::True, TextStylePlain);
}

// Each corner's internal and external angle in a table and in arcs, the base
// and side 2 extended, and the pairs and sums on the calculations panel.
void DrawExteriorAngles(TriangleAngles& window)
{
    window.setCalcboxHeight(ExteriorCalcboxHeight);
    captionNewAngles(window);
    const RandomTriangle t = makeRandomTriangle(exteriorTriangleRule());
    // A triangle that cannot stand leaves only the caption and the panel height.
    if (!t.stands)
        return;
    const float x0 = t.x0, y0 = t.y0, far = x0 + t.s1;

    printPlacedTexts(ExteriorFixedTexts);
    const std::array<ListedValue, 3> internal { {
        { "", numberText(t.a), 50, InternalColour },
        { "", numberText(t.b), 80, InternalColour },
        { "", numberText(t.c), 110, InternalColour },
    } };
    printList(540, internal, QStringLiteral("\u00B0"));
    // Each external angle is the supplement of its internal one: a = 50 lists 130.
    const std::array<ListedValue, 3> external { {
        { "", numberText(180 - t.a), 50, ExternalColour },
        { "", numberText(180 - t.b), 80, ExternalColour },
        { "", numberText(180 - t.c), 110, ExternalColour },
    } };
    printList(580, external, QStringLiteral("\u00B0"));

    // At the first vertex the internal arc runs from 1 to a, and the external arc runs from a to
    // 180 toward the extended base.
    drawAngleArc(x0, y0, 1, float(t.a), InternalColour);
    drawAngleArc(x0, y0, float(t.a), 180, ExternalColour);
    drawAngleArc(far, y0, float(180 - t.c), 180, InternalColour);
    drawAngleArc(far, y0, 1, float(180 - t.c), ExternalColour);
    // With a = 50 and b = 60, the apex's internal arc runs from 230 to 290. Its external arc runs
    // from 290 round to 0 and then from 1 to 50, which is 120 degrees, the supplement of b.
    const int apexTurn = t.a + 180 + t.b;
    drawAngleArc(t.apexX, t.apexY, float(t.a + 180), float(apexTurn), InternalColour);
    drawAngleArc(t.apexX, t.apexY, float(apexTurn), 0, ExternalColour);
    drawAngleArc(t.apexX, t.apexY, 1, float(t.a), ExternalColour);

    // The base runs 50 past both corners to give the external angles at a and c an arm.
    vb::skip(DrawBox, 0, x0 - 50, y0, BoxAbsolute, far + 50, y0, FigureColour, QString());
    vb::skip(DrawBox, 0, t.apexX, t.apexY, BoxAbsolute, far, y0, FigureColour, QString());
    // Side 2 starts at the first vertex at angle a and is 5 percent longer than s2 + 50, so it
    // reaches past the apex.
    vb::skip(DrawAngledLine, t.x0, t.y0, float((double(t.s2) + 50) * 1.05), t.a, FigureColour, QString());

    printTextAt(x0 + 15, y0 - 15, QStringLiteral("a"), 2, 8);
    printTextAt(t.apexX - 2, t.apexY + 5, QStringLiteral("b"), 2, 8);
    printTextAt(far - 15, y0 - 15, QStringLiteral("c"), 2, 8);
    printPlacedTexts(ExteriorRules);

    // The working's {a} to {C} placeholders are filled from the same values as the table.
    useValueVersion(window);
    printPlacedTexts(ExteriorWorking,
        ValueTexts { { "a", numberText(t.a) }, { "b", numberText(t.b) }, { "c", numberText(t.c) },
            { "A", numberText(180 - t.a) }, { "B", numberText(180 - t.b) }, { "C", numberText(180 - t.c) } });
}
