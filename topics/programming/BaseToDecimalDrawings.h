#pragma once
// A binary, octal or hexadecimal number converted to decimal by place values:
// the weighted digits and their sums in the picture, and a table of positions,
// place values and weighted values on the calculations panel.

class BinaryNumbers;

void DrawBinaryToDecimal(BinaryNumbers& window);
void DrawOctalToDecimal(BinaryNumbers& window);
void DrawHexadecimalToDecimal(BinaryNumbers& window);
