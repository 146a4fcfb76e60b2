#pragma once
// Arithmetic of the worked examples as the old runtime did it: a division by
// zero, a power without a real value and a result beyond the type are errors,
// never an infinity or NaN that would end up in a text.

// A / B; B = 0 is the division-by-zero error.
double divide(double a, double b);

// Base to the power Exponent. 0 to a negative power is the division-by-zero
// error; a negative base to a power that is not whole, the invalid-call
// error; a result beyond the Double range, the overflow error.
double power(double base, double exponent);

// The square root; below 0 (or no number), the invalid-call error.
double squareRoot(double value);

// A computed value stored as a Single: beyond the Single range, or no number
// at all, is the overflow error. (A 16-bit result goes through vb::CInt.)
float toSingle(double value);

// Single-precision steps: the exact result of two Singles, stored as a Single
// before the next step (so 5.6 x 100 is 560, not 559.99998); beyond the Single
// range, the overflow error, and a zero divisor, the division-by-zero error.
float singleSum(float a, float b);
float singleDifference(float a, float b);
float singleProduct(float a, float b);
float singleQuotient(float a, float b);

// The cosine and sine of an angle in degrees, worked in double. The angle is
// first brought exactly within a quarter turn of 0, so a whole turn and every
// multiple of 90 give an exact 0 (and 1 or -1) rather than the rounding left
// by radians of a large angle.
struct CosineAndSine {
    double cosine = 1;
    double sine = 0;
};
CosineAndSine cosineAndSineOfDegrees(double degrees);
