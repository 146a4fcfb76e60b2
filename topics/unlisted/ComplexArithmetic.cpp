/*
 * Complex-number and AC-circuit arithmetic in single precision. It covers j-notation text,
 * conversion between rectangular and polar form, adding or subtracting rectangular numbers,
 * multiplying or dividing polar ones, and working the values of an RC series circuit and of a
 * circuit given by its impedance. Intermediate values are taken in double and brought back with
 * toSingle or singleProduct. Each result field is set in its own vb::skip step, so a failing step
 * leaves that field as it was while the later steps still run.
 */
#include "topics/unlisted/ComplexArithmetic.h"

#include "common/Arithmetic.h"
#include "common/Drawing.h"
#include "common/NumberTexts.h"
#include "platform/vbrt.h"

#include <cmath>

namespace {

// Radians back to degrees: the single-precision constant held as a double.
constexpr double ComplexRadiansPerDegree = 0.01745329238474369;

// Atn(q) in degrees.
float degreesOfTangent(float q)
{
    // std::atan gives radians; dividing by the per-degree factor turns them into degrees, e.g. q =
    // 1 gives 45.
    return toSingle(std::atan(double(q)) / ComplexRadiansPerDegree);
}

// 2 × pi × F, multiplied in this order.
float twoPiTimes(float f)
{
    return singleProduct(singleProduct(2, ExamplePi), f);
}

} // namespace

// With the "#.0#" pattern, -2.5 becomes "-j2.5" as imaginary and "(-2.5)" as real. A positive real
// gets no sign, and a positive imaginary gets "+j". Any other IsImaginary value leaves Out
// unchanged.
void FormatJNotation(float Value, QString& Out, int16_t IsImaginary)
{
    QString sign = QStringLiteral("+");
    QString open, close;
    if (Value < 0) {
        sign = QStringLiteral("-");
        Value = std::fabs(Value);
        open = QStringLiteral("(");
        close = QStringLiteral(")");
    }
    const QString digits = vb::Format(Value, QStringLiteral("#.0#"));
    if (IsImaginary == vb::True) {
        Out = sign + QStringLiteral("j") + digits;
    } else if (IsImaginary == vb::False) {
        if (sign == QLatin1String("+"))
            sign.clear();
        Out = vb::Trim(open + sign + digits + close);
    }
}

QString realText(float value)
{
    QString out;
    FormatJNotation(value, out, vb::False);
    return out;
}

QString jText(float value)
{
    QString out;
    FormatJNotation(value, out, vb::True);
    return out;
}

QString angleText(float degrees)
{
    QString out;
    FormatAngle(degrees, out);
    return out;
}

float tangentAngle(float r, float j)
{
    return degreesOfTangent(toSingle(divide(j, r)));
}

float rectangularAngle(float r, float j)
{
    const float angle = tangentAngle(r, j);
    if (r < 0)
        return toSingle(j >= 0 ? double(angle) + 180 : double(angle) - 180);
    return angle;
}

float phasorAngle(float r, float j)
{
    // Zero gives 0° and a pure imaginary value gives ±90°, so tangentAngle is never asked to
    // divide by a zero real part.
    if (r == 0 && j == 0)
        return 0.0f;
    if (r == 0)
        return j > 0 ? 90.0f : -90.0f;
    return rectangularAngle(r, j);
}

float amplitudeOf(float r, float j)
{
    return toSingle(std::sqrt(double(r) * r + double(j) * j));
}

RectangularNumber rectangularOf(float amplitude, float degrees)
{
    RectangularNumber n;
    const CosineAndSine turn = cosineAndSineOfDegrees(degrees);
    vb::skip([&] { n.r = toSingle(double(amplitude) * turn.cosine); });
    vb::skip([&] { n.j = toSingle(double(amplitude) * turn.sine); });
    return n;
}

RectangularSum combineRectangular(float r1, float j1, float r2, float j2, bool subtract)
{
    RectangularSum s;
    const double sign = subtract ? -1 : 1;
    vb::skip([&] { s.amplitude1 = amplitudeOf(r1, j1); });
    vb::skip([&] { s.amplitude2 = amplitudeOf(r2, j2); });
    vb::skip([&] { s.r = toSingle(double(r1) + sign * r2); });
    vb::skip([&] { s.j = toSingle(double(j1) + sign * j2); });
    vb::skip([&] { s.amplitude = amplitudeOf(s.r, s.j); });
    // The scale fits all three phasors into 300 units. For example, (3, 4) + (3, -4) gives
    // amplitudes 5, 5 and 6, so the scale is 300 / 16 = 18.75.
    vb::skip([&] {
        s.scale
            = toSingle(divide(300, double(std::fabs(s.amplitude1)) + std::fabs(s.amplitude2) + std::fabs(s.amplitude)));
    });
    vb::skip([&] { s.angle1 = phasorAngle(r1, j1); });
    vb::skip([&] { s.angle2 = phasorAngle(r2, j2); });
    vb::skip([&] { s.angle = phasorAngle(s.r, s.j); });
    return s;
}

PolarResult combinePolar(float a, float angleA, float b, float angleB, bool divideThem)
{
    PolarResult p;
    // Multiplying multiplies the amplitudes and adds the angles; dividing divides them and
    // subtracts. For example, 10∠30 × 2∠20 gives 20∠50.
    vb::skip([&] { p.amplitude = divideThem ? toSingle(divide(a, b)) : singleProduct(a, b); });
    vb::skip([&] { p.angle = toSingle(divideThem ? double(angleA) - angleB : double(angleA) + angleB); });
    p.rectangular = rectangularOf(p.amplitude, p.angle);
    vb::skip([&] { p.scale = toSingle(divide(300, double(std::fabs(a)) + std::fabs(b) + std::fabs(p.amplitude))); });
    return p;
}

RCSeriesWork workRCSeries(float v, float r, float c, float f, float drawScale)
{
    RCSeriesWork w;
    // Xc = 1 / (2πfC). With R = 30, Xc = 40 and V = 100: Z = 50, current = 2, VR = 60, VC = 80 and
    // phase ≈ -53.13°.
    vb::skip([&] { w.xc = toSingle(divide(1, singleProduct(twoPiTimes(f), c))); });
    vb::skip([&] { w.z = amplitudeOf(r, w.xc); });
    vb::skip([&] { w.current = toSingle(divide(v, w.z)); });
    vb::skip([&] { w.vr = singleProduct(w.current, r); });
    vb::skip([&] { w.vc = singleProduct(w.xc, w.current); });
    vb::skip([&] { w.phase = -degreesOfTangent(toSingle(divide(w.xc, r))); });
    // The triangle is scaled to fit 150 units across R + Xc. Its vertical side is then divided by
    // drawScale.
    vb::skip([&] { w.triangleScale = toSingle(divide(150, double(std::fabs(w.xc)) + std::fabs(r))); });
    vb::skip([&] { w.xr = singleProduct(w.triangleScale, r); });
    vb::skip([&] { w.yc = toSingle(divide(singleProduct(w.xc, w.triangleScale), drawScale)); });
    return w;
}

CircuitWork workCircuitValues(float v, float f, float zr, float zj)
{
    CircuitWork w;
    w.capacitive = zj < 0;
    // Both C and L are worked from the magnitude of the reactance. Only the sign of zj decides
    // which one is capacitive, and the phase keeps that sign.
    w.x = std::fabs(zj);
    vb::skip([&] { w.c = toSingle(divide(1, singleProduct(twoPiTimes(f), w.x))); });
    vb::skip([&] { w.l = toSingle(divide(w.x, twoPiTimes(f))); });
    vb::skip([&] { w.z = amplitudeOf(zr, w.x); });
    vb::skip([&] { w.current = toSingle(divide(v, w.z)); });
    vb::skip([&] { w.phase = degreesOfTangent(toSingle(divide(zj, zr))); });
    return w;
}
