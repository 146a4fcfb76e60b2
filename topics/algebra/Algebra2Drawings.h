#pragma once
// The four drawings of the Algebra 2 window: each sizes the calculations
// panel, draws its worked example in letters on the picture, then the same
// steps with the student's a, b and c in the panel.

#include "common/PlacedTexts.h"

class Algebra2;

void DrawAlgebraMultiplication(Algebra2& window);
void DrawAlgebraDivision(Algebra2& window);
void DrawAlgebraMultiplicationDivision(Algebra2& window);
void DrawFurtherAlgebraDivision(Algebra2& window);

// The value texts A, B and C of the student's a, b and c (FormatNumber,
// rounded), each left unset where it cannot be written.
ValueTexts algebra2ValueTexts(const Algebra2& window);
