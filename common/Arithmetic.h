#pragma once
// Arithmetic of the worked examples as the old runtime did it: a division by
// zero is an error, never an infinity or NaN that would end up in a text.

// A / B; B = 0 is the division-by-zero error.
double divide(double a, double b);
