#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/SharedState.h"
#include "frame/CalculationLine.h"
#include "topics/triangles/AngleFigureParts.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"

#include <array>
#include <cmath>

namespace {

constexpr int QuadrilateralCalcboxHeight = 148;
constexpr int32_t QuadrilateralColour = 1;

using Rejection = triangles::QuadrilateralRejection;

// Sides 1 to 3 drawn by their offsets, as the attempt draws them to find its corners.
void drawFirstThreeSides(const triangles::QuadrilateralAttempt& f)
{
    using Q = triangles::QuadrilateralAttempt;
    vb::skip(DrawBox, 0, float(Q::X0), float(Q::Y0), BoxRelative, f.s1, 0.0f, QuadrilateralColour, QString());
    vb::skip(DrawBox, 0, float(Q::X0), float(Q::Y0), BoxRelative, f.dx2, -f.dy2, QuadrilateralColour, QString());
    vb::skip(DrawBox, 0, f.topX, f.topY, BoxRelative, f.dx3, -f.dy3, QuadrilateralColour, QString());
}

} // namespace

// A random four-sided figure with a and b between 60 and 90: its sides shown
// unscaled in cm, its four angles with arcs and letters, dash-dot guides
// through its corners, and the sum of the angles on the calculations panel.
// A stuck random source leaves the last attempt as far as it was drawn.
void DrawQuadrilateralAngles(TriangleAngles& window)
{
    using Q = triangles::QuadrilateralAttempt;
    window.setCalcboxHeight(QuadrilateralCalcboxHeight);
    captionNewAngles(window);
    const Q f = makeRandomQuadrilateral();
    if (f.rejected == Rejection::Angles || f.rejected == Rejection::AboveTop)
        return;
    drawFirstThreeSides(f);
    if (f.rejected == Rejection::BelowBase)
        return;
    vb::skip(
        DrawBox, BoxLineTo, 0.0f, 0.0f, BoxRelative, float(Q::X0) + f.s1, float(Q::Y0), QuadrilateralColour, QString());
    if (f.rejected == Rejection::NoFourthSide)
        return;

    const float x0 = Q::X0, y0 = Q::Y0, far = x0 + f.s1;
    const std::array<ListedValue, 4> sides { {
        { "Side 1. = ", QString::number(triangles::shownLength(f.s1, f.k)), 240, QuadrilateralColour },
        { "Side 2. = ", QString::number(triangles::shownLength(f.s2, f.k)), 270, QuadrilateralColour },
        { "Side 3. = ", QString::number(triangles::shownLength(f.s3, f.k)), 300, QuadrilateralColour },
        { "Side 4. = ", QString::number(triangles::shownLength(f.s4, f.k)), 330, QuadrilateralColour },
    } };
    printList(520, sides, QStringLiteral("cm"));
    const std::array<ListedValue, 4> angles { {
        { "angle a = ", numberText(f.a), 50, 5 },
        { "angle b = ", numberText(f.b), 80, 2 },
        { "angle c = ", numberText(f.c), 110, 12 },
        { "angle d = ", numberText(f.d), 140, 9 },
    } };
    printList(520, angles, QStringLiteral("\u00B0"));
    drawAngleArc(x0, y0, 1, float(f.a), 5);
    const int topEnd = f.a + 180 + f.b;
    // Side 3 level: the arc ends just short of a whole turn.
    drawAngleArc(f.topX, f.topY, float(f.a + 180), float(f.a + f.b == 180 ? 359 : topEnd), 2);
    if (f.rejected == Rejection::WideCorner)
        return;

    drawAngleArc(f.cornerX, f.cornerY, f.q, f.q + float(f.c), 12);
    drawAngleArc(far, y0, float(180 - f.d), 180, 9);

    // Dash-dot guides: verticals down to the base through the four corners,
    // horizontals through the top of side 2, the base and the end of side 3.
    for (float x : { x0, f.topX, f.cornerX, far })
        vb::skip(DrawBox, 3, x, f.topY - 20, BoxRelative, 0.0f, f.dy2 + 20, 8, QString());
    for (float y : { f.topY, y0, f.cornerY })
        vb::skip(DrawBox, 3, x0 - 50, y, BoxRelative, f.s1 + 100, 0.0f, 8, QString());

    vb::skip(DrawBox, 0, x0, y0, BoxRelative, f.s1, 0.0f, QuadrilateralColour, QString());
    vb::skip(DrawBox, 0, x0, y0, BoxAbsolute, f.topX, f.topY, QuadrilateralColour, QString());
    vb::skip(DrawBox, 0, f.topX, f.topY, BoxAbsolute, f.cornerX, f.cornerY, QuadrilateralColour, QString());
    vb::skip(DrawBox, 0, f.cornerX, f.cornerY, BoxAbsolute, far, y0, QuadrilateralColour, QString());

    printTextAt(x0 + 5, y0 - 12, QStringLiteral("a"), 5, 8);
    printTextAt(f.topX + 5, f.topY + 3, QStringLiteral("b"), 2, 8);
    printTextAt(f.cornerX - 15, f.cornerY + 1, QStringLiteral("c"), 12, 8);
    printTextAt(far - 15, y0 - 12, QStringLiteral("d"), 9, 8);
    printTextAt(x0 + f.s1 / 2, y0 + 5, QStringLiteral("1"), QuadrilateralColour, 8);
    printTextAt(f.topX - 10 - f.dx2 / 2, y0 - f.dy2 / 2, QStringLiteral("2"), QuadrilateralColour, 8);
    printTextAt(
        f.topX + f.dx3 / 2, f.cornerY - std::fabs(f.topY - f.cornerY), QStringLiteral("3"), QuadrilateralColour, 8);
    printTextAt(f.cornerX + 5 + f.h / 2, y0 - f.v / 2, QStringLiteral("4"), QuadrilateralColour, 8);
    printTextAt(50, 320, QStringLiteral("4 sided polygon angles added = 360\u00B0"), 6, 10, true);

    printCalculationLine(window,
        QStringLiteral("angles a + b + c + d = %1 + %2 + %3 + %4 = %5\u00B0")
            .arg(
                numberText(f.a), numberText(f.b), numberText(f.c), numberText(f.d), numberText(f.a + f.b + f.c + f.d)));
}
