/*
 * Draws a random triangle with its three side lengths, its angles as coloured arcs and letters,
 * dotted guides, its outline and the angle sum on the calculations panel. The rule built here sets
 * the base line at 200, takes the first corner's x from the shared draw offset and allows a first
 * angle up to 180.
 */
#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/SharedState.h"
#include "frame/CalculationLine.h"
#include "topics/triangles/AngleFigureParts.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"

#include <array>

namespace {

constexpr int InteriorCalcboxHeight = 148;

const triangles::TriangleRule& interiorTriangleRule()
{
    // Built once, but firstX reads Shared.DrawOffsetX at each call, so the first corner follows
    // the current offset.
    static const triangles::TriangleRule rule {
        .y0 = 200,
        .scale = [](float s1, float s2, int16_t) { return float(300.0 / (std::fabs(s1) + double(std::fabs(s2)))); },
        .firstX = [](float) { return int16_t(Shared.DrawOffsetX + 200); },
        .largestAngle = 180,
    };
    return rule;
}

} // namespace

// The three sides shown unscaled in cm, the three angles with their arcs,
// letters and dotted guides, and their sum on the calculations panel.
void DrawTriangleInteriorAngles(TriangleAngles& window)
{
    window.setCalcboxHeight(InteriorCalcboxHeight);
    captionNewAngles(window);
    const RandomTriangle t = makeRandomTriangle(interiorTriangleRule());
    const float x0 = t.x0, y0 = t.y0, far = x0 + t.s1;
    const std::array<ListedValue, 3> sides { {
        { "Side 1. = ", QString::number(triangles::shownLength(t.s1, t.k)), 240, 4 },
        { "Side 2. = ", QString::number(triangles::shownLength(t.s2, t.k)), 270, 4 },
        { "Side 3. = ", QString::number(triangles::shownLength(t.s3, t.k)), 300, 4 },
    } };
    printList(520, sides, QStringLiteral("cm"));
    // The side lengths are listed before this check, so a triangle that cannot stand still shows
    // them.
    if (!t.stands)
        return;

    const std::array<ListedValue, 3> angles { {
        { "angle a = ", numberText(t.a), 50, 9 },
        { "angle b = ", numberText(t.b), 80, 12 },
        { "angle c = ", numberText(t.c), 110, 5 },
    } };
    printList(520, angles, QStringLiteral("\u00B0"));

    drawAngleArc(x0, y0, 1, float(t.a), 9);
    drawAngleArc(far, y0, float(180 - t.c), 180, 5);
    const int apexEnd = t.a + 180 + t.b;
    // An end of 360 or more wraps to 0: with a = 100 and b = 80, the arc runs from 280 to 0
    // instead of to 360.
    drawAngleArc(t.apexX, t.apexY, float(t.a + 180), float(apexEnd > 359 ? 0 : apexEnd), 12);

    printTextAt(x0 + 15, y0 - 15, QStringLiteral("a"), 9, 8);
    printTextAt(t.apexX - 2, t.apexY + 5, QStringLiteral("b"), 12, 8);
    printTextAt(far - 15, y0 - 15, QStringLiteral("c"), 5, 8);

    // Dotted guides: verticals through the three corners, horizontals through
    // the apex and the base.
    struct Guide {
        float x1, y1, x2, y2;
    };
    // Each guide reaches 20 beyond the apex and the base vertically, and 50 beyond the figure
    // horizontally.
    const Guide guides[] = {
        { x0, t.apexY - 20, x0, y0 + 20 },
        { far, t.apexY - 20, far, y0 + 20 },
        { t.apexX, t.apexY - 20, t.apexX, y0 + 20 },
        { x0 - 50, t.apexY, far + 50, t.apexY },
        { t.apexX - 50, y0, far + 50, y0 },
        { t.apexX - 50, t.apexY, far + 50, t.apexY },
    };
    for (const Guide& g : guides)
        vb::skip(DrawBox, 2, g.x1, g.y1, BoxAbsolute, g.x2, g.y2, 8, QString());

    vb::skip(DrawBox, 0, x0, y0, BoxAbsolute, far, y0, 4, QString());
    vb::skip(DrawBox, 0, x0, y0, BoxAbsolute, t.apexX, t.apexY, 4, QString());
    // The third side continues from the apex, where the line before ended, to the far corner.
    vb::skip(DrawBox, BoxLineTo, 0.0f, 0.0f, BoxRelative, far, y0, 4, QString());

    printTextAt(x0 + t.s1 / 2, y0 + 5, QStringLiteral("1"), 4, 8);
    printTextAt(x0 + t.dx / 2 - 5, y0 - t.dy / 2, QStringLiteral("2"), 4, 8);
    // Side labels sit near side midpoints. With s1 = 300 and dx = 100, label 3 lands 5 right of x0
    // + 200, halfway between the apex and the far corner.
    printTextAt(far + 5 - (t.s1 - t.dx) / 2, y0 - t.dy / 2, QStringLiteral("3"), 4, 8);
    printTextAt(50, 340, QStringLiteral("3 sided polygon angles added = 180\u00B0"), 1, 10, true);

    // The sum is computed from the three drawn angles rather than written as a fixed 180.
    printCalculationLine(window,
        QStringLiteral("angles a + b + c = %1 + %2 + %3 = %4\u00B0")
            .arg(numberText(t.a), numberText(t.b), numberText(t.c), numberText(t.a + t.b + t.c)));
}
