#pragma once
// The first two drawings of the Powers and Indices window.

class PowersIndices;

// The base to the power of the index written out as a repeated product and
// evaluated: 1 for a zero index, the reciprocal (as a fraction and a decimal)
// for a negative one.
void DrawPowersOfNumber(PowersIndices& window);
// The base to the power 1/i written as the i-th root and evaluated, with the
// square and cube roots as general patterns.
void DrawFractionalIndices(PowersIndices& window);
