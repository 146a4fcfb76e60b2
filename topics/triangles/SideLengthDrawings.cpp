#include "common/Signs.h"
#include "platform/Controls.h"
#include "platform/vbrt.h"
#include "topics/triangles/RightTriangleFigure.h"
#include "topics/triangles/TriangleArithmetic.h"
#include "topics/triangles/TriangleRatios.h"
#include "topics/triangles/TriangleRatiosDrawings.h"
#include "topics/triangles/TriangleTexts.h"

#include <cmath>
#include <span>

namespace {

// The prompt of the angle ø, below which its value label stands.
constexpr int AnglePrompt = 1;

// What working out the sides came to: whether every side was worked out (a
// side whose statement failed keeps a stale value, which nothing may print
// or draw from), and whether the working set the angle anew.
struct FoundSides {
    bool worked = true;
    bool angleSet = false;
};

// One side found from another side and the angle, by one function.
struct SideFromAngle {
    const char* givenName; // "hypotenuse"
    float TriangleRatios::*given;
    int32_t colour; // of the angle line, the angle and its arc
    const char* function; // "Sin"
    double (*value)(double); // the function itself, of radians
    FoundSides (*findSides)(TriangleRatios&); // works out the sides (and the angle, where it must)
    const char* resultName; // "opposite"
    float TriangleRatios::*result;
    int32_t resultColour;
    std::span<const triangles::ExampleLine> example;
};

FoundSides sidesBySine(TriangleRatios& w)
{
    FoundSides found;
    found.worked = vb::skip([&] { w.Opposite = triangles::oppositeBySine(w.Hypotenuse, w.Angle); });
    found.worked
        = vb::skip([&] { w.Adjacent = triangles::adjacentBySine(w.Hypotenuse, w.Opposite, w.Angle); }) && found.worked;
    return found;
}

FoundSides sidesByCosine(TriangleRatios& w)
{
    FoundSides found;
    found.worked = vb::skip([&] { w.Adjacent = triangles::adjacentByCosine(w.Hypotenuse, w.Angle); });
    found.worked = vb::skip([&] { w.Opposite = triangles::legOfHypotenuse(w.Hypotenuse, w.Adjacent); }) && found.worked;
    if (!found.worked)
        return found;
    // The sides follow from the angle entered, which stays as it is: worked
    // again from the sides it would come back rounded, and each redraw
    // (printing, copying) would move it further.
    if (w.Adjacent == 0) {
        w.Angle = 90;
        found.angleSet = true;
        DrawUprightHypotenuse(SideAlongHypotenuse::Adjacent);
    }
    return found;
}

FoundSides sideByTangent(TriangleRatios& w)
{
    FoundSides found;
    found.worked = vb::skip([&] { w.Opposite = triangles::oppositeByTangent(w.Adjacent, w.Angle); });
    return found;
}

double sine(double x)
{
    return std::sin(x);
}
double cosine(double x)
{
    return std::cos(x);
}
double tangent(double x)
{
    return std::tan(x);
}

constexpr triangles::ExampleLine OppositeBySineExample[] = {
    { 220, "Example.", true },
    { 240, "hypotenuse (c) = 50cm" },
    { 260, "angle (x) = 25°" },
    { 285, "Equation Editor.", true },
    { 305, "Opposite (a) = Sin(x / 57.3) × c" },
};

constexpr triangles::ExampleLine AdjacentByCosineExample[] = {
    { 220, "Example.", true },
    { 240, "hypotenuse (c) = 1.3cm" },
    { 260, "angle (x) = 15°" },
    { 285, "Equation Editor.", true },
    { 305, "adjacent (b) = Cos(x / 57.3) × c" },
};

constexpr triangles::ExampleLine OppositeByTangentExample[] = {
    { 220, "Example.", true },
    { 240, "adjacent (b) = 45cm" },
    { 260, "angle (x) = 75°" },
    { 285, "Equation Editor.", true },
    { 305, "Opposite (a) = Tan(x / 57.3) × b" },
};

const SideFromAngle OppositeBySine { "hypotenuse", &TriangleRatios::Hypotenuse, 5, "Sin", sine, sidesBySine, "opposite",
    &TriangleRatios::Opposite, 12, OppositeBySineExample };
const SideFromAngle AdjacentByCosine { "hypotenuse", &TriangleRatios::Hypotenuse, 6, "Cos", cosine, sidesByCosine,
    "adjacent", &TriangleRatios::Adjacent, 2, AdjacentByCosineExample };
const SideFromAngle OppositeByTangent { "adjacent", &TriangleRatios::Adjacent, 3, "Tan", tangent, sideByTangent,
    "opposite", &TriangleRatios::Opposite, 12, OppositeByTangentExample };

void drawSideFromAngle(TriangleRatios& w, const SideFromAngle& row)
{
    using namespace triangles;
    const QString given = QString::fromLatin1(row.givenName);
    const QString result = QString::fromLatin1(row.resultName);
    const QString function = QString::fromLatin1(row.function);
    printLine(
        30, 30, [&] { return given + QStringLiteral(" = ") + lengthText(w.*row.given); }, 9, 8, true);
    printLine(
        30, 50, [&] { return QStringLiteral("angle = ") + angleText(w.Angle); }, row.colour, 8, true);
    const QString enteredLabel = (*w.InputLabel())(AnglePrompt).Caption();
    const FoundSides found = row.findSides(w);
    if (found.worked) {
        printLine(
            30, 70, [&] { return result + QStringLiteral(" = ") + lengthText(w.*row.result); }, row.resultColour, 8,
            true);
        vb::skip(DrawRightTriangle, w, row.colour);
    }
    // The label keeps the angle entered, unless the working set another (the
    // upright figure's right angle).
    w.showDrawnValue(AnglePrompt, found.angleSet ? angleText(w.Angle) : enteredLabel);
    printLine(
        420, 340,
        [&] {
            return result + QStringLiteral(" = ") + function + QLatin1Char(' ') + angleMark() + Symbol::TimesBetween
                + given;
        },
        row.resultColour, 8, true);
    printExample(row.example);

    startCalculations(w);
    // The function's value unrounded, as the short number text of a Double.
    calculationLine(25, [&] {
        return function + QStringLiteral(" (") + resultText(w.Angle) + QStringLiteral(") = ")
            + vb::Str(row.value(radians(w.Angle)));
    });
    if (found.worked) {
        calculationLine(60, [&] {
            return function + QStringLiteral(" (") + resultText(w.Angle) + QStringLiteral(")") + Symbol::TimesBetween
                + resultText(w.*row.given) + QStringLiteral(" = ") + lengthText(w.*row.result);
        });
    }
}

} // namespace

void DrawOppositeBySine(TriangleRatios& w)
{
    drawSideFromAngle(w, OppositeBySine);
}

void DrawAdjacentByCosine(TriangleRatios& w)
{
    drawSideFromAngle(w, AdjacentByCosine);
}

void DrawOppositeByTangent(TriangleRatios& w)
{
    drawSideFromAngle(w, OppositeByTangent);
}
