#pragma once
// The arithmetic of the curve and angle drawings, without widgets. A step that
// fails (a division by zero, a value beyond a Single) leaves its value at 0
// and the steps after it go on, as the drawings skip a failing statement.

#include <cstdint>

namespace curves {

enum class Trig { Sine, Cosine, Tangent };

// The function of an angle in degrees, turned to radians in single precision.
double trig(Trig function, float degrees);

// One curve at the phase angle p: the value v there, the scale k, and the
// curve's unit and v as drawn (u x k and v x k).
struct CurveValues {
    float value = 0;
    float scale = 0;
    float drawnUnit = 0;
    float drawnValue = 0;
};
// Sine and cosine: v = A x f(p), k = Height / (|A| + |v|).
// Tangent: v = 0.01 x tan(p), k = 1000 whatever A.
CurveValues curveValues(Trig function, float amplitude, float phase, float height);

// Two sine curves of amplitudes A and B, B a phase angle p behind A, and their
// resultant.
struct CombinedValues {
    float scale = 0; // k = 80 / (|A| + |B|)
    float drawnA = 0, drawnB = 0; // A', B'
    float drawnSin = 0, drawnCos = 0; // a' = A' sin p, b' = A' cos p + B'
    float drawnResultant = 0; // R'
    float resultant = 0; // R, in centimetres
    float phase = 0; // the resultant's angle in degrees
    float a = 0, b = 0; // a' / k and b' / k
};
CombinedValues combinedValues(float amplitudeA, float amplitudeB, float angle);

// The drawn height of a curve of drawn amplitude at step i (4i degrees),
// rounded half to even into 16 bits and counted downwards.
int16_t combinedStepHeight(float drawnAmplitude, int step);

// The conversions the angle drawings show: 57.3 degrees to the radian.
float degreesToRadians(float degrees);
float radiansToDegrees(float radians);

} // namespace curves
