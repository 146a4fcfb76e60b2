/*
 * Works out the resultant of two polar lines, and the column vectors and lengths of a three-point
 * journey. Each value is found in its own vb::skip step, so a failing step leaves only that field
 * at its default.
 */
#include "topics/graphs/VectorsArithmetic.h"

#include "common/Arithmetic.h"
#include "common/Drawing.h"
#include "platform/vbrt.h"

#include <cmath>

namespace vectors {

namespace {

constexpr double RadiansPerDegree = 0.01745329238474369;

double radians(float degrees)
{
    return double(degrees * DegreesToRadians);
}

// A 16-bit difference, the overflow error beyond the range.
int16_t minus(int16_t a, int16_t b)
{
    return vb::CInt(double(a) - double(b));
}

int16_t roundedLength(double x, double y)
{
    return vb::CInt(std::sqrt(x * x + y * y));
}

} // namespace

Resultant resultant(float lengthA, float angleA, float lengthB, float angleB)
{
    Resultant out;
    vb::skip([&] {
        // sin(90 - a) and sin(90 + b) are cos a and cos b, and the vertical terms reduce to A sin
        // a + B sin b; e.g. 25 at 45 and 25 at -45 give H about 35.36, V 0, R about 35.36 and a
        // phase of 0.
        out.horizontal = toSingle(
            double(lengthA) * std::sin(radians(90 - angleA)) + double(lengthB) * std::sin(radians(90 + angleB)));
    });
    vb::skip([&] {
        out.vertical = toSingle(
            double(lengthA) * std::cos(radians(90 - angleA)) - double(lengthB) * std::cos(radians(90 + angleB)));
    });
    vb::skip([&] {
        const double h = out.horizontal;
        const double v = out.vertical;
        out.length = toSingle(std::sqrt(h * h + v * v));
    });
    // This is set only after the length is found, so R is unchanged, while the phase becomes
    // atan(V / 1) instead of a division by zero.
    if (out.horizontal == 0)
        out.horizontal = 1;
    vb::skip([&] {
        const float ratio = toSingle(divide(out.vertical, out.horizontal));
        // atan gives -90 to 90; adding 180 when H points left puts the phase between 90 and 270.
        float phase = toSingle(std::atan(double(ratio)) / RadiansPerDegree);
        if (out.horizontal < 0)
            phase += 180;
        out.phase = phase;
    });
    vb::skip([&] {
        const float total = toSingle(double(lengthA) + double(lengthB) + double(out.length));
        out.scale = toSingle(divide(300, total));
    });
    return out;
}

Journey journey(int16_t ax, int16_t ay, int16_t bx, int16_t by, int16_t cx, int16_t cy)
{
    Journey out;
    vb::skip([&] { out.abX = minus(bx, ax); });
    vb::skip([&] { out.abY = minus(by, ay); });
    vb::skip([&] { out.bcX = minus(cx, bx); });
    vb::skip([&] { out.bcY = minus(cy, by); });
    vb::skip([&] { out.sumX = vb::CInt(double(out.abX) + out.bcX); });
    vb::skip([&] { out.sumY = vb::CInt(double(out.abY) + out.bcY); });
    vb::skip([&] { out.ab = roundedLength(double(bx) - ax, double(ay) - by); });
    vb::skip([&] { out.bc = roundedLength(double(cx) - bx, double(by) - cy); });
    vb::skip([&] { out.ca = roundedLength(double(cx) - ax, double(cy) - ay); });
    return out;
}

} // namespace vectors
