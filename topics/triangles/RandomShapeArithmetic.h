#pragma once
// The arithmetic of the random triangle and the random quadrilateral of the
// "Triangle Angles" chapter, widget-free: one attempt from its random numbers.
// Lengths are Singles and angles whole degrees, each worked in double and
// stored as its type is; an attempt with a negative angle is rejected, and so
// is one whose angle would be no number (a side of no length) or whose apex
// would stand above the picture.

#include <cstdint>
#include <functional>

namespace triangles {

// How one sub-topic places and scales its random triangle.
struct TriangleRule {
    int16_t y0 = 200; // the base line
    // The scale factor from the unscaled sides and the included angle.
    std::function<float(float s1, float s2, int16_t a)> scale;
    // The first vertex's x, from the scaled side 1.
    std::function<int16_t(float s1)> firstX;
    // A drawn angle a above it (or below 1) is taken as 60.
    int16_t largestAngle = 180;
    // The highest the apex may stand: one above it would be cut by the
    // picture's top edge with the angle and letter drawn under it.
    int16_t highestApexY = 5;
};

// One attempt of the random triangle: side 1 the base from (x0, y0), side 2
// at the angle a above it; dx and dy side 2's legs (dy upward), c the angle
// at the far end of side 1 and b = 180 - a - c the one at the apex.
struct TriangleAttempt {
    float s1 = 0, s2 = 0;
    int16_t a = 0;
    float k = 0;
    int16_t x0 = 0, y0 = 0;
    float dx = 0, dy = 0, s3 = 0;
    int16_t c = 0, b = 0;
    bool stands = false;
};

// The attempt from the draws for s1 and s2 and the one for a.
TriangleAttempt triangleAttempt(double r1, double r2, double ra, const TriangleRule& rule);

// Where an attempt of the quadrilateral was rejected, in the order of its tests.
enum class QuadrilateralRejection {
    None,
    Angles, // a or b above 90
    AboveTop, // the top of side 2 above the picture's top edge
    BelowBase, // the end of side 3 below the base line
    NoFourthSide, // the end of side 3 on the far end of side 1
    WideCorner, // c above 170 (tested after its texts and first arcs are drawn)
};

// One attempt of the random quadrilateral from (200, 220): side 1 the base,
// side 2 at a above it, side 3 from its top at w = a + b - 180 (level or
// falling), side 4 back to the far end of side 1 with legs h and v.
struct QuadrilateralAttempt {
    static constexpr int16_t X0 = 200, Y0 = 220;
    // The highest the top of side 2 may stand, with its arc and letter under it.
    static constexpr int16_t HighestTopY = 5;
    float s1 = 0, s2 = 0, s3 = 0, k = 0;
    int16_t a = 0, b = 0;
    float dx2 = 0, dy2 = 0, w = 0, dx3 = 0, dy3 = 0;
    float topX = 0, topY = 0, cornerX = 0, cornerY = 0;
    float h = 0, v = 0, s4 = 0;
    int16_t c = 0, d = 0;
    // The direction from the end of side 3 back to the top of side 2.
    float q = 0;
    QuadrilateralRejection rejected = QuadrilateralRejection::None;
};

// The attempt from the draws for s1, s2, s3, a and b.
QuadrilateralAttempt quadrilateralAttempt(double r1, double r2, double r3, double ra, double rb);

// A side as shown: its unscaled length rounded down.
int32_t shownLength(float scaled, float k);

// The arctangent of num / den in degrees; a zero denominator gives +-90 by
// the numerator's sign (the angle the figure has there), and 0 / 0 the
// invalid-call error (no angle at all).
double arctangentDegrees(double num, double den);

} // namespace triangles
