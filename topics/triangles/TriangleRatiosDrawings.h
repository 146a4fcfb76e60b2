#pragma once
// The eight drawings of the Triangle Ratios window, one per sub-topic in
// contents order. Each reads the window's values, writes back what it
// computes, draws on the picture and ends with its calculations panel.

class TriangleRatios;

// The height of the Pythagorean Theorem's calculations panel, sized before
// the drawing; long values take its foot further down.
inline constexpr int TheoremCalcboxHeight = 200;

void DrawPythagoreanTheorem(TriangleRatios& window);
void DrawSineRatio(TriangleRatios& window);
void DrawCosineRatio(TriangleRatios& window);
void DrawTangentRatio(TriangleRatios& window);
void DrawOppositeBySine(TriangleRatios& window);
void DrawAdjacentByCosine(TriangleRatios& window);
void DrawOppositeByTangent(TriangleRatios& window);
void DrawTangentProperties(TriangleRatios& window);
