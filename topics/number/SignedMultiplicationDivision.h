#pragma once
// Multiplying and dividing signed decimals in the four sign combinations
// (Number Systems, "Further Multiplication" and "Further Division").

class NumberSystems;

void DrawFurtherMultiplication(NumberSystems& window);
void DrawFurtherDivision(NumberSystems& window);
