/*
 * Draws the sine, cosine and tangent pictures of the Triangle Ratios window: the entered sides,
 * the derived third side and angle, the right triangle, the ratio and inverse fractions, the
 * example block, and then the calculations panel. Sine and cosine share drawRatio and differ only
 * in a RatioOfSides entry whose member pointers say which side is read and which is written.
 * Tangent is drawn on its own because both legs are given and the hypotenuse is derived. The
 * derived values are stored in the window before the triangle and the angle are drawn, so those
 * steps read them from there.
 */
#include "common/Arithmetic.h"
#include "common/FormulaText.h"
#include "common/Signs.h"
#include "platform/vbrt.h"
#include "topics/triangles/RightTriangleFigure.h"
#include "topics/triangles/TriangleArithmetic.h"
#include "topics/triangles/TriangleRatios.h"
#include "topics/triangles/TriangleRatiosDrawings.h"
#include "topics/triangles/TriangleTexts.h"

#include <span>

namespace {

// Sine and cosine differ only in the side given with the hypotenuse.
struct RatioOfSides {
    const char* givenName; // the given side, as the values list and the fractions name it
    // Member pointer: drawRatio reads the side through w.*given, so one function serves both
    // ratios.
    float TriangleRatios::*given;
    int32_t givenColour;
    // Written by drawRatio before the triangle is drawn and the angle worked out, and the angle is
    // worked from the legs held in the window.
    float TriangleRatios::*computed; // the third side, from the hypotenuse and the given one
    int32_t colour; // of the angle, its arc, its line and the fractions
    SideAlongHypotenuse uprightSide; // what the upright line is labelled with at adjacent 0
    const char* function; // "Sin"
    // Rows handed to printExample, each at the y it carries.
    std::span<const triangles::ExampleLine> example;
};

constexpr triangles::ExampleLine SineExample[] = {
    { 220, "Example.", true },
    { 240, "opposite (a) = 5.6cm" },
    { 260, "hypotenuse (c) = 8.95cm" },
    { 285, "Equation Editor.", true },
    { 305, "adjacent (b) = Sqr(c^2 - a^2)" },
    { 325, "Angle = Atn(a / b) × 57.3" },
};

constexpr triangles::ExampleLine CosineExample[] = {
    { 220, "Example.", true },
    { 240, "adjacent (b) = 27cm" },
    { 260, "hypotenuse (c) = 45cm" },
    { 285, "Equation Editor.", true },
    { 305, "opposite (a) = Sqr(c^2 - b^2)" },
    { 325, "Angle = Atn(a / b) × 57.3" },
};

// Sine: the opposite side is given and printed in colour 12, the adjacent one is computed, and the
// angle is in colour 5. Cosine below swaps the two sides.
const RatioOfSides SineRatio { "opposite", &TriangleRatios::Opposite, 12, &TriangleRatios::Adjacent, 5,
    SideAlongHypotenuse::Opposite, "Sin", SineExample };
const RatioOfSides CosineRatio { "adjacent", &TriangleRatios::Adjacent, 2, &TriangleRatios::Opposite, 6,
    SideAlongHypotenuse::Adjacent, "Cos", CosineExample };

// The angle from the legs; with an adjacent side of 0 the triangle stands
// upright and the angle is a right angle.
void angleOrUpright(TriangleRatios& w, SideAlongHypotenuse uprightSide)
{
    if (w.Adjacent == 0) {
        w.Angle = 90;
        DrawUprightHypotenuse(uprightSide);
    } else {
        vb::skip([&] { w.Angle = triangles::angleOfLegs(w.Opposite, w.Adjacent); });
    }
}

// Prints the given side and the hypotenuse, stores the missing leg, draws the triangle and the
// angle, then the ratio fraction, its inverse and the example, and finally the same working on the
// calculations panel.
void drawRatio(TriangleRatios& w, const RatioOfSides& ratio)
{
    using namespace triangles;
    const QString given = QString::fromLatin1(ratio.givenName);
    const QString function = QString::fromLatin1(ratio.function);
    // The label before the inverse fraction: the angle's name, " = ", the function, the sup(-1)
    // markup and an opening bracket. The closing bracket is printed after the fraction by
    // printLineAfter.
    const QString inverse = angleName() + QStringLiteral(" = ") + function + QStringLiteral("sup(-1)(");
    printLine(
        30, 30, [&] { return given + QStringLiteral(" = ") + lengthText(w.*ratio.given); }, ratio.givenColour, 8, true);
    printLine(
        30, 50, [&] { return QStringLiteral("hypotenuse = ") + lengthText(w.Hypotenuse); }, 9, 8, true);
    // Must come before angleOrUpright: for sine it fills Adjacent and for cosine Opposite, and the
    // angle is worked from both legs.
    vb::skip([&] { w.*ratio.computed = legOfHypotenuse(w.Hypotenuse, w.*ratio.given); });
    vb::skip(DrawRightTriangle, w, ratio.colour);
    angleOrUpright(w, ratio.uprightSide);
    printLine(
        30, 70, [&] { return angleName() + QStringLiteral(" = ") + angleText(w.Angle); }, ratio.colour, 8, true);

    // The fraction texts are passed as functions, as printFraction takes them.
    const auto givenWord = [&] { return given; };
    const auto hypotenuseWord = [] { return QStringLiteral("hypotenuse"); };
    printFraction(
        460, 320, function + QLatin1Char(' ') + angleMark(), true, givenWord, hypotenuseWord, ratio.colour, true);
    printFraction(460, 370, inverse, false, givenWord, hypotenuseWord, ratio.colour, true);
    printLineAfter(
        370, [] { return QStringLiteral(")"); }, ratio.colour, 8, true);
    printExample(ratio.example);

    // Every line after this goes on the calculations panel.
    startCalculations(w);
    printFraction(
        10, 25, function + QLatin1Char(' ') + angleMark(), true, [&] { return resultText(w.*ratio.given); },
        [&] { return resultText(w.Hypotenuse); }, 9, false);
    // A ratio over a hypotenuse of 0 has no value: its text is not printed.
    calculationAfter(25, [&] { return QStringLiteral(" = ") + resultText(divide(w.*ratio.given, w.Hypotenuse)); });
    calculationLine(50, [] { return QStringLiteral("From trigonometric tables or using calculator."); });
    // Printed with PrintMarkupText because the text carries the sup(-1) markup; the " = angle"
    // that follows is placed after where it ended.
    vb::skip([&] {
        int16_t plain = vb::False;
        PrintMarkupText(
            10, 75, inverse + resultText(divide(w.*ratio.given, w.Hypotenuse)) + QLatin1Char(')'), 9, 8, plain);
    });
    calculationAfter(75, [&] { return QStringLiteral(" = ") + angleText(w.Angle); });
}

constexpr triangles::ExampleLine TangentExample[] = {
    { 220, "Example.", true },
    { 240, "opposite (a) = 5m" },
    { 260, "adjacent (b) = 7.5m" },
    { 285, "Equation Editor.", true },
    { 305, "Angle = Atn(a / b) × 57.3" },
};

} // namespace

void DrawSineRatio(TriangleRatios& w)
{
    drawRatio(w, SineRatio);
}

void DrawCosineRatio(TriangleRatios& w)
{
    drawRatio(w, CosineRatio);
}

// Both legs are given here, so the hypotenuse is derived instead of a leg, and the angle comes
// straight from the legs (90 where the adjacent side is 0).
void DrawTangentRatio(TriangleRatios& w)
{
    using namespace triangles;
    printLine(
        30, 30, [&] { return QStringLiteral("opposite = ") + lengthText(w.Opposite); }, 12, 8, true);
    printLine(
        30, 50, [&] { return QStringLiteral("adjacent = ") + lengthText(w.Adjacent); }, 2, 8, true);
    // Stored before the triangle is drawn from the window's values.
    vb::skip([&] { w.Hypotenuse = hypotenuseOfLegs(w.Opposite, w.Adjacent); });
    vb::skip(DrawRightTriangle, w, 3);
    angleOrUpright(w, SideAlongHypotenuse::Opposite);
    printLine(
        30, 70, [&] { return angleName() + QStringLiteral(" = ") + angleText(w.Angle); }, 3, 8, true);
    printFraction(
        460, 370, angleName() + QStringLiteral(" = tansup(-1)("), false, [] { return QStringLiteral("opposite"); },
        [] { return QStringLiteral("adjacent"); }, 3, true);
    printLineAfter(
        370, [] { return QStringLiteral(")"); }, 3, 8, true);
    printExample(TangentExample);

    startCalculations(w);
    calculationLine(25, [] { return QStringLiteral("From trigonometric tables or using calculator."); });
    printFraction(
        10, 50, angleName() + QStringLiteral(" = tansup(-1) ("), false, [&] { return resultText(w.Opposite); },
        [&] { return resultText(w.Adjacent); }, 9, false);
    calculationAfter(50, [&] { return QStringLiteral(") = ") + angleText(w.Angle); });
    // The third angle, worked in double: with an angle of 30 it prints 180 - (30 + 90) = 60.
    calculationLine(75, [&] {
        return QStringLiteral("Third angle = 180 - (") + resultText(w.Angle) + QStringLiteral(" + 90) = ")
            + resultText(180 - (double(w.Angle) + 90));
    });
}
