/*
 * Computes, free of widgets, the numbers behind the gradient triangle and the two-point slope.
 * Both functions are pure and return new structs.
 */
#include "topics/graphs/SlopeArithmetic.h"

#include <cmath>

namespace slope {

namespace {
// Degrees per radian as the old single-precision constant gives it.
constexpr double RadiansPerDegree = 0.01745329238474369;
} // namespace

GradientTriangle gradientTriangle(float distance, float height)
{
    GradientTriangle t;
    if (distance != 0) {
        t.gradient = height / distance;
        t.angle = float(std::atan(double(height) / double(distance)) / RadiansPerDegree);
    }
    const float legs = std::fabs(distance) + std::fabs(height);
    if (legs != 0) {
        // Scales the legs so that |run| + |rise| = 400 with their signs kept: distance 20 and
        // height 15 give k = 400/35, run ≈ 228.6 and rise ≈ 171.4.
        const float k = 400 / legs;
        t.run = k * distance;
        t.rise = k * height;
    }
    return t;
}

LineSlope lineSlope(float x1, float y1, float x2, float y2)
{
    LineSlope s;
    const bool up = y2 >= y1;
    const bool right = x2 >= x1;
    s.rise = std::fabs(y2 - y1);
    s.run = std::fabs(x2 - x1);
    s.divisor = s.run == 0 ? 1 : s.run;
    s.magnitude = s.rise / s.divisor;
    s.sign = up == right ? QStringLiteral("+") : QStringLiteral("-");
    return s;
}

} // namespace slope
