#pragma once
// The right-angled triangle that six of the Triangle Ratios drawings share,
// and the single vertical line that stands for it when the adjacent side is 0.

#include <cstdint>

class TriangleRatios;

// The triangle of the window's two legs, fitted into 350 units, with its side
// labels and the angle ø (its arc in `colour`), worked from the legs; the
// window's Angle is left as it is. It has no error handling of its own: its
// first failing step ends it, so with an adjacent side of 0 nothing of it is
// drawn.
void DrawRightTriangle(TriangleRatios& window, int32_t colour);

// The triangle collapsed into its hypotenuse, standing upright, labelled with
// the hypotenuse and the side that lies along it.
enum class SideAlongHypotenuse { Opposite, Adjacent };
void DrawUprightHypotenuse(SideAlongHypotenuse side);
