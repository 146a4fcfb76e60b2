#pragma once
// Long multiplication and long division as written on paper (Number Systems,
// sub-topics "Multiplication" and "Division").

class NumberSystems;

void DrawLongMultiplication(NumberSystems& window);
void DrawLongDivision(NumberSystems& window);
