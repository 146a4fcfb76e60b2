#pragma once
// The worked examples of signed binary numbers, BCD and binary addition and
// subtraction: each draws one example from the window's values, every
// intermediate bit string in its place.

class BinaryArithmetic;

void DrawSignAndMagnitude(BinaryArithmetic& window);
void DrawOnesComplement(BinaryArithmetic& window);
void DrawTwosComplement(BinaryArithmetic& window);
void DrawDecimalToBcd(BinaryArithmetic& window);
void DrawBinaryAddition(BinaryArithmetic& window);
void DrawBinarySubtraction(BinaryArithmetic& window);
