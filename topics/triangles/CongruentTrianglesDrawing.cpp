#include "common/Drawing.h"
#include "common/GuardedDrawing.h"
#include "common/PlacedTexts.h"
#include "common/SharedState.h"
#include "frame/CalculationLine.h"
#include "platform/vbrt.h"
#include "topics/triangles/AngleFigureParts.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/TriangleAnglesDrawings.h"

#include <array>

namespace {

// The mirror line between the two triangles.
constexpr float MirrorX = 276;
// The panel stays empty, but is sized from a set height every time: sizing
// doubles the height at a zoomed display.
constexpr int CongruentCalcboxHeight = 148;

const triangles::TriangleRule& congruentTriangleRule()
{
    static const triangles::TriangleRule rule {
        .y0 = 195,
        // The included angle's number is added to the lengths, so the pair fits.
        .scale
        = [](float s1, float s2, int16_t a) { return float(320.0 / (std::fabs(s1) + double(std::fabs(s2)) + a)); },
        .firstX = [](float s1) { return vb::CInt(MirrorX - double(s1)); },
        .largestAngle = 180,
    };
    return rule;
}

// The triangles' names and the statement under them.
constexpr PlacedText CongruentNames[] = {
    { .x = 175, .y = 210, .text = "A", .colour = 1, .size = 10, .bold = true },
    { .x = 375, .y = 210, .text = "B", .colour = 1, .size = 10, .bold = true },
    { .x = 50, .y = 320, .text = "Triangles with the same size and shape.", .colour = 4, .bold = true },
};

// Three short level lines, 3 units apart, from (x, y): the congruence sign.
void drawCongruenceSign(float x, float y, int32_t colour)
{
    for (int line = 0; line < 3; ++line)
        vb::skip(DrawBox, 0, x, y + 3.0f * float(line), BoxRelative, 10.0f, 0.0f, colour, QString());
}

} // namespace

// Triangle A and its mirror image B about x 276, touching at the ends of
// their bases, with the congruence sign between them and in the statement.
void DrawCongruentTriangles(TriangleAngles& window)
{
    captionNewAngles(window);
    const RandomTriangle t = makeRandomTriangle(congruentTriangleRule());
    if (!t.stands)
        return;
    const float x0 = t.x0, y0 = t.y0, far = x0 + t.s1;
    const std::array<ListedValue, 3> sides { {
        { "Side 1. = ", QString::number(triangles::shownLength(t.s1, t.k)), 240, 1 },
        { "Side 2. = ", QString::number(triangles::shownLength(t.s2, t.k)), 270, 4 },
        { "Side 3. = ", QString::number(triangles::shownLength(t.s3, t.k)), 300, 5 },
    } };
    printList(520, sides, QString());
    const std::array<ListedValue, 3> angles { {
        { "angle a = ", numberText(t.a), 50, 9 },
        { "angle b = ", numberText(t.b), 80, 12 },
        { "angle c = ", numberText(t.c), 110, 2 },
    } };
    printList(520, angles, QString());

    // Triangle A.
    drawAngleArc(x0, y0, 1, float(t.a), 9);
    drawAngleArc(far, y0, float(180 - t.c), 180, 2);
    const int apexEnd = t.a + 180 + t.b;
    drawAngleArc(t.apexX, t.apexY, float(t.a + 180), float(apexEnd > 359 ? 0 : apexEnd), 12);
    printTextAt(x0 + 15, y0 - 15, QStringLiteral("a"), 9, 8);
    printTextAt(t.apexX - 2, t.apexY + 5, QStringLiteral("b"), 12, 8);
    printTextAt(far - 15, y0 - 15, QStringLiteral("c"), 2, 8);
    vb::skip(DrawBox, 0, x0, y0, BoxAbsolute, far, y0, 1, QString());
    vb::skip(DrawBox, 0, x0, y0, BoxAbsolute, t.apexX, t.apexY, 4, QString());
    vb::skip(DrawBox, BoxLineTo, 0.0f, 0.0f, BoxRelative, far, y0, 5, QString());
    printTextAt(x0 + t.s1 / 2, y0 + 5, QStringLiteral("1"), 1, 8);
    printTextAt(x0 + t.dx / 2 - 5, y0 - t.dy / 2, QStringLiteral("2"), 4, 8);
    printTextAt(far + 5 - (t.s1 - t.dx) / 2, y0 - t.dy / 2, QStringLiteral("3"), 5, 8);

    // Triangle B, A reflected: its apex read back after its side 2.
    const float x0b = vb::CInt(MirrorX + double(t.s1));
    const float farB = x0b - t.s1;
    vb::skip(DrawBox, 0, x0b, y0, BoxRelative, -t.s1, 0.0f, 1, QString());
    vb::skip(DrawBox, 0, x0b, y0, BoxRelative, -t.dx, -t.dy, 4, QString());
    const float apexXB = Shared.CurrentPicture->CurrentX();
    const float apexYB = Shared.CurrentPicture->CurrentY();
    vb::skip(DrawBox, 0, apexXB, apexYB, BoxAbsolute, farB, y0, 5, QString());
    drawAngleArc(x0b, y0, float(180 - t.a), 180, 9);
    drawAngleArc(farB, y0, 1, float(t.c), 2);
    const int apexStartB = 270 - (90 - t.c);
    drawAngleArc(apexXB, apexYB, float(apexStartB), float(apexStartB + t.b), 12);
    printTextAt(x0b - 15, y0 - 15, QStringLiteral("a"), 9, 8);
    printTextAt(apexXB - 2, apexYB + 5, QStringLiteral("b"), 12, 8);
    printTextAt(farB + 15, y0 - 15, QStringLiteral("c"), 2, 8);
    printTextAt(x0b - t.s1 / 2, y0 + 5, QStringLiteral("1"), 1, 8);
    printTextAt(x0b - t.dx / 2, y0 - t.dy / 2, QStringLiteral("2"), 4, 8);
    printTextAt(farB - 8 + (t.s1 - t.dx) / 2, y0 - t.dy / 2, QStringLiteral("3"), 5, 8);

    printPlacedTexts(CongruentNames);
    drawCongruenceSign(270, 214, 1);

    // The statement with the sign in its brackets, each piece after the last.
    printTextAt(48, 360, QStringLiteral("A is congruent ("), 4, 8, true);
    drawCongruenceSign(float(vb::CInt(Shared.CurrentPicture->CurrentX() + 5.0)), 365, 4);
    printTextAt(float(vb::CInt(Shared.CurrentPicture->CurrentX() + 5.0)), 360, QStringLiteral(") to B"), 4, 8, true);

    window.setCalcboxHeight(CongruentCalcboxHeight);
    useValueVersion(window);
}
