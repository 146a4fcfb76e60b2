#pragma once
// Column addition and subtraction as written on paper (Number Systems,
// sub-topics "Addition" and "Subtraction").

class NumberSystems;

void DrawColumnAddition(NumberSystems& window);
void DrawColumnSubtraction(NumberSystems& window);
