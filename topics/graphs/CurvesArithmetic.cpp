/*
 * Works out the numbers for the curve and angle drawings. trig turns degrees into radians and
 * applies the function. curveValues and combinedValues derive the values and drawing scales from
 * the typed amplitudes, and combinedStepHeight gives each plotted point. Each step is rounded to a
 * Single and wrapped in vb::skip, so a failing step leaves its field at 0 and the later steps
 * still run.
 */
#include "topics/graphs/CurvesArithmetic.h"

#include "common/Arithmetic.h"
#include "common/Drawing.h"
#include "platform/vbrt.h"

#include <cmath>

namespace curves {

namespace {

// The degree in radians that the resultant's angle is divided by (a Double).
constexpr double RadiansPerDegree = 0.01745329238474369;

constexpr double DegreesPerRadian = 57.3;

} // namespace

double trig(Trig function, float degrees)
{
    const double radians = double(degrees * DegreesToRadians);
    switch (function) {
    case Trig::Sine:
        return std::sin(radians);
    case Trig::Cosine:
        return std::cos(radians);
    case Trig::Tangent:
        return std::tan(radians);
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

CurveValues curveValues(Trig function, float amplitude, float phase, float height)
{
    CurveValues out;
    // The tangent ignores the amplitude and height and uses a fixed scale of 1000 with a drawn
    // unit of 10.
    if (function == Trig::Tangent) {
        vb::skip([&] { out.value = toSingle(0.01 * trig(function, phase)); });
        out.scale = 1000;
        out.drawnUnit = 10;
        vb::skip([&] { out.drawnValue = toSingle(10 * trig(function, phase)); });
        return out;
    }
    vb::skip([&] { out.value = toSingle(double(amplitude) * trig(function, phase)); });
    vb::skip([&] {
        const float sum = toSingle(double(std::fabs(amplitude)) + std::fabs(out.value));
        // For example, an amplitude of 75 at 45 degrees gives v ≈ 53.03 and a sum of 128.03. A
        // height of 100 would then give a scale near 0.781.
        out.scale = toSingle(divide(height, sum));
    });
    vb::skip([&] { out.drawnUnit = toSingle(double(amplitude) * out.scale); });
    vb::skip([&] { out.drawnValue = toSingle(double(out.value) * out.scale); });
    return out;
}

CombinedValues combinedValues(float amplitudeA, float amplitudeB, float angle)
{
    CombinedValues out;
    // With the defaults A 5, B 10 and angle 45: k = 80 / 15 ≈ 5.333, A' ≈ 26.67, B' ≈ 53.33, a' ≈
    // 18.86, b' ≈ 72.19, R' ≈ 74.61 and R ≈ 13.99.
    vb::skip([&] {
        const float sum = toSingle(double(std::fabs(amplitudeA)) + std::fabs(amplitudeB));
        out.scale = toSingle(divide(80, sum));
    });
    vb::skip([&] { out.drawnA = toSingle(double(amplitudeA) * out.scale); });
    vb::skip([&] { out.drawnB = toSingle(double(amplitudeB) * out.scale); });
    vb::skip([&] { out.drawnSin = toSingle(double(out.drawnA) * trig(Trig::Sine, angle)); });
    vb::skip([&] { out.drawnCos = toSingle(double(out.drawnA) * trig(Trig::Cosine, angle) + out.drawnB); });
    vb::skip([&] {
        const double sin = out.drawnSin;
        const double cos = out.drawnCos;
        out.drawnResultant = toSingle(std::sqrt(sin * sin + cos * cos));
    });
    vb::skip([&] { out.resultant = toSingle(divide(out.drawnResultant, out.scale)); });
    vb::skip([&] {
        const float ratio = toSingle(divide(out.drawnSin, out.drawnCos));
        // The angle is the atan of a' / b'. For example, 18.86 / 72.19 ≈ 0.2612 gives about 14.64
        // degrees.
        out.phase = toSingle(std::atan(double(ratio)) / RadiansPerDegree);
    });
    vb::skip([&] { out.a = toSingle(divide(out.drawnSin, out.scale)); });
    vb::skip([&] { out.b = toSingle(divide(out.drawnCos, out.scale)); });
    return out;
}

int16_t combinedStepHeight(float drawnAmplitude, int step)
{
    // The minus sign makes positive values rise on the screen. For example, a drawn amplitude of
    // 26.67 at step 5 (20 degrees) gives -9.
    return vb::CInt(-double(drawnAmplitude) * trig(Trig::Sine, float(4 * step)));
}

float degreesToRadians(float degrees)
{
    // For example, 45 / 57.3 ≈ 0.785.
    return toSingle(double(degrees) / DegreesPerRadian);
}

float radiansToDegrees(float radians)
{
    // For example, 2.3 × 57.3 = 131.79.
    return toSingle(double(radians) * DegreesPerRadian);
}

} // namespace curves
