#pragma once
// The eight drawings of the complex numbers window, one per sub-topic. Each
// reads the window's values and draws on Picture1, then the working with the
// student's numbers on Calcbox; a statement that fails is skipped.

class ComplexNumbers;

void DrawPolarToRectangular(ComplexNumbers& window);
void DrawRectangularToPolar(ComplexNumbers& window);
void DrawRectangularAddition(ComplexNumbers& window);
void DrawRectangularSubtraction(ComplexNumbers& window);
void DrawComplexMultiplication(ComplexNumbers& window);
void DrawComplexDivision(ComplexNumbers& window);
void DrawRCSeries(ComplexNumbers& window);
void DrawCircuitValues(ComplexNumbers& window);
