#pragma once
// The twin drawings of the index laws: three powers of one base multiplied
// (their indices added) or divided (the second and third taken from the first).

class PowersIndices;

void DrawMultiplyIndices(PowersIndices& window);
void DrawDivideIndices(PowersIndices& window);
