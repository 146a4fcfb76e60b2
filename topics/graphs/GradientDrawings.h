#pragma once
// The drawings on the square grid with the fixed curve y = -8 + x²: a ruler
// the student places and turns to read the gradient at a point, and the chord
// between two points with its angle.

class Graphing;

void DrawPointGradient(Graphing& window);
void DrawCurveGradient(Graphing& window);
