#pragma once
// The four simple linear equations of the Linear Equations window, solved for
// x on the student's n1 and Result: the equation, the step applied to both
// sides with a note beside it, the simplified form and x.

class LinearEquations;

void DrawLinearEquation1(const LinearEquations& window); // n1x = Result
void DrawLinearEquation2(const LinearEquations& window); // x + n1 = Result
void DrawLinearEquation3(const LinearEquations& window); // x - n1 = Result
void DrawLinearEquation4(const LinearEquations& window); // x ÷ n1 = Result
