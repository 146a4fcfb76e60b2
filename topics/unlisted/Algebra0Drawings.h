#pragma once
// The drawings of the ALGEBRA 0 window, each reading the window's values and
// drawing on the current picture.

class Algebra0;

void DrawSimplestAlgebra(Algebra0& window);
void DrawBalancingEquation(Algebra0& window);
void DrawAlgebraRulesStepped(Algebra0& window);
void DrawOrderOfOperations(Algebra0& window);
void DrawSolvingAddSubtract(Algebra0& window);
void DrawSolvingMultiplyDivide(Algebra0& window);
void DrawCombiningLikeTermsRandom(Algebra0& window);
void DrawSolvingComplexEquation(Algebra0& window);
