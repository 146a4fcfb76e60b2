#pragma once
// The five drawings of the Algebra 1 window: each sizes the calculations
// panel, draws its worked example in letters on the picture, then the same
// steps with the student's a and b in the panel.

class Algebra1;

void DrawFormulaTransformation(Algebra1& window);
void DrawAlgebraAddition(Algebra1& window);
void DrawAlgebraSubtraction(Algebra1& window);
void DrawAlgebraAdditionSubtraction(Algebra1& window);
void DrawAlgebraSubtractionAddition(Algebra1& window);
