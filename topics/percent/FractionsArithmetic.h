#pragma once
// The four operations on the window's two fractions n1/d1 and n2/d2, worked
// step by step: addition and subtraction over the lowest common denominator
// with pies, multiplication and division over one line with a bar or a
// question beside them.

class Fractions;

void DrawFractionAddition(Fractions& window);
void DrawFractionSubtraction(Fractions& window);
void DrawFractionMultiplication(Fractions& window);
void DrawFractionDivision(Fractions& window);
