#pragma once
// Arithmetic of the worked examples as the old runtime did it: a division by
// zero or a result too large for its type is an error, never an infinity, NaN
// or wrapped number that would end up in a text.

// A / B; B = 0 is the division-by-zero error.
double divide(double a, double b);

// A computed value stored as a Single: beyond the Single range, or no number
// at all, is the overflow error. (A 16-bit result goes through vb::CInt.)
float toSingle(double value);
