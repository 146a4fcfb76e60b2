#pragma once
// A decimal value converted to binary (repeated division and doubling, one
// row per step), and through binary to octal or hexadecimal by grouping the
// bits and looking each group up in the digit table.

class BinaryNumbers;

void DrawDecimalToBinary(BinaryNumbers& window);
void DrawDecimalToOctal(BinaryNumbers& window);
void DrawDecimalToHexadecimal(BinaryNumbers& window);
