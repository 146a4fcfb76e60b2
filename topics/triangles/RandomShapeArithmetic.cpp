/*
 * Works out one attempt of the random triangle or the random quadrilateral from the random numbers
 * drawn for it: it scales the sides, places the corners and derives the remaining angles. Each
 * value is worked in double and stored back as a Single or whole degrees. A failing arctangent is
 * caught by vb::skip and ends the attempt. The quadrilateral records the test it stopped at, and
 * keeps the fields filled up to that test, so a caller can draw as far as it got.
 */
#include "topics/triangles/RandomShapeArithmetic.h"

#include "platform/vbrt.h"
#include "topics/triangles/TriangleArithmetic.h"

#include <algorithm>
#include <cmath>

namespace triangles {

namespace {

// An arctangent in radians becomes degrees by the Single constant held in double.
constexpr double RadiansPerDegreeHeld = 0.01745329238474369;

// A random length in [100, 300).
float randomLength(double r)
{
    return float(r * 200 + 100);
}

// The other leg of a right triangle; rounding never makes it the root of a negative.
float legBeside(float hypotenuse, float leg)
{
    // Clamping at 0 keeps the square root real when rounding makes the leg slightly longer than
    // the hypotenuse.
    return float(std::sqrt(std::max(0.0, double(hypotenuse) * hypotenuse - double(leg) * leg)));
}

} // namespace

double arctangentDegrees(double num, double den)
{
    if (den == 0) {
        if (num == 0)
            throw vb::VbError(vb::InvalidCall);
        return num > 0 ? 90 : -90;
    }
    return std::atan(num / den) / RadiansPerDegreeHeld;
}

int32_t shownLength(float scaled, float k)
{
    // For example, a scaled side of 133.9 with k 0.5 gives 267.8, shown as 267.
    return int32_t(std::floor(double(scaled) / double(k)));
}

TriangleAttempt triangleAttempt(double r1, double r2, double ra, const TriangleRule& rule)
{
    TriangleAttempt t;
    t.s1 = randomLength(r1);
    t.s2 = randomLength(r2);
    // The draw gives 25 to 150 degrees after rounding; anything outside 1 to the rule's largest
    // angle becomes 60.
    t.a = vb::CInt(ra * 125 + 25);
    if (t.a < 1 || t.a > rule.largestAngle)
        t.a = 60;
    t.k = rule.scale(t.s1, t.s2, t.a);
    t.s1 = float(double(t.s1) * t.k);
    t.s2 = float(double(t.s2) * t.k);
    t.x0 = rule.firstX(t.s1);
    t.y0 = rule.y0;
    t.dx = float(std::cos(radians(t.a)) * t.s2);
    t.dy = legBeside(t.s2, t.dx);
    const double run = double(t.s1) - t.dx;
    t.s3 = float(std::sqrt(run * run + double(t.dy) * t.dy));
    double c = 0;
    // Only 0 / 0 throws. Then stands stays false.
    if (!vb::skip([&] { c = arctangentDegrees(t.dy, run); }))
        return t; // no angle: the attempt cannot stand
    t.c = vb::CInt(c);
    t.b = int16_t(180 - (t.a + t.c));
    t.stands = t.a >= 0 && t.b >= 0 && t.c >= 0 && double(t.y0) - t.dy >= rule.highestApexY;
    return t;
}

QuadrilateralAttempt quadrilateralAttempt(double r1, double r2, double r3, double ra, double rb)
{
    using Q = QuadrilateralAttempt;
    Q f;
    f.s1 = randomLength(r1);
    f.s2 = randomLength(r2);
    f.s3 = randomLength(r3);
    f.a = vb::CInt(ra * 90 + 60);
    f.b = vb::CInt(rb * 145 + 60);
    // The factor makes the three scaled sides sum to 400: for example, 100 + 200 + 100 gives k =
    // 1.
    f.k = float(400.0 / (std::fabs(f.s1) + double(std::fabs(f.s2)) + std::fabs(f.s3)));
    f.s1 = float(double(f.s1) * f.k);
    f.s2 = float(double(f.s2) * f.k);
    f.s3 = float(double(f.s3) * f.k);
    if (f.a > 90 || f.b > 90) {
        f.rejected = QuadrilateralRejection::Angles;
        return f;
    }
    f.dx2 = float(std::cos(radians(f.a)) * f.s2);
    f.dy2 = legBeside(f.s2, f.dx2);
    f.topX = float(Q::X0 + double(f.dx2));
    f.topY = float(Q::Y0 - double(f.dy2));
    if (f.topY < Q::HighestTopY) {
        f.rejected = QuadrilateralRejection::AboveTop;
        return f;
    }
    // With a and b both at most 90, w is 0 or negative: a = 80 and b = 70 give w = -30, so dy3 is
    // negative and side 3 falls.
    f.w = float(f.a + f.b - 180);
    f.dy3 = float(std::sin(radians(f.w)) * f.s3);
    f.dx3 = legBeside(f.s3, f.dy3);
    f.cornerX = float(double(f.topX) + f.dx3);
    f.cornerY = float(double(f.topY) - f.dy3);
    if (f.cornerY > Q::Y0) {
        f.rejected = QuadrilateralRejection::BelowBase;
        return f;
    }
    f.v = float(double(f.dy2) - std::fabs(f.dy3));
    f.h = float(double(f.s1) - (double(f.dx3) + f.dx2));
    double slope = 0;
    // h and v both 0 mean side 3 ends on the far end of side 1, leaving no fourth side.
    if (!vb::skip([&] { slope = arctangentDegrees(f.h, f.v); })) {
        f.rejected = QuadrilateralRejection::NoFourthSide;
        return f;
    }
    f.d = vb::CInt(90 - slope);
    f.c = vb::CInt(180 - (f.d + double(f.w)));
    f.s4 = float(std::sqrt(double(f.h) * f.h + double(f.v) * f.v));
    // Side 3 level: its rise of 0 is taken as 1 for the direction back.
    const double rise = f.a + f.b == 180 ? 1.0 : double(f.dy3);
    f.q = float(90 + std::fabs(std::atan(f.dx3 / rise) / RadiansPerDegreeHeld));
    // The test is made last, so every field is set for the drawing that runs before it.
    if (f.c > 170)
        f.rejected = QuadrilateralRejection::WideCorner;
    return f;
}

} // namespace triangles
