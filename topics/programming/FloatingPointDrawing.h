#pragma once
// A decimal mantissa and exponent written into a 16-bit floating-point
// register (ten mantissa bits, six exponent bits), then normalised.

class BinaryArithmetic;

void DrawFloatingPointBinary(BinaryArithmetic& window);
