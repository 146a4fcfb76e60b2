#pragma once
// The arithmetic of the complex-number examples, without widgets: the j
// notation texts, the angle of a rectangular number, conversions between the
// polar and rectangular forms, sums and differences, products and quotients,
// an RC series circuit and the circuit values read from r + jx. Every value is
// held in single precision (the cosine and sine of an angle are worked in
// double); a step that fails (a division by zero, a value beyond a Single)
// leaves its result at 0 and the next step goes on, as the drawings'
// statements did.

#include <QString>
#include <cstdint>

// The text of one part of a complex number ("#.0#" with the point as its
// separator whatever the locale): a real part "3.3", "(-2.6)", ".0"; an
// imaginary part (IsImaginary -1) "+j5.4", "-j2.5". Any other IsImaginary
// leaves Out as it was.
void FormatJNotation(float Value, QString& Out, int16_t IsImaginary);
QString realText(float value);
QString jText(float value);
// FormatAngle's text: " 45°", "-205°", "115.71°".
QString angleText(float degrees);

// Atn(j / r) in degrees, in -90 .. 90 (r = 0 is the division-by-zero error).
float tangentAngle(float r, float j);
// The same, then the quadrant step for a negative r: + 180 when
// j is 0 or more, - 180 when it is negative. r = 0 is the division-by-zero
// error.
float rectangularAngle(float r, float j);
// The same for any number, r = 0 included: straight up (90) or down (-90) by
// the sign of j when r is 0, and 0 when both are 0.
float phasorAngle(float r, float j);
// Sqr(r^2 + j^2).
float amplitudeOf(float r, float j);

struct RectangularNumber {
    float r = 0;
    float j = 0;
};
// A × Cos θ and A × Sin θ, θ in degrees (a whole turn and every multiple of
// 90 give an exact 0).
RectangularNumber rectangularOf(float amplitude, float degrees);

// Two rectangular numbers added or subtracted; every angle is a phasor angle,
// so a real part or real sum of 0 points along j.
struct RectangularSum {
    float amplitude1 = 0, angle1 = 0;
    float amplitude2 = 0, angle2 = 0;
    float r = 0, j = 0; // the sum or difference
    float amplitude = 0, angle = 0;
    float scale = 0; // 300 over the three amplitudes together
};
RectangularSum combineRectangular(float r1, float j1, float r2, float j2, bool subtract);

// Two polar numbers multiplied or divided: amplitudes multiplied (divided),
// angles added (subtracted, not reduced to a range).
struct PolarResult {
    float amplitude = 0, angle = 0;
    RectangularNumber rectangular;
    float scale = 0; // 300 over the three amplitudes together
};
PolarResult combinePolar(float a, float angleA, float b, float angleB, bool divide);

// A resistor and a capacitor in series on V volts at F hertz.
struct RCSeriesWork {
    float xc = 0, z = 0, current = 0, vr = 0, vc = 0;
    float phase = 0; // the applied voltage lags: -Atn(Xc / R)
    float triangleScale = 0, xr = 0, yc = 0; // the phasor triangle
};
// `drawScale` is the picture's vertical stretch, which the triangle's
// vertical side undoes.
RCSeriesWork workRCSeries(float v, float r, float c, float f, float drawScale);

// The resistor and the reactance read from Zr + jZj at F hertz.
struct CircuitWork {
    bool capacitive = false; // Zj negative
    float x = 0, c = 0, l = 0, z = 0, current = 0, phase = 0;
};
CircuitWork workCircuitValues(float v, float f, float zr, float zj);

// pi as the single the examples print.
inline constexpr float ExamplePi = 3.1415927f;
