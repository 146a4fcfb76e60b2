#pragma once
// Whole numbers only: decimal to binary by repeated division by two, and an
// eight-bit pattern to decimal by place values.

class BinaryNumbers;

void DrawSimpleDecimalToBinary(BinaryNumbers& window);
void DrawSimpleBinaryToDecimal(BinaryNumbers& window);
